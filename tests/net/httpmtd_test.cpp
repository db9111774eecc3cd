// The request wrapper over real HTTP against the fake server: statuses, alerts, decoding,
// overlay handling, renewal and the session end.
#include "kit/ortam.h"
#include "library/istek/ag.yaniti.h"
#include "library/istek/sunucu.adresi.h"

#include <QCoro/QCoroTimer>

using namespace testortam;

namespace {

const std::string kYol = "/api/Test/Islem";
const QString kPath = QStringLiteral("/Test/Islem");

struct DurumVakasi {
    const char* ad;
    FakeApiServer::Cevap cevap;
    int durum;
    QString hata;         // expected sonucHata; "*" any non-empty text
    QString uyariBaslik;  // "" no alert
    QString uyariMesaj;   // "*" any text
};

FakeApiServer::Cevap ham(int status, std::string body, std::string type)
{
    return FakeApiServer::Cevap{status, std::move(type), std::move(body)};
}

std::vector<DurumVakasi> durumVakalari()
{
    const QString islem = QStringLiteral("\n(İşlem: /Test/Islem)");
    return {
        {"basari", FakeApiServer::ok("{\"a\":1}"), 1, {}, {}, {}},
        {"zarf401UyarisizYenilemesiz", FakeApiServer::fail(401, "Yetki süresi"), 401, "Yetki süresi", {}, {}},
        {"zarf400Mesajli", FakeApiServer::fail(400, "Stok kodu dolu"), 400, "Stok kodu dolu", "Uyarı", "Stok kodu dolu"},
        {"zarf400Mesajsiz", ham(200, "{\"sonucDurum\":400,\"sonuc\":null,\"sonucHata\":null}", "application/json"), 400, {},
         "Uyarı", "Geçersiz istek."},
        {"zarf403", ham(200, "{\"sonucDurum\":403}", "application/json"), 403, {}, "Yetkiniz yok",
         "Bu işlem için yetkiniz bulunmuyor."},
        {"zarf500", FakeApiServer::fail(500, "Veritabanı"), 500, "Veritabanı", "Sunucu hatası",
         QStringLiteral("Veritabanı\n\n(İşlem: /Test/Islem)")},
        {"zarf500Mesajsiz", ham(200, "{\"sonucDurum\":500}", "application/json"), 500, {}, "Sunucu hatası",
         QStringLiteral("Bilinmeyen hata\n\n(İşlem: /Test/Islem)")},
        {"zarfBaskaDurum", FakeApiServer::fail(7, "yedi"), 7, "yedi", {}, {}},
        {"kesirliDurumKirpilir", ham(200, "{\"sonucDurum\":1.9,\"sonuc\":2}", "application/json"), 1, {}, {}, {}},
        {"http400Mesajli", FakeApiServer::http(400, "{\"sonucHata\":\"Tarih eksik\"}"), 400, "Tarih eksik", "Uyarı", "Tarih eksik"},
        {"http400SayiMesaj", FakeApiServer::http(400, "{\"sonucHata\":12}"), 400, "12", "Uyarı", "12"},
        {"http400Bos", FakeApiServer::http(400, ""), 99, "HTTP 400", "Sunucu hatası", QStringLiteral("Sunucu HTTP 400 döndü.") + islem},
        {"http400BosMesaj", FakeApiServer::http(400, "{\"sonucHata\":\"\"}"), 99, "HTTP 400", "Sunucu hatası", "*"},
        {"http400NullMesaj", FakeApiServer::http(400, "{\"sonucHata\":null}"), 99, "HTTP 400", "Sunucu hatası", "*"},
        {"http400Liste", FakeApiServer::http(400, "[\"x\"]"), 99, "HTTP 400", "Sunucu hatası", "*"},
        {"http503", FakeApiServer::http(503, "bakım"), 99, "HTTP 503", "Sunucu hatası",
         "Sunucu şu an güncelleniyor olabilir. Birkaç saniye sonra tekrar deneyin."},
        {"http500", FakeApiServer::http(500, "<html>"), 99, "HTTP 500", "Sunucu hatası", QStringLiteral("Sunucu HTTP 500 döndü.") + islem},
        {"http404", FakeApiServer::http(404, ""), 99, "HTTP 404", "Sunucu hatası", QStringLiteral("Sunucu HTTP 404 döndü.") + islem},
        {"jsonListe", FakeApiServer::http(200, "[1,2]"), 99, "*", "Uyarı", "*"},
        {"yarimJson", FakeApiServer::http(200, "{\"sonucDurum\":1,\"sonuc\":[1,2"), 99, "*", "Uyarı", "*"},
        {"bosGovde", FakeApiServer::http(200, ""), 99, "*", "Uyarı", "*"},
        {"durumYok", FakeApiServer::http(200, "{\"sonuc\":1}"), 99, "*", "Uyarı", "*"},
        {"durumMetin", FakeApiServer::http(200, "{\"sonucDurum\":\"1\"}"), 99, "*", "Uyarı", "*"},
        {"mesajMetinDegil", FakeApiServer::http(200, "{\"sonucDurum\":400,\"sonucHata\":{\"a\":1}}"), 99, "*", "Uyarı", "*"},
        {"cokDerin", FakeApiServer::http(200, "{\"sonucDurum\":1,\"sonuc\":" + std::string(100000, '[') + std::string(100000, ']') + "}"),
         99, "*", "Uyarı", "*"},
        {"utf8Gecersiz", ham(200, "{\"sonucDurum\":1,\"sonuc\":\"\xC3\x28\"}", "application/json; charset=utf-8"), 99, "*", "Uyarı", "*"},
        {"utf8YarimSonda", ham(200, "{\"sonucDurum\":1} \xE2\x82", "application/json"), 99, "*", "Uyarı", "*"},
        {"asciiDisi", ham(200, "{\"sonucDurum\":1,\"sonuc\":\"\xC7\"}", "application/json; charset=us-ascii"), 99, "*", "Uyarı", "*"},
    };
}

}  // namespace

