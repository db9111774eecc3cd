// The own-password dialog: its checks stay inside it, a changed password hands the new renewal
// token to the session and says so in a green bar, a refused one leaves the dialog as it was.
#include "kit/ortam.h"

#include "library/depo/localstorage.h"
#include "library/theme/corporate.theme.h"
#include "pages/ayarlar/sifre.degistir.dialog.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

using namespace testortam;

namespace {

// Opens the password dialog on the navigator and checks its form rules, the request it sends and
// the renewal token the session holds afterwards. ac() starts the dialog without waiting for its
// end and records that end in kapandi; doldur() fills the fields and a click on "degistir" starts
// the change. dialog() looks at the top route on each call and is null once the dialog has closed,
// so hata() and buton(), which do not check for that, may be used only while it is open.
const std::string kSifre = "/api/Kullanici/SifreDegistir";
const QString kBasari = QStringLiteral("Şifreniz değiştirildi. Diğer cihazlardaki oturumlar kapatıldı.");

class SifreDegistirTest : public Ortam {
protected:
    void SetUp() override
    {
        Ortam::SetUp();
        server.setReply(kSifre, FakeApiServer::ok(R"({"yenileme":"YENI-1"})"));
    }

    // Opens the dialog as the user menu does; the flag turns true when ac() completes.
    void ac()
    {
        // Each call makes a new flag that the coroutine shares, so a coroutine that ends late
        // writes to its own flag and not to that of a later dialog.
        kapandi = std::make_shared<bool>(false);
        // The lambda object is gone at the end of this statement while its coroutine is still
        // suspended, so a capture would dangle. The flag is passed as a parameter instead, which
        // the coroutine frame keeps.
        [](std::shared_ptr<bool> b) -> QCoro::Task<void> {
            co_await SifreDegistirDialog::ac(nullptr);
            *b = true;
        }(kapandi);
        ASSERT_TRUE(bekleyin([&] { return dialog() != nullptr; }));
    }
    SifreDegistirDialog* dialog() const { return qobject_cast<SifreDegistirDialog*>(icerik(nav->top())); }
    // Null when no dialog is open or it has no such field.
    QLineEdit* alan(const char* ad) const { return dialog() ? dialog()->findChild<QLineEdit*>(k(ad)) : nullptr; }
    void yaz(const char* ad, const QString& metin)
    {
        QLineEdit* e = alan(ad);
        ASSERT_NE(e, nullptr) << ad;
        // The member yaz() hides the free function of the same name, so the namespace has to be
        // written out.
        testortam::yaz(e, metin);
    }
    void doldur(const QString& eski, const QString& yeni, const QString& tekrar)
    {
        yaz("mevcutSifre", eski);
        yaz("yeniSifre", yeni);
        yaz("yeniSifreTekrar", tekrar);
    }
    QLabel* hata() const { return dialog()->findChild<QLabel*>(k("formHatasi")); }
    QPushButton* buton(const char* ad) const { return dialog()->findChild<QPushButton*>(k(ad)); }

