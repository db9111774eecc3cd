// Pictures of the account screens at three widths, for a person to look at: written only when
// VELOR_EKRAN_DIR names a folder.
#include "cari_ortam.h"
#include "sampledata.h"

#include "library/theme/corporate.theme.h"
#include "pages/cariler/cari.ekstre.h"
#include "pages/cariler/cari.mahsup.h"
#include "pages/cariler/cari.yonetim.h"
#include "pages/cariler/cariler.h"

#include <QDir>

namespace {

using namespace cariortam;

class CariEkran : public CariOrtami {};

TEST_F(CariEkran, EkranGoruntuleri)
{
    const QString klasor = qEnvironmentVariable("VELOR_EKRAN_DIR");
    if (klasor.isEmpty()) GTEST_SKIP() << "set VELOR_EKRAN_DIR to write the pictures";
    QDir().mkpath(klasor);
    CorporateTheme::apply(*qApp);
    installSampleData(server);
    auto resim = [&](const QString& ad, int w) {
        testortam::dolas(150);
        nav->grab().save(klasor + QStringLiteral("/cari_%1_%2.png").arg(ad).arg(w));
    };
    for (const int w : {1280, 1000, 700}) {
        nav->resize(w, 760);
        auto* liste = new Cariler(1);
        nav->pushRoute(liste);
        ASSERT_TRUE(bekleyin([&] { return server.count("/api/CariHareket/Bakiyeler") >= 1 && liste->model()->rowCount() > 5; }));
        testortam::dolas(100);
        satiraTikla(liste->liste(), 1);
        resim(QStringLiteral("liste"), w);
        {
            const int once = server.count("/api/Cari/CariListesi");
            Arkaplan<std::optional<EntCari>> secici(Cariler::sec());
            ASSERT_TRUE(bekleyin([&] { return server.count("/api/Cari/CariListesi") > once; }));
            resim(QStringLiteral("secici"), w);
            QTest::keyClick(nav->top(), Qt::Key_Escape);
            ASSERT_TRUE(bekleyin([&] { return secici.bitti(); }));
        }

        auto yonetim = ShowDialogs::instance().showDialogPage(new CariYonetim(liste->model()->kayit(1)), false, 6, 3);
        resim(QStringLiteral("yonetim"), w);
        nav->pop();

        auto mahsup = ShowDialogs::instance().showDialogPage(new CariMahsup(liste->model()->kayit(4), true));
        ASSERT_TRUE(bekleyin([&] { return bul<TextBoxWidget>(k("kur")) && !bul<TextBoxWidget>(k("kur"))->text().isEmpty(); }));
        yaz(k("tutar"), k("100"));
        resim(QStringLiteral("mahsup"), w);
        nav->pop();

        auto* ekstre = new CariEkstre(liste->model()->kayit(0));
        nav->pushRoute(ekstre);
        ASSERT_TRUE(bekleyin([&] { return !ekstre->yukleniyor() && nav->depth() == 3; }));
        tikla(k("hizli_3ay"));
        resim(QStringLiteral("ekstre"), w);
        tikla(k("aralik"));
        resim(QStringLiteral("aralik"), w);
        nav->pop();
        testortam::dolas(50);
        nav->pop();
        nav->pop();
        testortam::dolas(50);
    }
}

}  // namespace