class HttpMtd : public Ortam {};

TEST_F(HttpMtd, DurumlarUyarilarVeMesajlar)
{
    for (const DurumVakasi& v : durumVakalari()) {
        SCOPED_TRACE(v.ad);
        server.clearRequests();
        server.setReply(kYol, v.cevap);
        gozcu = Gozcu{};
        const HttpSonuc s = cagir(kPath, FormAlanlari());
        EXPECT_EQ(s.sonucDurum, v.durum);
        if (v.hata == QLatin1String("*")) {
            EXPECT_TRUE(s.sonucHata && !s.sonucHata->isEmpty());
        } else if (v.hata.isEmpty()) {
            EXPECT_FALSE(s.sonucHata.has_value()) << s.sonucHata.value_or(QString()).toStdString();
        } else {
            EXPECT_EQ(s.sonucHata.value_or(QString()), v.hata);
        }
        if (v.uyariBaslik.isEmpty()) {
            EXPECT_TRUE(gozcu.uyarilar.empty());
        } else {
            ASSERT_EQ(gozcu.uyarilar.size(), 1u);
            EXPECT_EQ(gozcu.uyarilar[0].baslik, v.uyariBaslik);
            if (v.uyariMesaj == QLatin1String("*")) {
                EXPECT_FALSE(gozcu.uyarilar[0].mesaj.isEmpty());
            } else {
                EXPECT_EQ(gozcu.uyarilar[0].mesaj, v.uyariMesaj);
            }
            // A failure of ours shows the same text it returns.
            if (v.durum == 99 && v.uyariBaslik == QLatin1String("Uyarı")) { EXPECT_EQ(gozcu.uyarilar[0].mesaj, s.sonucHata.value_or(QString())); }
        }
        // The same answer to a background call: the same envelope, nothing raised.
        gozcu = Gozcu{};
        const HttpSonuc arka = cagir(kPath, FormAlanlari(), IstekSecenekleri::sessiz());
        EXPECT_EQ(arka.sonucDurum, s.sonucDurum);
        EXPECT_EQ(arka.sonucHata, s.sonucHata);
        EXPECT_TRUE(gozcu.uyarilar.empty());
        EXPECT_EQ(server.count("/api/noauth/tokenyenile"), 0);
        EXPECT_EQ(nav->depth(), 1);
    }
}

