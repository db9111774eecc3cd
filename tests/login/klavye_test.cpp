// The login screen from the keyboard: alerts of a failed sign-in answered with Enter where the
// keyboard is, and where the keyboard is when the sign-in has failed.
#include "giris_ortam.h"

#include "library/istek/oturum.h"

#include <QApplication>

using namespace girisortam;

namespace {

class GirisKlavyeTest : public GirisTest {
protected:
    void SetUp() override
    {
        GirisTest::SetUp();
        gozcu.bas = false;  // the test answers every alert itself
    }

    static QWidget* odak() { return QApplication::focusWidget(); }

    // Answers each alert that comes up, with Enter at the keyboard or with a click on "Tamam",
    // until the sign-in is over and no alert came for a while; the alerts seen.
    std::vector<Uyari> uyarilariKapat(bool enterIle)
    {
        std::vector<Uyari> gorulen;
        for (;;) {
            // An alert, or idle for long enough that a second one would have come.
            QElapsedTimer bos;
            bos.start();
            const bool uyari = bekleyin([&] {
                if (uyariMi(nav->top())) return true;
                if (giris() && giris()->yukleniyor()) bos.restart();
                return bos.elapsed() > 400;
            });
            if (!uyari || !uyariMi(nav->top())) return gorulen;
            QWidget* route = nav->top();
            gorulen.push_back(uyariOku(route));
            if (gorulen.size() > 5) return gorulen;
            auto* tamam = icerik(route)->findChild<QPushButton*>(QStringLiteral("tamam"));
            EXPECT_TRUE(bekleyin([&] { return tamam->isVisible(); }));
            if (enterIle) {
                EXPECT_EQ(odak(), tamam) << "the alert has the keyboard";
                QTest::keyClick(odak(), Qt::Key_Return);
            } else {
                tikla(tamam);
            }
            EXPECT_TRUE(bekleyin([&] { return nav->top() != route; }));
        }
    }
};

// A company address that does not resolve: the request layer tells the transport failure and the
// sign-in says it again (two alerts), whether they are closed with Enter or with the mouse; an
// Enter that closes an alert starts no second sign-in.
TEST_F(GirisKlavyeTest, BulunamayanSunucuUyarilariEnterIleFareIleAyniGelir)
{
    for (const bool enterIle : {false, true}) {
        SCOPED_TRACE(enterIle ? "closed with Enter" : "closed with the mouse");
        gozcu.sifirla();
        girisAc();
        yaz("firmaKodu", QStringLiteral("yok"));
        yaz("kullaniciAdi", QStringLiteral("depo"));
        yaz("kullaniciSifre", QStringLiteral("depo123"));
        QTest::keyClick(kutu("kullaniciSifre"), Qt::Key_Return);
        ASSERT_TRUE(giris()->yukleniyor());
        const std::vector<Uyari> uyarilar = uyarilariKapat(enterIle);
        ASSERT_EQ(uyarilar.size(), 2u);
        for (const Uyari& u : uyarilar) EXPECT_EQ(u.baslik, QStringLiteral("Uyarı"));
        EXPECT_TRUE(uyarilar[0].mesaj.startsWith(uyarilar[1].mesaj)) << uyarilar[0].mesaj.toStdString();
        EXPECT_FALSE(giris()->yukleniyor());
        EXPECT_EQ(odak(), kutu("kullaniciSifre")) << "the keyboard is back where Enter was pressed";
    }
}

// After a failed sign-in the keyboard is where the sign-in was started from: on "GİRİŞ YAP" when
// it was pressed (Space or a click), in the field where Enter was pressed; never on
// "Sunucu Ayarları", where the next key would open the server settings.
TEST_F(GirisKlavyeTest, BasarisizGiristenSonraKlavyeBaslatildigiYerde)
{
    server.setReply(kGiris, FakeApiServer::http(200, "{\"sonucDurum\":401,\"sonuc\":null,\"sonucHata\":null}"));
    struct Durum {
        const char* ad;
        Qt::Key tus;  // Qt::Key_unknown: a click
        const char* nereden;
    };
    const Durum durumlar[] = {
        {"Space on the button", Qt::Key_Space, "girisYap"},
        {"a click on the button", Qt::Key_unknown, "girisYap"},
        {"Enter in the password", Qt::Key_Return, "kullaniciSifre"},
        {"Enter in the user name", Qt::Key_Return, "kullaniciAdi"},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        gozcu.sifirla();
        server.clearRequests();
        girisAc();
        yaz("kullaniciAdi", QStringLiteral("depo"));
        yaz("kullaniciSifre", QStringLiteral("yanlis"));
        QWidget* nereden = kutu(d.nereden) ? static_cast<QWidget*>(kutu(d.nereden)) : bul(d.nereden);
        ASSERT_NE(nereden, nullptr);
        if (d.tus == Qt::Key_unknown) {
            tikla(nereden);
        } else {
            nereden->setFocus(Qt::TabFocusReason);
            QTest::keyClick(nereden, d.tus);
        }
        ASSERT_TRUE(giris()->yukleniyor());
        // While it runs nothing under the keyboard acts on a key: a second press opens nothing.
        EXPECT_NE(odak(), bul("sunucuAyarlari"));
        const std::vector<Uyari> uyarilar = uyarilariKapat(true);
        ASSERT_EQ(uyarilar.size(), 1u);
        EXPECT_EQ(uyarilar[0].mesaj, QStringLiteral("Kullanıcı adı veya şifre hatalı!"));
        EXPECT_EQ(server.count(kGiris), 1);
        ASSERT_FALSE(giris()->yukleniyor());
        EXPECT_EQ(odak(), nereden) << (odak() ? odak()->objectName().toStdString() : "nothing");
        EXPECT_EQ(nav->depth(), 1) << "the server settings were not opened";
    }
}

}  // namespace
