// Session: sign-in, remember-me across restarts, renewal, sign-out, legacy values and where
// the tokens may (and may not) be kept.
#include "kit/ortam.h"

#include "library/istek/yetkiler.h"
#include "library/servisler/noauth/servis.noauth.h"

#include <QFile>

using namespace testortam;

namespace {

// Runs the session code end to end against a scripted server: each test sets replies for the
// endpoints below, drives NoAuthServis or Oturum, then checks what was sent and what was kept.
// State lives in three places that the tests keep apart: Oturum's memory, the credential store
// depo and the settings file behind LocalStorage. yenidenBaslat() drops the memory, so what is
// found afterwards must have come from one of the other two. Most tests loop over a table of cases
// and set the state again at the top of each pass, because nothing is reset between passes.
const std::string kGiris = "/api/noauth/girisyap";
const std::string kYenile = "/api/noauth/tokenyenile";
const std::string kCikis = "/api/noauth/cikisyap";
const std::string kAyarlar = "/api/Ayar/AyarlariGetir";

// The arguments are pasted into the JSON unescaped. yetkiJson must therefore be a complete JSON
// value with its own quotes; the default is an empty JSON string, not a missing field. The user
// object carries a password on purpose, so that a test can prove it is dropped before saving.
std::string girisCevabi(const std::string& token, const std::string& yenileme, const std::string& yetkiJson = "\"\"",
                        bool sistem = false)
{
    return "{\"token\":\"" + token + "\",\"yenileme\":\"" + yenileme + "\",\"lisans\":{\"sistem\":" + (sistem ? "true" : "false")
        + "},\"kullanici\":{\"id\":7,\"kullaniciAdi\":\"depo\",\"kullaniciSifre\":\"gizli-sifre\",\"yetkiJson\":" + yetkiJson + "}}";
}


}  // namespace

class OturumTest : public Ortam {
protected:
    void SetUp() override
    {
        // The base set-up has to run first, since the server used on the next line belongs to it.
        Ortam::SetUp();
        server.setReply(kAyarlar, FakeApiServer::ok("[{\"anahtar\":\"firmaUnvan\",\"deger\":\"Deneme A.Ş.\"}]"));
        // Replaces the process-wide loader of service statuses with a counter, so a test can tell
        // whether sign-in asked for them without any request being made.
        Oturum::servisDurumlariYukle = [this]() -> QCoro::Task<void> {
            ++durumYuklemeleri;
            co_return;
        };
    }
    void TearDown() override
    {
        // The counting hook holds a pointer to this fixture, which is destroyed after each test.
        // It is swapped for an empty one before the base is torn down, so that a later call cannot
        // reach a dead object.
        Oturum::servisDurumlariYukle = []() -> QCoro::Task<void> { co_return; };
        Ortam::TearDown();
    }

    // Runs the sign-in coroutine to its end while gozcu collects the warnings it raises. A run
    // that gives no value counts as a failed sign-in.
    bool girisYap(const QString& ad, const QString& sifre, bool beniHatirla)
    {
        NoAuthServis::GirisFormu f;
        f.kullaniciAdi = ad;
        f.kullaniciSifre = sifre;
        f.beniHatirla = beniHatirla;
        return kos(NoAuthServis().girisYap(f), &gozcu).value_or(false);
    }