TEST_F(HttpMtd, KarakterKumeleriOkunur)
{
    struct Vaka {
        const char* ad;
        std::string type;
        std::string govde;
        QString beklenen;
    };
    const std::string tr = "\"\xC3\x87\x61\xC4\x9F\x72\xC4\xB1 \xC5\x9E\xC3\xBCkr\xC3\xBC\"";  // "Çağrı Şükrü" in UTF-8
    const std::vector<Vaka> vakalar{
        {"jsonCharsetsiz", "application/json", "{\"sonucDurum\":1,\"sonuc\":" + tr + "}", QStringLiteral("Çağrı Şükrü")},
        {"utf8Adli", "application/json; charset=UTF-8", "{\"sonucDurum\":1,\"sonuc\":" + tr + "}", QStringLiteral("Çağrı Şükrü")},
        {"tirnakliCharset", "application/json; charset=\"utf-8\"", "{\"sonucDurum\":1,\"sonuc\":" + tr + "}", QStringLiteral("Çağrı Şükrü")},
        {"latin1Adli", "application/json; charset=iso-8859-1", "{\"sonucDurum\":1,\"sonuc\":\"\xC7\x61\xFD\"}", QStringLiteral("Ça\u00FD")},
        {"metinCharsetsizLatin1", "text/plain", "{\"sonucDurum\":1,\"sonuc\":\"\xC7\"}", QStringLiteral("Ç")},
        {"bilinmeyenCharsetLatin1", "application/json; charset=windows-1254", "{\"sonucDurum\":1,\"sonuc\":\"\xC7\"}", QStringLiteral("Ç")},
    };
    for (const Vaka& v : vakalar) {
        SCOPED_TRACE(v.ad);
        server.setReply(kYol, FakeApiServer::Cevap{200, v.type, v.govde});
        gozcu = Gozcu{};
        const HttpSonuc s = cagir(kPath);
        ASSERT_EQ(s.sonucDurum, 1) << s.sonucHata.value_or(QString()).toStdString();
        ASSERT_TRUE(s.sonuc.has_value());
        EXPECT_EQ(s.sonuc->toString().value_or(QString()), v.beklenen);
        EXPECT_TRUE(gozcu.uyarilar.empty());
    }
}

