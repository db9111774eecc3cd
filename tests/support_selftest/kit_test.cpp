// The test kit: its reset (what one test leaves behind in process-wide state is gone for the
// next) and its user helpers, which reach only what is on screen.
#include "kit/ortam.h"

#include "library/models/ent.durum.h"

#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QVBoxLayout>
#include <gtest/gtest-spi.h>

#include <functional>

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

// The failures a helper reports, caught instead of failing this test.
static QStringList hatalar(const std::function<void()>& f)
{
    ::testing::TestPartResultArray sonuclar;
    {
        ::testing::ScopedFakeTestPartResultReporter yakala(::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD,
                                                           &sonuclar);
        f();
    }
    QStringList l;
    for (int i = 0; i < sonuclar.size(); ++i) l << QString::fromUtf8(sonuclar.GetTestPartResult(i).message());
    return l;
}

// A user reaches only what is on screen: a hidden or disabled control, or a row out of sight,
// fails the test with its name, and nothing is pressed.
TEST_F(KitOrtami, KullaniciYalnizcaEkrandakineUlasir)
{
    auto* sayfa = new QWidget;
    auto* duzen = new QVBoxLayout(sayfa);
    int basilan = 0;
    const auto buton = [&](const char* ad) {
        auto* b = new QPushButton(k(ad));
        b->setObjectName(k(ad));
        QObject::connect(b, &QPushButton::clicked, b, [&basilan] { ++basilan; });
        duzen->addWidget(b);
        return b;
    };
    QPushButton* gizli = buton("gizli");
    QPushButton* kapali = buton("kapali");
    QPushButton* acik = buton("acik");
    auto* alan = new QLineEdit;
    alan->setObjectName(k("alan"));
    duzen->addWidget(alan);
    auto* liste = new QListWidget;
    liste->setObjectName(k("liste"));
    for (int i = 0; i < 60; ++i) liste->addItem(QStringLiteral("Satır %1").arg(i));
    liste->setFixedHeight(120);
    duzen->addWidget(liste);
    int tiklananSatir = -1;
    QObject::connect(liste, &QListWidget::clicked, liste, [&](const QModelIndex& i) { tiklananSatir = i.row(); });
    gizli->hide();
    kapali->setEnabled(false);
    nav->pushRoute(sayfa);
    ASSERT_TRUE(bekleyin([&] { return acik->isVisible(); }));

    EXPECT_EQ(bul<QPushButton>("gizli"), gizli);
    EXPECT_EQ(gorunen<QPushButton>("gizli"), nullptr);
    EXPECT_EQ(gorunen<QPushButton>("acik"), acik);

    struct Durum {
        const char* ad;
        std::function<void()> eylem;
        const char* hata;  // "" when the user reaches it
        int basilan;
    };
    const Durum durumlar[] = {
        {"hidden button", [&] { tikla(gizli); }, "gizli is not on screen", 0},
        {"disabled button", [&] { tikla(kapali); }, "kapali is disabled", 0},
        {"shown button", [&] { tikla(acik); }, "", 1},
        {"a second press on a button gone off", [&] { yineTikla(kapali); }, "", 0},
        {"hidden field", [&] { alan->hide(); yaz(alan, k("x")); alan->show(); }, "alan is not on screen", 0},
        {"disabled field", [&] { alan->setEnabled(false); yaz(alan, k("x")); alan->setEnabled(true); }, "alan is disabled", 0},
        {"row out of sight", [&] { satiraTikla(liste, 50); }, "liste: row 50 is out of sight", 0},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        basilan = 0;
        const QStringList h = hatalar(d.eylem);
        if (*d.hata) {
            ASSERT_EQ(h.size(), 1) << h.join(u'\n').toStdString();
            EXPECT_TRUE(h[0].contains(k(d.hata))) << h[0].toStdString();
        } else {
            EXPECT_TRUE(h.isEmpty()) << h.join(u'\n').toStdString();
        }
        EXPECT_EQ(basilan, d.basilan);
    }
    EXPECT_EQ(alan->text(), QString());
    EXPECT_EQ(tiklananSatir, -1);

    // Scrolled into sight, as a user does, the row takes the click.
    liste->scrollToItem(liste->item(50));
    EXPECT_TRUE(hatalar([&] { satiraTikla(liste, 50); }).isEmpty());
    EXPECT_EQ(tiklananSatir, 50);
}

// A menu entry is picked with a click on it; a disabled one is refused.
TEST_F(KitOrtami, MenudenYalnizcaAcikGirisSecilir)
{
    auto* sayfa = new QWidget;
    nav->pushRoute(sayfa);
    QMenu menu(sayfa);
    QAction* sil = menu.addAction(k("Sil"));
    sil->setEnabled(false);
    QAction* ac = menu.addAction(k("Aç"));
    int acilan = 0;
    int silinen = 0;
    QObject::connect(ac, &QAction::triggered, sayfa, [&] { ++acilan; });
    QObject::connect(sil, &QAction::triggered, sayfa, [&] { ++silinen; });

    menu.popup(sayfa->mapToGlobal(QPoint(10, 10)));
    const QStringList h = hatalar([] { menudenSec(k("Sil")); });
    ASSERT_EQ(h.size(), 1);
    EXPECT_TRUE(h[0].contains(k("Sil is disabled"))) << h[0].toStdString();
    EXPECT_EQ(silinen, 0);
    EXPECT_TRUE(hatalar([] { menudenSec(k("Aç")); }).isEmpty());
    EXPECT_EQ(acilan, 1);
    EXPECT_FALSE(menu.isVisible());
}
