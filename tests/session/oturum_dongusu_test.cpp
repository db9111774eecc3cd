// A session the server keeps refusing although its renewal works (a proxy that drops the
// Authorization header): the session ends once, signs out, and the login stays usable instead
// of signing in by itself into the same refusal again and again.
#include "login/giris_ortam.h"

#include "library/depo/localstorage.h"

using namespace girisortam;

namespace {

const std::string kCikis = "/api/noauth/cikisyap";

class OturumDongusu : public GirisTest {
protected:
    int oturumUyarilari() const
    {
        return int(std::count_if(gozcu.uyarilar.begin(), gozcu.uyarilar.end(),
                                 [](const Uyari& u) { return u.baslik == QLatin1String("Oturum sona erdi"); }));
    }
};

TEST_F(OturumDongusu, YenilemeSonrasiYine401OturumuBirKezKapatirDonguYok)
{
    LocalStorage::instance().setBool(k(Anahtar::beniHatirla), true);
    LocalStorage::instance().setString(k(Anahtar::kullaniciAdi), QStringLiteral("depo"));
    ASSERT_TRUE(kos(depo->yaz(QStringLiteral("yenileme"), QStringLiteral("YENILEME-1"))).value_or(false));
    // Every API call is refused; the sign-in calls work.
    server.setReply("/api/*", FakeApiServer::http(401));
    server.setReply(kAyarlar, FakeApiServer::http(401));
    server.setReply("/api/Dashboard/Ozet", FakeApiServer::http(401));
    server.setReply(kCikis, FakeApiServer::ok("true"));

    // The remembered session signs in by itself; its first call is refused again after renewing.
    girisAc();
    ASSERT_TRUE(bekleyin([&] { return oturumUyarilari() == 1 && giris() && !giris()->yukleniyor() && nav->depth() == 1; }));
    dolas(1500);  // a loop would have renewed and alerted again by now
    EXPECT_EQ(oturumUyarilari(), 1);
    EXPECT_EQ(server.count(kYenile), 2) << "the automatic sign-in's renewal and the one after the first refusal";
    EXPECT_EQ(server.count(kCikis), 1) << "signed out";
    EXPECT_EQ(server.requests(kCikis)[0].field("yenileme"), "YENILEME-2");
    EXPECT_FALSE(Oturum::otomatikGirisVar());
    EXPECT_TRUE(depo->deger(QStringLiteral("yenileme")).value_or(QString()).isEmpty()) << "no remembered token to go round with";
    ASSERT_NE(giris(), nullptr);
    EXPECT_EQ(nav->depth(), 1);
    EXPECT_TRUE(bul("girisYap")->isEnabled());
    EXPECT_EQ(kutu("kullaniciAdi")->text(), QStringLiteral("depo")) << "the login keeps what it knew";

    // Signing in with the password meets the same refusal: one more session end, still no loop.
    yaz("kullaniciSifre", QStringLiteral("depo123"));
    tikla(bul("girisYap"));
    ASSERT_TRUE(bekleyin([&] { return oturumUyarilari() == 2 && giris() && !giris()->yukleniyor() && nav->depth() == 1; }));
    dolas(1500);
    EXPECT_EQ(oturumUyarilari(), 2);
    EXPECT_EQ(server.count(kGiris), 1);
    EXPECT_EQ(server.count(kYenile), 3);
    EXPECT_EQ(server.count(kCikis), 2);
    EXPECT_TRUE(bul("girisYap")->isEnabled());
}

// Calls of a session whose end is already on screen (or done) end quietly: one alert, one login.
TEST_F(OturumDongusu, BitenOturumunGecKalanCagrilariSessizBiter)
{
    kosVoid(Oturum::kaydet(*JsonBelge::parse("{\"token\":\"eski\",\"yenileme\":\"Y1\"}")));
    server.setReply("/api/Test/Yavas", FakeApiServer::Cevap{401, "text/plain", "", 600});
    server.setReply("/api/Test/Hizli", FakeApiServer::http(401));
    server.setReply(kYenile, FakeApiServer::http(401));
    Sonuc<HttpSonuc> yavas = baslat(HttpIslemler::instance().httpMtd(QStringLiteral("/Test/Yavas")));
    Sonuc<HttpSonuc> hizli = baslat(HttpIslemler::instance().httpMtd(QStringLiteral("/Test/Hizli")));
    ASSERT_TRUE(bekleyin([&] { return yavas.hazir() && hizli.hazir(); }));
    EXPECT_EQ(yavas->sonucDurum, 401);
    EXPECT_EQ(hizli->sonucDurum, 401);
    EXPECT_EQ(oturumUyarilari(), 1);
    EXPECT_EQ(sayfaAdi(), QStringLiteral("girisSayfasi"));

    // A new sign-in is a new session: its end is said again.
    kosVoid(Oturum::kaydet(*JsonBelge::parse("{\"token\":\"yeni\",\"yenileme\":\"Y2\"}")));
    EXPECT_EQ(calistir(HttpIslemler::instance().httpMtd(QStringLiteral("/Test/Hizli"))).sonucDurum, 401);
    EXPECT_EQ(oturumUyarilari(), 2);
}

}  // namespace