TEST_F(HttpMtd, BasliklarVeFormAlanlariSirasiylaVeKodlanarakGider)
{
    server.setReply(kYol, FakeApiServer::ok("true"));
    kosVoid(Oturum::kaydet(*JsonBelge::parse("{\"token\":\"erisim-1\"}")));
    FormAlanlari form;
    form.ekle(QStringLiteral("z"), QStringLiteral("1+1=2 & 3"))
        .ekle(QStringLiteral("aranan"), QStringLiteral("Çağrı %20 şirket"))
        .ekle(QStringLiteral("a b"), QString())
        .ekle(QStringLiteral("data"), QStringLiteral("{\"ad\":\"x\"}"));
    const HttpSonuc s = cagir(kPath, form);
    ASSERT_EQ(s.sonucDurum, 1);
    const auto istekler = server.requests(kYol);
    ASSERT_EQ(istekler.size(), 1u);
    const auto& i = istekler[0];
    EXPECT_EQ(i.method, "POST");
    EXPECT_EQ(i.header("authorization"), "Bearer erisim-1");
    EXPECT_EQ(i.header("access-control-allow-origin"), "*");
    EXPECT_EQ(i.header("accept"), "*/*");
    const std::vector<std::pair<std::string, std::string>> beklenen{
        {"z", "1+1=2 & 3"}, {"aranan", "Çağrı %20 şirket"}, {"a b", ""}, {"data", "{\"ad\":\"x\"}"}};
    EXPECT_EQ(i.form, beklenen);
    EXPECT_EQ(i.body.find('+'), std::string::npos) << "a '+' would reach the server as a space";

    // No body at all, and no token yet: "Bearer " alone.
    Oturum::bellegiSifirla();
    server.clearRequests();
    cagir(kPath);
    const auto bos = server.requests(kYol);
    ASSERT_EQ(bos.size(), 1u);
    EXPECT_TRUE(bos[0].body.empty());
    EXPECT_TRUE(bos[0].form.empty());
    // HTTP drops the trailing blank of a header value on the way, so the server reads "Bearer".
    EXPECT_EQ(bos[0].header("authorization"), "Bearer");
    const auto basliklar = HttpIslemler::getHeaders();
    ASSERT_FALSE(basliklar.isEmpty());
    EXPECT_EQ(basliklar[0].first, QByteArray("Authorization"));
    EXPECT_EQ(basliklar[0].second, QByteArray("Bearer "));
}

TEST_F(HttpMtd, UlasilamayanSunucuUyariSonraOverlayKapanir)
{
    FakeApiServer kapali;
    ASSERT_TRUE(kapali.start());
    const QString adres = kapali.url();
    kapali.stop();
    SunucuAdresi::tekAdresAyarla(adres);

    // While the alert is up the overlay is still under it.
    bool uyaridaOverlayVar = false;
    gozcu.bas = false;
    auto sonuc = std::make_shared<std::optional<HttpSonuc>>();
    auto sar = [](std::shared_ptr<std::optional<HttpSonuc>> s) -> QCoro::Task<void> {
        *s = co_await HttpIslemler::instance().httpMtd(QStringLiteral("/Test/Islem"), FormAlanlari(), IstekSecenekleri::ortulu());
    };
    auto t = sar(sonuc);
    ASSERT_TRUE(bekle([&] { return uyariMi(nav->top()); }, &gozcu));
    for (QWidget* r : nav->routes()) uyaridaOverlayVar |= yukleniyorMu(r);
    EXPECT_TRUE(uyaridaOverlayVar);
    Gozcu::tamamaBas(nav->top());
    ASSERT_TRUE(bekle([&] { return sonuc->has_value(); }, &gozcu));

    EXPECT_EQ((*sonuc)->sonucDurum, 99);
    ASSERT_EQ(gozcu.uyarilar.size(), 1u);
    EXPECT_EQ(gozcu.uyarilar[0].baslik, QStringLiteral("Uyarı"));
    EXPECT_FALSE(gozcu.uyarilar[0].mesaj.isEmpty());
    EXPECT_EQ(gozcu.uyarilar[0].mesaj, (*sonuc)->sonucHata.value_or(QString()));
    EXPECT_EQ(gozcu.gorulenYuklemeler.size(), 1);
    EXPECT_EQ(nav->depth(), 1);
    EXPECT_EQ(sayfaAdi(), QStringLiteral("ilkSayfa"));
}

TEST_F(HttpMtd, AdresKurulamazsaUyariVe99)
{
    JsonNesne ayarlar;
    ayarlar.insert("SERVIS_ADRESLERI", JsonDeger(QStringLiteral("liste değil")));
    LocalStorage::instance().setMap(QStringLiteral("ayarlar"), ayarlar);
    const HttpSonuc s = cagir(kPath);
    EXPECT_EQ(s.sonucDurum, 99);
    ASSERT_EQ(gozcu.uyarilar.size(), 1u);
    EXPECT_EQ(gozcu.uyarilar[0].baslik, QStringLiteral("Uyarı"));
    EXPECT_EQ(gozcu.uyarilar[0].mesaj, s.sonucHata.value_or(QString()));
}