    std::shared_ptr<bool> kapandi;
};

TEST_F(SifreDegistirTest, KendiDenetimleriDiyalogdaKalirSunucuyaGitmez)
{
    struct Durum {
        QString eski, yeni, tekrar, hata;
    };
    // The checks run in the order current password, length, equality, and the first that fails
    // gives the message; the second row fails all three. A single blank counts as a current
    // password, "ab cd" has 5 characters, and the last pair differs only by a trailing blank.
    const Durum durumlar[] = {
        {"", "abcdef", "abcdef", "Mevcut şifrenizi yazın."},
        {"", "x", "y", "Mevcut şifrenizi yazın."},  // the current password is looked at first
        {"eski", "12345", "12345", "Yeni şifre en az 6 karakter olmalı."},
        {" ", "ab cd", "ab cd", "Yeni şifre en az 6 karakter olmalı."},  // no trimming, counted as typed
        {"eski", "abcdef", "abcdeF", "Yeni şifreler birbiriyle aynı değil."},
        {"eski", "abcdef", "abcdef ", "Yeni şifreler birbiriyle aynı değil."},
    };
    ac();
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.hata.toStdString() + " / " + d.yeni.toStdString());
        // The dialog stays open from row to row, so all three fields are overwritten each time.
        doldur(d.eski, d.yeni, d.tekrar);
        tikla(buton("degistir"));
        ASSERT_NE(dialog(), nullptr);
        EXPECT_TRUE(hata()->isVisible());
        EXPECT_EQ(hata()->text(), d.hata);
        EXPECT_FALSE(dialog()->kaydediyor());
    }
    EXPECT_EQ(server.count(kSifre), 0);

    // The mask follows the check box for all three fields.
    EXPECT_EQ(alan("yeniSifre")->echoMode(), QLineEdit::Password);
    tikla(dialog()->findChild<QCheckBox*>(k("sifreleriGoster")));
    for (const char* ad : {"mevcutSifre", "yeniSifre", "yeniSifreTekrar"}) EXPECT_EQ(alan(ad)->echoMode(), QLineEdit::Normal) << ad;
    tikla(dialog()->findChild<QCheckBox*>(k("sifreleriGoster")));
    EXPECT_EQ(alan("mevcutSifre")->echoMode(), QLineEdit::Password);

    // "Vazgeç" closes it with nothing sent.
    tikla(buton("vazgec"));
    // Cancelling must also let ac() complete, or whoever awaits it would stay suspended.
    ASSERT_TRUE(bekleyin([&] { return *kapandi; }));
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(server.count(kSifre), 0);
}

TEST_F(SifreDegistirTest, MaskeNoktaIleGizler)
{
    // The theme's mask, not the platform's: a typed password reads as "•••".
    CorporateTheme::apply(*qApp);
    ac();
    yaz("mevcutSifre", QStringLiteral("abc"));
    // displayText() gives what is drawn and not what was typed; U+2022 is the bullet.
    EXPECT_EQ(alan("mevcutSifre")->displayText(), QString(3, QChar(0x2022)));
}

TEST_F(SifreDegistirTest, BasariYeniYenilemeyiSaklarKapanirYesilCubukGosterir)
{
    for (const bool hatirla : {true, false}) {
        SCOPED_TRACE(hatirla ? "remember-me" : "memory only");
        // Exactly one request is expected below, so those of the first round are dropped.
        server.clearRequests();
        LocalStorage::instance().setBool(k(Anahtar::beniHatirla), hatirla);
        depo->temizle();
        // An old token is in the store in both rounds, which lets the check further down tell a
        // replaced or removed token from one left alone.
        ASSERT_EQ(kos(depo->yaz(k(Oturum::kimlikAdi), QStringLiteral("ESKI-YENILEME"))), std::optional<bool>(true));
        ac();
        // Six blanks pass the checks and go as typed; the keyboard's done action in the last
        // field does what "Değiştir" does; the first two move on.
        yaz("mevcutSifre", QStringLiteral("eski sifre"));
        QTest::keyClick(alan("mevcutSifre"), Qt::Key_Return);
        EXPECT_EQ(nav->window()->focusWidget(), alan("yeniSifre"));
        yaz("yeniSifre", QStringLiteral("      "));
        yaz("yeniSifreTekrar", QStringLiteral("      "));
        QTest::keyClick(alan("yeniSifreTekrar"), Qt::Key_Return);

        ASSERT_TRUE(bekleyin([&] { return *kapandi; }));
        EXPECT_EQ(dialog(), nullptr);
        const auto istekler = server.requests(kSifre);
        ASSERT_EQ(istekler.size(), 1u);
        // The repeated password is compared inside the dialog and is not sent.
        EXPECT_EQ(istekler[0].fieldNames(), (std::vector<std::string>{"eskiSifre", "yeniSifre"}));
        EXPECT_EQ(istekler[0].field("eskiSifre"), "eski sifre");
        EXPECT_EQ(istekler[0].field("yeniSifre"), "      ");
        EXPECT_TRUE(gozcu.gorulenYuklemeler.isEmpty()) << "the change runs without the loading overlay";

        EXPECT_EQ(Oturum::yenileme(), QStringLiteral("YENI-1"));
        // With remember-me on the store holds the new token. With it off the old one must be gone
        // from the store, and the new one is held by the session only.
        EXPECT_EQ(depo->deger(k(Oturum::kimlikAdi)), hatirla ? std::optional<QString>(QStringLiteral("YENI-1")) : std::nullopt);
        EXPECT_EQ(snackMetni(), kBasari);
        EXPECT_EQ(snackRengi(), ShowDialogs::yesil);
    }
}