    // Gives the raw bytes of the settings file, so a secret is found under whatever key it was
    // written. The sync comes first because settings still waiting in memory would not be in the
    // file yet. A file that cannot be opened reads as empty.
    QByteArray dosyaIcerigi()
    {
        LocalStorage::instance().sync();
        QFile f(dosya());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    LocalStorage& ls() { return LocalStorage::instance(); }
    // Starts at 0 for each test but adds up over the passes of a loop inside one.
    int durumYuklemeleri = 0;
};

// The same path is walked with remember-me on and off: sign in, renew, look into the file,
// restart, sign in automatically. The two passes differ only in what outlives the restart.
TEST_F(OturumTest, BeniHatirlaAcikKapaliYenidenBaslatma)
{
    for (const bool hatirla : {true, false}) {
        SCOPED_TRACE(hatirla ? "remember-me on" : "remember-me off");
        depo->temizle();
        // An older token is planted so that the pass without remember-me proves something: sign-in
        // must erase it, not merely avoid writing a new one.
        ASSERT_TRUE(kos(depo->yaz(QStringLiteral("yenileme"), QStringLiteral("ONCEKI"))).value_or(false));
        Oturum::bellegiSifirla();
        server.clearRequests();
        // After C++ unescaping, yetkiJson is a JSON string whose content is
        // {"moduller":{"stok":2}}, a document inside a document.
        server.setReply(kGiris, FakeApiServer::ok(girisCevabi("ERISIM-111", "YENILEME-222", "\"{\\\"moduller\\\":{\\\"stok\\\":2}}\"", true)));
        // Renewal hands out a different pair, so the later checks can tell renewed tokens from
        // those of the sign-in.
        server.setReply(kYenile, FakeApiServer::ok("{\"token\":\"ERISIM-333\",\"yenileme\":\"YENILEME-444\"}"));

        // The blanks show which fields are trimmed: the name goes out as "depo", while the
        // password is sent exactly as typed.
        ASSERT_TRUE(girisYap(QStringLiteral("  depo "), QStringLiteral(" depo123 "), hatirla));
        EXPECT_TRUE(gozcu.uyarilar.empty());

        const auto istek = server.requests(kGiris).at(0);
        // The whole form is compared, so an extra, missing or reordered field fails as well.
        const std::vector<std::pair<std::string, std::string>> alanlar{
            {"kullaniciAdi", "depo"}, {"kullaniciSifre", " depo123 "}, {"cihaz", "Windows uygulaması"}};
        EXPECT_EQ(istek.form, alanlar);

        EXPECT_EQ(Oturum::token(), QStringLiteral("ERISIM-111"));
        EXPECT_EQ(Oturum::yenileme(), QStringLiteral("YENILEME-222"));
        EXPECT_EQ(depo->deger(QStringLiteral("yenileme")), hatirla ? std::optional<QString>(QStringLiteral("YENILEME-222")) : std::nullopt);
        EXPECT_EQ(ls().getBool(k(Anahtar::beniHatirla)), hatirla);
        EXPECT_EQ(ls().getString(k(Anahtar::kullaniciAdi)), hatirla ? std::optional<QString>(QStringLiteral("depo")) : std::nullopt);
        EXPECT_EQ(ls().getString(k(Anahtar::sistemYoneticisi)), QStringLiteral("1"));
        // The user object is saved without the kullaniciSifre the server sent. Its other fields
        // keep their order, and yetkiJson stays a string inside it.
        EXPECT_EQ(ls().getString(k(Anahtar::kullanici)),
                  QStringLiteral("{\"id\":7,\"kullaniciAdi\":\"depo\",\"yetkiJson\":\"{\\\"moduller\\\":{\\\"stok\\\":2}}\"}"));
        // The rights are also saved unwrapped under their own key, which is where Yetkiler looks
        // for them.
        EXPECT_EQ(ls().getString(k(Anahtar::yetkiJson)), QStringLiteral("{\"moduller\":{\"stok\":2}}"));
        // This value comes from the settings reply set in SetUp, so it shows that sign-in also
        // fetched the settings.
        EXPECT_EQ(ls().getString(k(Anahtar::firmaUnvan)), QStringLiteral("Deneme A.Ş."));
        // The rights list only "stok", so the service module is not visible and the loader must
        // stay untouched in both passes.
        EXPECT_EQ(durumYuklemeleri, 0) << "no service module, no statuses";

        // A renewal too, then nothing secret may be in the file.
        ASSERT_TRUE(kos(Oturum::yenile()).value_or(false));
        const QByteArray icerik = dosyaIcerigi();
        for (const char* gizli : {"ERISIM-", "YENILEME-", "gizli-sifre", "depo123"}) {
            EXPECT_FALSE(icerik.contains(gizli)) << gizli << " found in the store file";
        }

        yenidenBaslat();
        EXPECT_FALSE(Oturum::token().has_value());
        // A missing result is turned into the wrong answer for the pass. With a fixed fallback, a
        // run that never finished would look right in one of the two.
        EXPECT_EQ(kos(Oturum::otomatikGirisVarMi()).value_or(!hatirla), hatirla);
        server.clearRequests();
        EXPECT_EQ(kos(NoAuthServis().otomatikGiris(), &gozcu).value_or(!hatirla), hatirla);
        if (hatirla) {
            ASSERT_EQ(server.count(kYenile), 1);
            // The token sent is the one from the renewal, not YENILEME-222 from the sign-in.
            // yenile() must therefore have replaced the stored token, not only the one in memory.
            EXPECT_EQ(server.requests(kYenile)[0].field("yenileme"), "YENILEME-444");
            EXPECT_EQ(Oturum::token(), QStringLiteral("ERISIM-333"));
            // Automatic sign-in fetches the settings again, just as a typed one does.
            EXPECT_EQ(server.count(kAyarlar), 1);
        } else {
            // With nothing remembered, the attempt ends without asking the server.
            EXPECT_EQ(server.count(kYenile), 0);
        }
    }
}

// Feeds kaydet() results with missing, empty or wrongly typed parts. A renewal token replaces the
// old one only if it is a non-empty string. When there is a user object, rights that are not the
// text of a JSON object become "{}"; when kullanici is no object, the stored rights stay as they
// were. The two parts are independent: the last row keeps {"x":1} but still takes "YENI".
TEST_F(OturumTest, KaydetKenarDurumlari)
{
    struct Vaka {
        const char* ad;
        std::string sonuc;
        QString yetki;      // stored "yetkiJson" afterwards
        QString yenileme;   // renewal token afterwards
    };
    // Before each case: renewal token "ESKI", document {"x":1}.
    const std::vector<Vaka> vakalar{
        {"bosYenilemeEskisiKalir", "{\"token\":\"t\",\"yenileme\":\"\",\"kullanici\":{\"yetkiJson\":\"{\\\"tamYetki\\\":true}\"}}",
         "{\"tamYetki\":true}", "ESKI"},
        {"yenilemeYok", "{\"token\":\"t\",\"kullanici\":{}}", "{}", "ESKI"},
        {"yenilemeSayi", "{\"token\":\"t\",\"yenileme\":5,\"kullanici\":{}}", "{}", "ESKI"},
        {"yetkiBos", "{\"kullanici\":{\"yetkiJson\":\"\"}}", "{}", "ESKI"},
        {"yetkiBosluk", "{\"kullanici\":{\"yetkiJson\":\"   \"}}", "{}", "ESKI"},
        {"yetkiListe", "{\"kullanici\":{\"yetkiJson\":\"[1,2]\"}}", "{}", "ESKI"},
        {"yetkiJsonDegil", "{\"kullanici\":{\"yetkiJson\":\"tam yetki\"}}", "{}", "ESKI"},
        {"yetkiMetinDegil", "{\"kullanici\":{\"yetkiJson\":{\"tamYetki\":true}}}", "{}", "ESKI"},
        {"yetkiNull", "{\"kullanici\":{\"yetkiJson\":null}}", "{}", "ESKI"},
        {"kullaniciNesneDegil", "{\"token\":\"t\",\"yenileme\":\"YENI\",\"kullanici\":\"x\"}", "{\"x\":1}", "YENI"},
    };
    for (const Vaka& v : vakalar) {
        SCOPED_TRACE(v.ad);
        // Every row starts from the same planted values, so a value that was left alone can be
        // told from one that was written, and no row inherits the outcome of the row before.
        ls().setString(k(Anahtar::yetkiJson), QStringLiteral("{\"x\":1}"));
        ls().setString(k(Anahtar::sistemYoneticisi), QStringLiteral("1"));
        ls().setString(k(Anahtar::kullaniciSifre), QStringLiteral("eski"));
        ASSERT_TRUE(kosVoid(Oturum::yenilemeAyarla(QStringLiteral("ESKI"))));
        const auto el = JsonBelge::parse(QByteArray::fromStdString(v.sonuc));
        ASSERT_TRUE(el);
        // kaydet() gets the parsed result itself, without the envelope the server puts round it.
        ASSERT_TRUE(kosVoid(Oturum::kaydet(*el)));
        EXPECT_EQ(ls().getString(k(Anahtar::yetkiJson)), v.yetki);
        EXPECT_EQ(Oturum::yenileme(), v.yenileme);
        EXPECT_EQ(ls().getString(k(Anahtar::sistemYoneticisi)), QStringLiteral("1")) << "no licence object: flag unchanged";
        // The old password key goes in every row, even where the user part could not be used.
        EXPECT_FALSE(ls().getString(k(Anahtar::kullaniciSifre)).has_value());
    }
}

// Earlier data may hold a plain password. It may serve for one automatic sign-in and must be gone
// afterwards, whether the server accepted it or not. The password is tried from both places it can
// sit in, each with a refusal and an acceptance.
TEST_F(OturumTest, EskiSifreBirKezKullanilir)
{
    struct Vaka {
        const char* ad;
        bool kullanicidaSifre;  // the password sits in the stored user object instead of its own key
        bool sunucuKabul;
    };
    for (const Vaka v : {Vaka{"ayriAnahtarRet", false, false}, Vaka{"ayriAnahtarKabul", false, true},
                         Vaka{"kullanicidaRet", true, false}, Vaka{"kullanicidaKabul", true, true}}) {
        SCOPED_TRACE(v.ad);
        Oturum::bellegiSifirla();
        // With memory and credential store both empty, the old password is the only thing left to
        // sign in with.
        depo->temizle();
        server.clearRequests();
        gozcu = Gozcu{};
        ls().setBool(k(Anahtar::beniHatirla), true);
        if (v.kullanicidaSifre) {
            // The separate keys are removed so that name and password can only come from the user
            // object.
            ls().remove(k(Anahtar::kullaniciSifre));
            ls().remove(k(Anahtar::kullaniciAdi));
            ls().setString(k(Anahtar::kullanici), QStringLiteral("{\"kullaniciAdi\":\"admin\",\"kullaniciSifre\":\"eski123\"}"));
        } else {
            ls().setString(k(Anahtar::kullaniciSifre), QStringLiteral("eski123"));
            ls().setString(k(Anahtar::kullaniciAdi), QStringLiteral("admin"));
            // The user object names someone else here. The form must still say "admin", so the
            // name stored beside the password wins over the one in the object.
            ls().setString(k(Anahtar::kullanici), QStringLiteral("{\"kullaniciAdi\":\"baska\"}"));
        }
        server.setReply(kGiris, v.sunucuKabul ? FakeApiServer::ok(girisCevabi("T", "Y")) : FakeApiServer::fail(401, "Şifre hatalı"));

        // An old password alone is enough to report that automatic sign-in is possible.
        EXPECT_TRUE(kos(Oturum::otomatikGirisVarMi()).value_or(false));
        EXPECT_EQ(kos(NoAuthServis().otomatikGiris(), &gozcu).value_or(!v.sunucuKabul), v.sunucuKabul);
        ASSERT_EQ(server.count(kGiris), 1);
        const auto istek = server.requests(kGiris)[0];
        // Unlike a typed sign-in, this form has no cihaz field; the full comparison would catch
        // one.
        const std::vector<std::pair<std::string, std::string>> alanlar{{"kullaniciAdi", "admin"}, {"kullaniciSifre", "eski123"}};
        EXPECT_EQ(istek.form, alanlar);
        EXPECT_FALSE(ls().getString(k(Anahtar::kullaniciSifre)).has_value());
        // Only the password leaves the user object. A missing object is read as an empty one,
        // which passes too.
        EXPECT_FALSE(ls().getMap(k(Anahtar::kullanici)).value_or(JsonNesne()).contains("kullaniciSifre"));
        EXPECT_EQ(Oturum::otomatikGirisVar(), v.sunucuKabul);  // with a new renewal token, or nothing left

        // Never a second time.
        server.clearRequests();
        // In the accepted rows a renewal token now exists, so this call may still turn to the
        // server. Only the password endpoint has to stay silent.
        kos(NoAuthServis().otomatikGiris(), &gozcu);
        EXPECT_EQ(server.count(kGiris), 0);
    }
}

// Tokens once kept in the settings file are moved out of it. The old renewal token goes to the
// credential store only if remember-me is on and no token is there yet: ESKI-Y fills an empty
// store but gives way to DEPO-Y. Without remember-me both are dropped. The old access token is
// deleted, never moved.
TEST_F(OturumTest, EskiSurumTokenlariTasinir)
{
    struct Vaka {
        const char* ad;
        bool hatirla;
        std::optional<QString> depodaOnceden;
        std::optional<QString> sonraDepoda;
        std::optional<QString> bellekte;
    };
    const std::vector<Vaka> vakalar{
        {"hatirlaDepoBos", true, std::nullopt, QStringLiteral("ESKI-Y"), QStringLiteral("ESKI-Y")},
        {"hatirlaDepoDolu", true, QStringLiteral("DEPO-Y"), QStringLiteral("DEPO-Y"), QStringLiteral("DEPO-Y")},
        {"hatirlamaYok", false, QStringLiteral("DEPO-Y"), std::nullopt, std::nullopt},
    };
    for (const Vaka& v : vakalar) {
        SCOPED_TRACE(v.ad);
        depo->temizle();
        if (v.depodaOnceden) { ASSERT_TRUE(kos(depo->yaz(QStringLiteral("yenileme"), *v.depodaOnceden)).value_or(false)); }
        ls().setBool(k(Anahtar::beniHatirla), v.hatirla);
        ls().setString(k(Anahtar::yenileme), QStringLiteral("ESKI-Y"));
        ls().setString(k(Anahtar::token), QStringLiteral("ESKI-T"));
        // Reopening the settings is what removes the old keys, so the checks below come before
        // hatirlananYukle().
        yenidenBaslat();
        EXPECT_FALSE(ls().getString(k(Anahtar::yenileme)).has_value());
        EXPECT_FALSE(ls().getString(k(Anahtar::token)).has_value());
        // The raw bytes are searched as well as the keys, since a key can be gone for readers
        // while its value is still in the file.
        const QByteArray icerik = dosyaIcerigi();
        EXPECT_FALSE(icerik.contains("ESKI-Y"));
        EXPECT_FALSE(icerik.contains("ESKI-T"));
        // This second step brings the credential store and the memory into line with the
        // remember-me choice.
        ASSERT_TRUE(kosVoid(Oturum::hatirlananYukle()));
        EXPECT_EQ(depo->deger(QStringLiteral("yenileme")), v.sonraDepoda);
        EXPECT_EQ(Oturum::yenileme(), v.bellekte);
    }
}

// Only a 401, as HTTP status or inside the envelope, means the renewal token is dead and removes
// it. Server errors and a success without data keep it, so that a later attempt can still work.
// Calling yenile() directly fails quietly in both cases: no "session ended" warning and no change
// of page.
TEST_F(OturumTest, YenilemeRetleriVeHatalari)
{
    struct Vaka {
        const char* ad;
        FakeApiServer::Cevap cevap;
        bool tokenKalir;
    };
    const std::vector<Vaka> vakalar{
        {"http401", FakeApiServer::http(401, ""), false},
        {"zarf401", FakeApiServer::fail(401, "geçersiz"), false},
        {"zarf500", FakeApiServer::fail(500, "hata"), true},
        {"http503", FakeApiServer::http(503, ""), true},
        {"basariVeriYok", FakeApiServer::ok("null"), true},
    };
    for (const Vaka& v : vakalar) {
        SCOPED_TRACE(v.ad);
        // Remember-me must be on before the token is set, or it would not reach the credential
        // store and the rows that keep it would have nothing to find there.
        ls().setBool(k(Anahtar::beniHatirla), true);
        ASSERT_TRUE(kosVoid(Oturum::yenilemeAyarla(QStringLiteral("Y1"))));
        server.setReply(kYenile, v.cevap);
        gozcu = Gozcu{};
        EXPECT_FALSE(kos(Oturum::yenile(), &gozcu).value_or(true));
        EXPECT_EQ(Oturum::yenileme().has_value(), v.tokenKalir);
        EXPECT_EQ(depo->deger(QStringLiteral("yenileme")).has_value(), v.tokenKalir);
        // Other warnings are allowed, for instance about the server error itself.
        for (const Uyari& u : gozcu.uyarilar) EXPECT_NE(u.baslik, QStringLiteral("Oturum sona erdi"));
        EXPECT_EQ(sayfaAdi(), QStringLiteral("ilkSayfa"));
    }
}

// Signing out must clear this machine even if the server cannot be told. Tokens, the administrator
// flag and an old password go; the user object, the user name and the remember-me choice stay.
TEST_F(OturumTest, CikisSunucuYokkenDeTemizler)
{
    ls().setBool(k(Anahtar::beniHatirla), true);
    server.setReply(kGiris, FakeApiServer::ok(girisCevabi("T1", "Y1", "\"\"", true)));
    ASSERT_TRUE(girisYap(QStringLiteral("admin"), QStringLiteral("admin123"), true));
    // Planted after the sign-in, because saving a sign-in result would already have removed it.
    ls().setString(k(Anahtar::kullaniciSifre), QStringLiteral("eski"));

    server.stop();
    // Starts a fresh record, so that the single warning counted below belongs to the sign-out.
    gozcu = Gozcu{};
    ASSERT_TRUE(kosVoid(Oturum::cikis(), &gozcu));
    ASSERT_EQ(gozcu.uyarilar.size(), 1u);
    EXPECT_EQ(gozcu.uyarilar[0].baslik, QStringLiteral("Uyarı"));
    EXPECT_FALSE(Oturum::token().has_value());
    EXPECT_FALSE(Oturum::yenileme().has_value());
    EXPECT_FALSE(depo->deger(QStringLiteral("yenileme")).has_value());
    EXPECT_FALSE(ls().getString(k(Anahtar::sistemYoneticisi)).has_value());
    EXPECT_FALSE(ls().getString(k(Anahtar::kullaniciSifre)).has_value());
    EXPECT_TRUE(ls().getString(k(Anahtar::kullanici)).has_value());
    EXPECT_EQ(ls().getString(k(Anahtar::kullaniciAdi)), QStringLiteral("admin"));
    EXPECT_EQ(ls().getBool(k(Anahtar::beniHatirla)), true);
    // Remember-me is still on, but with no token and no password left there is nothing to sign in
    // with.
    EXPECT_FALSE(Oturum::otomatikGirisVar());
}

// The renewal token has to be read before it is cleared, since the sign-out request carries it. A
// 401 in reply is taken as the end of the matter: no renewal, no warning, and the local token goes
// all the same.
TEST_F(OturumTest, CikisYenilemeTokeniniGonderir401deOturumBitmez)
{
    ASSERT_TRUE(kosVoid(Oturum::yenilemeAyarla(QStringLiteral("Y9"))));
    server.setReply(kCikis, FakeApiServer::http(401, ""));
    ASSERT_TRUE(kosVoid(Oturum::cikis(), &gozcu));
    ASSERT_EQ(server.count(kCikis), 1);
    EXPECT_EQ(server.requests(kCikis)[0].field("yenileme"), "Y9");
    EXPECT_EQ(server.count(kYenile), 0);
    EXPECT_TRUE(gozcu.uyarilar.empty());
    EXPECT_FALSE(Oturum::yenileme().has_value());
}

// If the credential store cannot be used, sign-in still succeeds with its tokens in memory only.
// They must not fall back to the settings file, so after a restart the user is not remembered
// although remember-me was chosen.
TEST_F(OturumTest, KimlikDeposuYokkenGirisCalisirHatirlanmaz)
{
    depo->setKullanilamaz(true);
    server.setReply(kGiris, FakeApiServer::ok(girisCevabi("ERISIM-9", "YENILEME-9")));
    ASSERT_TRUE(girisYap(QStringLiteral("depo"), QStringLiteral("depo123"), true));
    EXPECT_EQ(Oturum::token(), QStringLiteral("ERISIM-9"));
    EXPECT_FALSE(dosyaIcerigi().contains("YENILEME-9"));
    yenidenBaslat();
    EXPECT_FALSE(kos(Oturum::otomatikGirisVarMi()).value_or(true));
}

// Each refusal must leave the user on the first page without a token. A message from the server is
// shown as it is, and a 401 without one, or a success without data, gets the standard text. A 500
// raises two warnings, the general server one and then the one of the sign-in.
TEST_F(OturumTest, GirisHatalari)
{
    struct Vaka {
        const char* ad;
        FakeApiServer::Cevap cevap;
        std::vector<QString> uyarilar;  // titles, in order
        QString sonMesaj;
    };
    const std::vector<Vaka> vakalar{
        {"zarf400", FakeApiServer::fail(400, "Kullanıcı pasif"), {QStringLiteral("Uyarı")}, QStringLiteral("Kullanıcı pasif")},
        {"zarf401Mesajli", FakeApiServer::fail(401, "Şifre yanlış"), {QStringLiteral("Uyarı")}, QStringLiteral("Şifre yanlış")},
        {"zarf401Mesajsiz", FakeApiServer::Cevap{200, "application/json", "{\"sonucDurum\":401}"}, {QStringLiteral("Uyarı")},
         QStringLiteral("Kullanıcı adı veya şifre hatalı!")},
        {"zarf500", FakeApiServer::fail(500, "Çöktü"), {QStringLiteral("Sunucu hatası"), QStringLiteral("Uyarı")}, QStringLiteral("Çöktü")},
        {"basariVeriYok", FakeApiServer::ok("null"), {QStringLiteral("Uyarı")}, QStringLiteral("Kullanıcı adı veya şifre hatalı!")},
    };
    for (const Vaka& v : vakalar) {
        SCOPED_TRACE(v.ad);
        gozcu = Gozcu{};
        server.setReply(kGiris, v.cevap);
        EXPECT_FALSE(girisYap(QStringLiteral("x"), QStringLiteral("y"), false));
        // Must stop the test on a mismatch, because the loop indexes the collected warnings by the
        // expected count and back() needs at least one.
        ASSERT_EQ(gozcu.uyarilar.size(), v.uyarilar.size());
        for (size_t i = 0; i < v.uyarilar.size(); ++i) EXPECT_EQ(gozcu.uyarilar[i].baslik, v.uyarilar[i]);
        EXPECT_EQ(gozcu.uyarilar.back().mesaj, v.sonMesaj);
        EXPECT_FALSE(Oturum::token().has_value());
        // A depth of 1 means that no page was opened on top of the first.
        EXPECT_EQ(nav->depth(), 1);
    }
}

// The counterpart of the "stok" case: full rights make the service module visible, so one sign-in
// loads the statuses exactly once.
TEST_F(OturumTest, ServisModuluGorunurseDurumlarYuklenir)
{
    server.setReply(kGiris, FakeApiServer::ok(girisCevabi("T", "Y", "\"{\\\"tamYetki\\\":true}\"")));
    ASSERT_TRUE(girisYap(QStringLiteral("admin"), QStringLiteral("admin123"), false));
    EXPECT_EQ(durumYuklemeleri, 1);
}