// The network layer is a module opened at the first request: without it a call fails as one that
// never left, naming the file it looked for, and the server gets nothing; with it back the next
// call goes through.
TEST_F(HttpMtd, AgModuluYoksaUyariVe99SonraYineGider)
{
    server.setReply(kYol, FakeApiServer::ok("{\"a\":1}"));
    ASSERT_EQ(cagir(kPath).sonucDurum, 1);  // the module and the manager are made
    const int gelen = int(server.requests().size());
    agModulAyarla(QStringLiteral("/yok/velor_ag.so"));
    const HttpSonuc s = cagir(kPath);
    agModulAyarla(QString());
    EXPECT_EQ(s.sonucDurum, 99);
    EXPECT_FALSE(s.ulasmisOlabilir);
    EXPECT_TRUE(s.sonucHata.value_or(QString()).contains(QStringLiteral("/yok/velor_ag.so")));
    ASSERT_EQ(gozcu.uyarilar.size(), 1u);
    EXPECT_EQ(gozcu.uyarilar[0].baslik, QStringLiteral("Uyarı"));
    EXPECT_EQ(int(server.requests().size()), gelen);
    EXPECT_EQ(cagir(kPath).sonucDurum, 1);
    EXPECT_EQ(int(server.requests().size()), gelen + 1);
}

TEST_F(HttpMtd, Yenileme401SonraBasari)
{
    kosVoid(Oturum::kaydet(*JsonBelge::parse("{\"token\":\"eski\",\"yenileme\":\"Y1\"}")));
    std::vector<FakeApiServer::Cevap> sira{FakeApiServer::http(401, ""), FakeApiServer::ok("{\"n\":5}")};
    server.setReplies(kYol, sira);
    server.setReply("/api/noauth/tokenyenile", FakeApiServer::ok("{\"token\":\"yeni\",\"yenileme\":\"Y2\"}"));

    const HttpSonuc s = cagir(kPath, FormAlanlari().ekle(QStringLiteral("a"), QStringLiteral("1")), IstekSecenekleri::ortulu());
    ASSERT_EQ(s.sonucDurum, 1);
    EXPECT_EQ(s.veri()["n"].toInt(), 5);
    ASSERT_EQ(server.count("/api/noauth/tokenyenile"), 1);
    EXPECT_EQ(server.requests("/api/noauth/tokenyenile")[0].field("yenileme"), "Y1");
    const auto istekler = server.requests(kYol);
    ASSERT_EQ(istekler.size(), 2u);
    EXPECT_EQ(istekler[0].header("authorization"), "Bearer eski");
    EXPECT_EQ(istekler[1].header("authorization"), "Bearer yeni");
    EXPECT_EQ(istekler[1].field("a"), "1");
    EXPECT_EQ(Oturum::yenileme().value_or(QString()), QStringLiteral("Y2"));
    EXPECT_TRUE(gozcu.uyarilar.empty());
    EXPECT_EQ(gozcu.gorulenYuklemeler.size(), 1);
    EXPECT_EQ(gozcu.enFazlaYukleme, 1);
    EXPECT_EQ(nav->depth(), 1);
}

TEST_F(HttpMtd, TekrarYine401IkinciYenilemeYokOturumBiter)
{
    kosVoid(Oturum::kaydet(*JsonBelge::parse("{\"token\":\"eski\",\"yenileme\":\"Y1\"}")));
    server.setReply(kYol, FakeApiServer::http(401, ""));
    server.setReply("/api/noauth/tokenyenile", FakeApiServer::ok("{\"token\":\"yeni\"}"));

    const HttpSonuc s = cagir(kPath, std::nullopt, IstekSecenekleri::ortulu());
    EXPECT_EQ(s.sonucDurum, 401);
    EXPECT_EQ(s.sonucHata.value_or(QString()), QStringLiteral("Oturum süresi doldu."));
    EXPECT_EQ(server.count("/api/noauth/tokenyenile"), 1);
    EXPECT_EQ(server.count(kYol), 2);
    ASSERT_EQ(gozcu.uyarilar.size(), 1u);
    EXPECT_EQ(gozcu.uyarilar[0].baslik, QStringLiteral("Oturum sona erdi"));
    EXPECT_EQ(gozcu.uyarilar[0].mesaj, QStringLiteral("Güvenliğiniz için oturumunuz kapandı. Lütfen tekrar giriş yapın."));
    EXPECT_EQ(nav->depth(), 1);
    EXPECT_EQ(sayfaAdi(), QStringLiteral("girisSayfasi"));
    EXPECT_FALSE(HttpIslemler::instance().oturumBittiAcik());
}

