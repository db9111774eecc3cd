// Pictures of the sessions page and the password dialog at the widths that matter, for a person
// to look at: written only when VELOR_EKRAN_DIR names a folder.
#include "kit/ortam.h"
#include "sampledata.h"

#include "library/theme/corporate.theme.h"
#include "pages/ayarlar/aktif.oturumlar.h"
#include "pages/ayarlar/ayarlar.h"
#include "pages/ayarlar/hata.kayitlari.h"
#include "pages/ayarlar/aktif.oturumlar.sayfa.h"
#include "pages/ayarlar/oturum.satir.model.h"
#include "pages/ayarlar/sifre.degistir.dialog.h"

#include <QDir>
#include <QListView>
#include <QPushButton>

using namespace testortam;

namespace {

// Opens the sessions page, the password dialog, the settings page and the error log with sample
// data, and saves pictures of them at a wide and a narrow window size. Nothing compares the
// pictures; the tests only wait until each page is ready, and they skip themselves when the folder
// variable is unset. Each round closes the routes it opened, so that the next size starts without
// leftovers.
class AyarlarEkran : public Ortam {};

TEST_F(AyarlarEkran, EkranGoruntuleri)
{
    const QString klasor = qEnvironmentVariable("VELOR_EKRAN_DIR");
    if (klasor.isEmpty()) GTEST_SKIP() << "set VELOR_EKRAN_DIR to write the pictures";
    QDir().mkpath(klasor);
    // The theme and the sample replies have to be in place before the first page is built and
    // loaded.
    CorporateTheme::apply(*qApp);
    installSampleData(server);

    for (const QSize boyut : {QSize(1280, 720), QSize(700, 720)}) {
        nav->resize(boyut);
        // The first pass opens the page through Kit::sayfaAc, the second pushes it on the
        // navigator directly. The confirmation and the all-users list are pictured only in the
        // second pass, so with the dialog each width gives five pictures.
        for (const bool ayri : {true, false}) {
            auto* sayfa = static_cast<AktifOturumlar*>(aktifOturumlarOlustur());
            if (ayri) baslat(Kit::sayfaAc<bool>(sayfa));
            else nav->pushRoute(sayfa);
            ASSERT_TRUE(bekleyin([&] { return !sayfa->yukleniyor(); }));
            QTest::qWait(50);
            nav->grab().save(QStringLiteral("%1/oturumlar-%2-%3.png").arg(klasor).arg(ayri ? "ayri" : "menu").arg(boyut.width()));
            if (!ayri) {
                QListView* l = sayfa->liste();
                const QModelIndex idx = sayfa->model()->index(1, 0);
                // The close button is drawn by the delegate and is no widget, so its rectangle is
                // worked out for the second row and clicked through the viewport. The sample data
                // must therefore hold at least two sessions.
                QTest::mouseClick(l->viewport(), Qt::LeftButton, {},
                                  sayfa->delegate()->kapatButonu(l->visualRect(idx), idx, l).center());
                ASSERT_TRUE(bekleyin([&] { return ustte<QPushButton>(k("vazgec")) != nullptr; }));
                QTest::qWait(50);
                nav->grab().save(QStringLiteral("%1/onay-%2.png").arg(klasor).arg(boyut.width()));
                // Cancelled, so the session is still there for the next picture.
                tikla(ustte<QPushButton>(k("vazgec")));
                QTest::qWait(30);
                tikla(sayfa->findChild<QPushButton*>(k("tumKullanicilar")));
                ASSERT_TRUE(bekleyin([&] { return sayfa->herkes() && !sayfa->yukleniyor(); }));
                QTest::qWait(50);
                nav->grab().save(QStringLiteral("%1/oturumlar-herkes-%2.png").arg(klasor).arg(boyut.width()));
            }
            nav->closeRoute(sayfa);
            QTest::qWait(30);
        }
        // Started without waiting for its end, because ac() completes only when the dialog closes
        // and the picture is needed while it is open.
        []() -> QCoro::Task<void> { co_await SifreDegistirDialog::ac(nullptr); }();
        ASSERT_TRUE(bekleyin([&] { return qobject_cast<SifreDegistirDialog*>(icerik(nav->top())) != nullptr; }));
        // Pressed with empty fields, so the picture includes the dialog's own error text.
        tikla(ustte<QPushButton>(k("degistir")));
        QTest::qWait(50);
        nav->grab().save(QStringLiteral("%1/sifre-%2.png").arg(klasor).arg(boyut.width()));
        nav->pop();
        QTest::qWait(30);
    }
}

TEST_F(AyarlarEkran, AyarlarVeHataKayitlari)
{
    const QString klasor = qEnvironmentVariable("VELOR_EKRAN_DIR");
    if (klasor.isEmpty()) GTEST_SKIP() << "set VELOR_EKRAN_DIR to write the pictures";
    QDir().mkpath(klasor);
    CorporateTheme::apply(*qApp);
    installSampleData(server);

    for (const QSize boyut : {QSize(1280, 800), QSize(700, 800)}) {
        nav->resize(boyut);
        auto* ayarlar = new Ayarlar;
        nav->pushRoute(ayarlar);
        ASSERT_TRUE(bekleyin([&] { return ayarlar->tamamlananYukleme() > 0; }));
        QTest::qWait(50);
        nav->grab().save(QStringLiteral("%1/ayarlar-%2.png").arg(klasor).arg(boyut.width()));
        nav->closeRoute(ayarlar);

        auto* hatalar = new HataKayitlari;
        nav->pushRoute(hatalar);
        ASSERT_TRUE(bekleyin([&] { return hatalar->tamamlananYukleme() > 0; }));
        // One card is opened so that the picture shows its panel too.
        hatalar->setKartAcik(1, true);
        QTest::qWait(50);
        nav->grab().save(QStringLiteral("%1/hata-kayitlari-%2.png").arg(klasor).arg(boyut.width()));
        nav->closeRoute(hatalar);
        QTest::qWait(30);
    }
}

}  // namespace