TEST_F(SifreDegistirTest, BasarisizIstekDiyaloguAcikVeDoluBirakir)
{
    struct Durum {
        const char* ad;
        FakeApiServer::Cevap cevap;
        bool uyari;
    };
    // The two failures differ in what the user is told: a refused request raises the server's
    // message as a warning, while an accepted reply without a token raises none.
    const Durum durumlar[] = {
        {"refused", FakeApiServer::fail(400, "Mevcut şifreniz hatalı."), true},
        {"no token", FakeApiServer::ok(R"({"baska":1})"), false},
    };
    // Gives the session a known token, so the check after each failure can show that it was kept.
    ASSERT_TRUE(kosVoid(Oturum::yenilemeAyarla(QStringLiteral("ESKI"))));
    ac();
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        gozcu.uyarilar.clear();
        server.setReply(kSifre, d.cevap);
        doldur(QStringLiteral("yanlis"), QStringLiteral("yenisifre"), QStringLiteral("yenisifre"));
        const int once = server.count(kSifre);
        tikla(buton("degistir"));
        ASSERT_TRUE(bekleyin([&] { return server.count(kSifre) == once + 1 && dialog() && !dialog()->kaydediyor(); }));
        // A little longer than the reply itself takes, so a dialog that closes just after it is
        // caught by the next check.
        QTest::qWait(20);
        ASSERT_NE(dialog(), nullptr);
        EXPECT_EQ(gozcu.uyarilar.size(), d.uyari ? 1u : 0u);
        if (d.uyari && !gozcu.uyarilar.empty()) { EXPECT_EQ(gozcu.uyarilar[0].mesaj, QStringLiteral("Mevcut şifreniz hatalı.")); }
        EXPECT_EQ(alan("mevcutSifre")->text(), QStringLiteral("yanlis"));
        EXPECT_EQ(alan("yeniSifreTekrar")->text(), QStringLiteral("yenisifre"));
        EXPECT_TRUE(alan("mevcutSifre")->isEnabled());
        EXPECT_TRUE(buton("degistir")->isEnabled());
        // The error line in the form belongs to the dialog's own checks; a failed request leaves
        // it hidden.
        EXPECT_FALSE(hata()->isVisible());
        EXPECT_EQ(Oturum::yenileme(), QStringLiteral("ESKI"));
        EXPECT_FALSE(*kapandi);
    }
}

TEST_F(SifreDegistirTest, MesgulkenKilitliKapatilsaBileYeniYenilemeSaklanir)
{
    FakeApiServer::Cevap yavas = FakeApiServer::ok(R"({"yenileme":"YENI-2"})");
    // The delay leaves time to look at the locked dialog and to close it before the reply comes.
    yavas.delayMs = 400;
    server.setReply(kSifre, yavas);
    ac();
    doldur(QStringLiteral("eski"), QStringLiteral("yenisifre"), QStringLiteral("yenisifre"));
    tikla(buton("degistir"));
    // Checked with no wait after the click, because the dialog has to lock itself before the reply
    // arrives.
    ASSERT_TRUE(dialog()->kaydediyor());
    EXPECT_FALSE(buton("degistir")->isEnabled());
    EXPECT_FALSE(buton("vazgec")->isEnabled());
    EXPECT_FALSE(alan("yeniSifre")->isEnabled());
    EXPECT_TRUE(dialog()->findChild<QWidget*>(k("kaydetGostergesi"))->isVisible());

    // A tap outside closes the dialog while the request runs: the server has replaced this
    // device's renewal token all the same, so the session must take the new one.
    QTest::mouseClick(nav->top(), Qt::LeftButton, {}, QPoint(5, 5));
    // Two separate waits: the dialog closes at once, while the token changes only when the delayed
    // reply is in.
    ASSERT_TRUE(bekleyin([&] { return *kapandi; }));
    ASSERT_TRUE(bekleyin([&] { return Oturum::yenileme() == QStringLiteral("YENI-2"); }));
    EXPECT_EQ(snackMetni(), kBasari);
}

}  // namespace