TEST_F(HttpMtd, UcIstekAyniAnda401TekYenilemeTekUyariTekGiris)
{
    for (const bool yenilemeBasarili : {false, true}) {
        SCOPED_TRACE(yenilemeBasarili ? "renewal succeeds" : "renewal refused");
        server.clearRequests();
        gozcu = Gozcu{};
        nav->pushAndRemoveAll(new QWidget);
        kosVoid(Oturum::kaydet(*JsonBelge::parse("{\"token\":\"eski\",\"yenileme\":\"Y1\"}")));
        if (yenilemeBasarili) {
            server.setHandler(kYol, [](const FakeApiServer::Istek& i) {
                return i.header("authorization") == "Bearer yeni" ? FakeApiServer::ok("1") : FakeApiServer::http(401, "");
            });
        } else {
            server.setReply(kYol, FakeApiServer::http(401, ""));
        }
        FakeApiServer::Cevap yenileme = yenilemeBasarili ? FakeApiServer::ok("{\"token\":\"yeni\"}") : FakeApiServer::http(401, "");
        yenileme.delayMs = 300;
        server.setReply("/api/noauth/tokenyenile", yenileme);

        auto sonuclar = std::make_shared<std::vector<HttpSonuc>>();
        auto sar = [](std::shared_ptr<std::vector<HttpSonuc>> s, bool overlay) -> QCoro::Task<void> {
            s->push_back(co_await HttpIslemler::instance().httpMtd(QStringLiteral("/Test/Islem"), FormAlanlari(), IstekSecenekleri::ortulu(overlay)));
        };
        auto a = sar(sonuclar, true);
        auto b = sar(sonuclar, false);
        auto c = sar(sonuclar, true);
        ASSERT_TRUE(bekle([&] { return sonuclar->size() == 3; }, &gozcu, 15000));

        EXPECT_EQ(server.count("/api/noauth/tokenyenile"), 1);
        for (const HttpSonuc& s : *sonuclar) EXPECT_EQ(s.sonucDurum, yenilemeBasarili ? 1 : 401);
        if (yenilemeBasarili) {
            EXPECT_EQ(server.count(kYol), 6);  // each repeats itself once
            EXPECT_TRUE(gozcu.uyarilar.empty());
            EXPECT_EQ(nav->depth(), 1);
            EXPECT_NE(sayfaAdi(), QStringLiteral("girisSayfasi"));
        } else {
            EXPECT_EQ(server.count(kYol), 3);
            ASSERT_EQ(gozcu.uyarilar.size(), 1u);
            EXPECT_EQ(gozcu.uyarilar[0].baslik, QStringLiteral("Oturum sona erdi"));
            EXPECT_EQ(nav->depth(), 1);
            EXPECT_EQ(sayfaAdi(), QStringLiteral("girisSayfasi"));
            // A refused renewal forgets the token: no automatic sign-in with it any more.
            EXPECT_FALSE(Oturum::yenileme().has_value());
        }
        EXPECT_FALSE(HttpIslemler::instance().oturumBittiAcik());
    }
}

