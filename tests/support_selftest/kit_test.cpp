// The test kit's reset: what one test leaves behind in process-wide state is gone for the next.
#include "kit/ortam.h"

#include "library/models/ent.durum.h"

#include <QLabel>

using namespace testortam;

TEST(TestKiti, SifirlamaSurecDurumunuIlkHalineGetirir)
{
    QTemporaryDir dir;
    LocalStorage::instance().openAtForTests(dir.filePath(QStringLiteral("a.ini")));
    LocalStorage::instance().setString(QStringLiteral("x"), QStringLiteral("1"));
    const QString alan = SunucuAyarlari::alanAdi();
    SunucuAyarlari::setAlanAdi(QStringLiteral("baska.example"));
    Static::durumListesi.append(EntDurum());
    ASSERT_TRUE(kosVoid(Oturum::kaydet(*JsonBelge::parse(R"({"token":"T","yenileme":"Y"})"))));
    ASSERT_TRUE(Oturum::token().has_value());

    // A navigator a test forgot, with a caller still waiting on one of its dialogs.
    auto* unutulan = new Navigator;
    unutulan->pushRoute(new QLabel(QStringLiteral("sayfa")));
    Sonuc<QVariant> bekleyen = baslat(unutulan->pushDialog(new QLabel(QStringLiteral("dialog")), {}));

    surecDurumunuSifirla();
    EXPECT_FALSE(LocalStorage::instance().isOpen());
    EXPECT_EQ(SunucuAyarlari::alanAdi(), alan);
    EXPECT_TRUE(Static::durumListesi.isEmpty());
    EXPECT_FALSE(Oturum::token().has_value());
    EXPECT_EQ(Navigator::current(), nullptr);
    ASSERT_TRUE(bekle([&] { return bekleyen.hazir(); }, 2000));
    EXPECT_FALSE(bekleyen->isValid());
}

class KitOrtami : public Ortam {};

// The user helpers look at the top route first, as a user sees the screen.
TEST_F(KitOrtami, BulUsttekiRotadanBaslarButonaBasUstDialogda)
{
    auto* alttaki = new QLabel(QStringLiteral("alt"));
    alttaki->setObjectName(QStringLiteral("etiket"));
    nav->pushRoute(alttaki);
    auto* icerik = new QWidget;
    auto* usttaki = new QLabel(QStringLiteral("üst"), icerik);
    usttaki->setObjectName(QStringLiteral("etiket"));
    auto* vazgec = new QPushButton(QStringLiteral("Vazgeç"), icerik);
    vazgec->setObjectName(QStringLiteral("vazgec"));
    QObject::connect(vazgec, &QPushButton::clicked, icerik, [this, icerik] { nav->closeRoute(icerik, 5); });
    Sonuc<QVariant> s = baslat(nav->pushDialog(icerik, {}));

    EXPECT_EQ(bul<QLabel>("etiket"), usttaki);
    EXPECT_EQ(ustDialog(), icerik);
    butonaBas("vazgec");
    ASSERT_TRUE(bekleyin([&] { return s.hazir(); }));
    EXPECT_EQ(s->toInt(), 5);
    EXPECT_EQ(bul<QLabel>("etiket"), alttaki);
}
