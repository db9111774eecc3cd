// Pictures of the user list, the user editor and the permission editor at 1280 and 700 wide, for
// a person to look at: written only when VELOR_EKRAN_DIR names a folder.
#include "kit/ortam.h"
#include "sampledata.h"

#include "library/theme/corporate.theme.h"
#include "pages/kullanicilar/kullanici.yetki.widget.h"
#include "pages/kullanicilar/kullanici.yonetim.h"
#include "pages/kullanicilar/kullanicilar.h"

#include <QDir>
#include <QToolButton>

using namespace testortam;

namespace {

// Visits the same three screens once per window size and saves a grab of the whole navigator at
// each stop. The list opens first, the user editor goes on top of it and the permission editor on
// top of that; the pages are then left in reverse order, so the next size starts from a fresh
// list. No picture is compared with another: the assertions only wait until a screen is there to
// be grabbed.
class KullanicilarEkran : public Ortam {};

TEST_F(KullanicilarEkran, EkranGoruntuleri)
{
    const QString klasor = qEnvironmentVariable("VELOR_EKRAN_DIR");
    // The skip comes before the folder, the theme and the stored rights are touched, so an
    // ordinary run changes nothing here.
    if (klasor.isEmpty()) GTEST_SKIP() << "set VELOR_EKRAN_DIR to write the pictures";
    QDir().mkpath(klasor);
    CorporateTheme::apply(*qApp);
    installSampleData(server);
    // Full rights must be stored before the editor opens, because its "yetkiler" button, clicked
    // below, exists only for such a user.
    LocalStorage::instance().setString(QString::fromLatin1(Anahtar::yetkiJson), QStringLiteral(R"({"tamYetki":true})"));

    for (const QSize boyut : {QSize(1280, 800), QSize(700, 800)}) {
        nav->resize(boyut);
        auto* liste = new Kullanicilar(Kullanicilar::Mod::Menu);
        nav->pushRoute(liste);
        ASSERT_TRUE(bekleyin([&] { return liste->tamamlananYukleme() > 0; }));
        QTest::qWait(50);
        nav->grab().save(QStringLiteral("%1/kullanicilar-%2.png").arg(klasor).arg(boyut.width()));

        liste->kullaniciYonetim(liste->model()->kayit(1));
        ASSERT_TRUE(bekleyin([&] { return qobject_cast<KullaniciYonetim*>(ustDialog()) != nullptr; }));
        QTest::qWait(50);
        nav->grab().save(QStringLiteral("%1/kullanici-editor-%2.png").arg(klasor).arg(boyut.width()));
        tikla(ustDialog()->findChild<QToolButton*>(k("yetkiler")));
        ASSERT_TRUE(bekleyin([&] { return qobject_cast<KullaniciYetkiWidget*>(ustDialog()) != nullptr; }));
        QTest::qWait(50);
        nav->grab().save(QStringLiteral("%1/kullanici-yetki-%2.png").arg(klasor).arg(boyut.width()));
        nav->pop();
        QTest::qWait(30);
        nav->pop();
        QTest::qWait(30);
        nav->closeRoute(liste);
        QTest::qWait(30);
    }
}

}  // namespace