TEST_F(HttpMtd, YenilemeIstegi401deHemenDoner)
{
    server.setReply(kYol, FakeApiServer::http(401, ""));
    kosVoid(Oturum::kaydet(*JsonBelge::parse("{\"token\":\"t\",\"yenileme\":\"Y1\"}")));
    auto s = kos(HttpIslemler::instance().httpMtd(kPath, FormAlanlari(), IstekSecenekleri::yenileme()), &gozcu);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->sonucDurum, 401);
    EXPECT_EQ(s->sonucHata.value_or(QString()), QStringLiteral("Oturum süresi doldu."));
    EXPECT_EQ(server.count("/api/noauth/tokenyenile"), 0);
    EXPECT_TRUE(gozcu.uyarilar.empty());
    EXPECT_EQ(sayfaAdi(), QStringLiteral("ilkSayfa"));
}

// Two calls with the overlay at once: the one that ends first must not close the other's
// alert (or overlay) that happens to be on top.
TEST_F(HttpMtd, HerCagriKendiOverlayiniKapatir)
{
    FakeApiServer::Cevap yavas = FakeApiServer::ok("1");
    yavas.delayMs = 400;
    server.setReply("/api/Test/Yavas", yavas);
    server.setReply("/api/Test/Hizli", FakeApiServer::fail(400, "Hızlı ret"));

    auto bitenler = std::make_shared<QStringList>();
    auto sar = [](std::shared_ptr<QStringList> b, QString yol) -> QCoro::Task<void> {
        co_await HttpIslemler::instance().httpMtd(yol, FormAlanlari(), IstekSecenekleri::ortulu());
        b->append(yol);
    };
    gozcu.bas = false;
    auto a = sar(bitenler, QStringLiteral("/Test/Yavas"));
    auto b = sar(bitenler, QStringLiteral("/Test/Hizli"));
    ASSERT_TRUE(bekle([&] { return bitenler->contains(QStringLiteral("/Test/Yavas")); }, &gozcu));

    // The slow call is done; the fast call's alert is still waiting for the user.
    ASSERT_TRUE(uyariMi(nav->top()));
    EXPECT_EQ(uyariOku(nav->top()).mesaj, QStringLiteral("Hızlı ret"));
    int overlay = 0;
    for (QWidget* r : nav->routes()) overlay += yukleniyorMu(r) ? 1 : 0;
    EXPECT_EQ(overlay, 1);

    Gozcu::tamamaBas(nav->top());
    ASSERT_TRUE(bekle([&] { return bitenler->size() == 2; }, &gozcu));
    EXPECT_EQ(nav->depth(), 1);
    EXPECT_EQ(sayfaAdi(), QStringLiteral("ilkSayfa"));
}

TEST_F(HttpMtd, YuzMegabaytlikYanitCokmez)
{
    const std::string icerik(100u << 20, 'a');
    // 100 MB through the checks takes a while in the sanitizer build on a loaded machine.
    constexpr int sinir = 240000;
    server.setReply(kYol, FakeApiServer::ok("\"" + icerik + "\""));
    std::optional<HttpSonuc> s = kos(HttpIslemler::instance().httpMtd(kPath), &gozcu, sinir);
    ASSERT_TRUE(s.has_value()) << "the call did not complete";
    ASSERT_EQ(s->sonucDurum, 1);
    ASSERT_TRUE(s->sonuc && s->sonuc->metinGorunumu());
    EXPECT_EQ(s->sonuc->metinGorunumu()->size(), icerik.size());
    s.reset();

    // The same size cut short: a failure, not a crash.
    server.setReply(kYol, FakeApiServer::http(200, "{\"sonucDurum\":1,\"sonuc\":\"" + icerik));
    gozcu = Gozcu{};
    s = kos(HttpIslemler::instance().httpMtd(kPath), &gozcu, sinir);
    ASSERT_TRUE(s.has_value()) << "the call did not complete";
    EXPECT_EQ(s->sonucDurum, 99);
    EXPECT_EQ(gozcu.uyarilar.size(), 1u);
}
