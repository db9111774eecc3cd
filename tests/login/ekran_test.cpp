// Pictures of the login and settings screens at the widths that change their layout, for a
// person to look at: written only when VELOR_EKRAN_DIR names a folder.
#include "giris_ortam.h"
#include "library/istek/sunucu.adresi.h"

#include "library/theme/corporate.theme.h"

#include <QDir>

using namespace girisortam;

namespace {

TEST_F(GirisTest, EkranGoruntuleri)
{
    const QString klasor = qEnvironmentVariable("VELOR_EKRAN_DIR");
    if (klasor.isEmpty()) GTEST_SKIP() << "set VELOR_EKRAN_DIR to write the pictures";
    QDir().mkpath(klasor);
    CorporateTheme::apply(*qApp);
    SunucuAyarlari::varsayilanaDon();
    girisAc();
    yaz("kullaniciAdi", QStringLiteral("admin"));
    for (const QSize boyut : {QSize(1600, 900), QSize(1280, 720), QSize(1201, 720), QSize(1000, 720), QSize(700, 720)}) {
        nav->resize(boyut);
        QTest::qWait(50);
        nav->grab().save(QStringLiteral("%1/giris-%2.png").arg(klasor).arg(boyut.width()));
        tikla(bul("sunucuAyarlari"));
        QTest::qWait(80);
        nav->grab().save(QStringLiteral("%1/ayarlar-%2.png").arg(klasor).arg(boyut.width()));
        tikla(bul("servisAdresiEkle"));
        QTest::qWait(80);
        nav->grab().save(QStringLiteral("%1/ekle-%2.png").arg(klasor).arg(boyut.width()));
        nav->pop();
        nav->pop();
        QTest::qWait(30);
    }
}

}  // namespace
