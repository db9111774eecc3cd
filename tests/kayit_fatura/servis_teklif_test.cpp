/*
 * Checks the quote service and its report service against a fake server: the requests they send,
 * the values they return for good and unusable replies, the alerts a failed save shows, and the
 * records that printing and spreadsheet export hand to their hooks. Most tests set replies per
 * path, run a call, then look at the result, at the alerts gozcu recorded and at the requests the
 * server kept. The two hooks are static, hence shared by all tests, and the fixture clears them on
 * both sides of each one.
 */
#include "kit/ortam.h"

#include "library/servisler/teklif/servis.teklif.h"
#include "library/servisler/teklif/servis.teklif.rapor.h"

namespace {

using namespace testortam;

// The amounts agree with each other: 1500 + 300 = 1800, and 1800 x 32.85 = 59130. The customer id
// 7 is the id of kCari, and id 42 is the teklifId of the row in kDetaylar, so the three replies
// form one loadable document.
const std::string kTeklif =
    R"({"id":42,"musteriId":7,"musteriAdi":"Yıldız Gıda Ltd. Şti.","dovizTuru":2,"eklemeTarihi":"2024-07-01T10:15:30",)"
    R"("ekleyenKullaniciId":3,"teklifOlusturan":"Ayşe Demir","teklifTuru":1,"dovizKuru":32.85,"toplam":1500,)"
    R"("kdvToplam":300,"genelToplam":1800,"tlToplam":59130,"kdvAlanlariGozuksun":true,"fisOnayDurum":2,"fisAciklama":null})";
// A list with one row, whose total is 2 x 750 = 1500, the same as the quote's toplam.
const std::string kDetaylar =
    R"([{"id":5,"teklifId":42,"stokId":9,"siraNo":1,"stokAdi":"Endüstriyel Mikser 20L","stokMiktar":2,)"
    R"("stokBirimFiyat":750,"stokSatirToplam":1500,"stokBirimAdi":"Adet","stokMarka":"Karma"}])";
const std::string kCari = R"({"id":7,"cariKodu":"C-0007","unvan":"Yıldız Gıda Ltd. Şti.","dovizTuru":2})";

class TeklifServisi : public Ortam {
protected:
    // The program's registration sets the printing hook; these tests put in their own or none.
    void SetUp() override
    {
        Ortam::SetUp();
        TeklifServis::yazdirici() = nullptr;
        TeklifServis::excelAktarici() = nullptr;
    }
    // A hook left in place would outlive its test and be called by a later one that expects none,
    // so both are emptied before the base class takes its surroundings down.
    void TearDown() override
    {
        TeklifServis::yazdirici() = nullptr;
        TeklifServis::excelAktarici() = nullptr;
        Ortam::TearDown();
    }
    TeklifServis servis;
};

// Pins the path and form fields of each call. The search text holds &, + and a Turkish letter,
// which must be escaped in a form body to arrive unchanged, and the id -3 shows that a negative
// number is sent as it is.
TEST_F(TeklifServisi, IstekBicimleri)
{
    // Both results are dereferenced unchecked, which is fine for a constant known to be readable;
    // a change to kTeklif must keep it so.
    EntTeklif teklif = *EntTeklif::fromJson(*JsonBelge::parse(kTeklif));
    EntTeklifDetay d1;
    // Two rows with different fields set, so that both the order and the comma between them show
    // in the sent array.
    d1.stokAdi = QStringLiteral("Servis işçiliği");
    d1.stokMiktar = 1;
    EntTeklifDetay d2;
    d2.siraNo = 2;
    EntCari cari;
    cari.id = 7;
    cari.unvan = QStringLiteral("Yıldız Gıda Ltd. Şti.");

    // The calls capture the locals above by reference, while the expected texts are written out
    // when the table is built. The locals must therefore stay alive and unchanged until
    // istekSekilleri has gone through the table.
    const std::vector<IstekSatiri> durumlar = {
        {"/api/Teklif/TeklifListesi", [&] { calistir(servis.veriListesi(QStringLiteral("Yıldız & Co +"))); },
         {{"aranan", "Yıldız & Co +"}}, true},
        {"/api/Teklif/TeklifGetirId", [&] { calistir(servis.getirID(42)); }, {{"id", "42"}}, true},
        {"/api/Teklif/TeklifDetaylari", [&] { calistir(servis.detaylariGetir(-3)); }, {{"id", "-3"}}, true},
        {"/api/Teklif/TeklifLoglari", [&] { calistir(servis.loglariGetir(42)); }, {{"id", "42"}}, true},
        {"/api/Teklif/TeklifEkleGuncelle",
         [&] {
             QList<EntTeklifDetay> satirlar{d1, d2};
             calistir(servis.ekleGuncelle(teklif, satirlar, cari));
         },
         {{"teklif", teklif.toJson().yaz().toStdString()},
          {"detaylar", "[" + d1.toJson().yaz().toStdString() + "," + d2.toJson().yaz().toStdString() + "]"},
          {"musteri", cari.toJson().yaz().toStdString()}},
         true},
        {"/api/TeklifRapor/Ozet",
         [&] {
             // The report is asked for by day. The times sit close to midnight on purpose: 23:59
             // on 5 March must still give 2024-03-05, and one second past midnight on 9 January
             // must give 2025-01-09, with month and day padded to two digits.
             calistir(TeklifRaporServis().ozet(QDateTime(QDate(2024, 3, 5), QTime(23, 59)),
                                               QDateTime(QDate(2025, 1, 9), QTime(0, 0, 1))));
         },
         {{"bas", "2024-03-05"}, {"bit", "2025-01-09"}}, false},
    };
    istekSekilleri(durumlar);
    // The sent quote is the full writer output: the date keeps its form, amounts their ".0".
    EXPECT_NE(teklif.toJson().yaz().indexOf(R"("eklemeTarihi":"2024-07-01T10:15:30.000")"), -1);
    // indexOf gives -1 for text that is absent. The input says 1500 and the writer says 1500.0, so
    // comparing with kTeklif itself would fail.
    EXPECT_NE(teklif.toJson().yaz().indexOf(R"("toplam":1500.0)"), -1);
}

// The happy path of the five reads. The list reply holds the same quote twice and two entries are
// expected, so equal ids are not merged.
TEST_F(TeklifServisi, BasariliOkumalar)
{
    server.setReply("/api/Teklif/TeklifListesi", FakeApiServer::ok("[" + kTeklif + "," + kTeklif + "]"));
    server.setReply("/api/Teklif/TeklifGetirId", FakeApiServer::ok(kTeklif));
    server.setReply("/api/Teklif/TeklifDetaylari", FakeApiServer::ok(kDetaylar));
    server.setReply("/api/Teklif/TeklifLoglari",
                    FakeApiServer::ok(R"([{"id":1,"teklifId":42,"kullaniciId":3,"kullaniciAdi":"Ayşe Demir",)"
                                      R"("islem":"Oluşturuldu","aciklama":null,"tarih":"2024-07-01T10:15:30"}])"));
    server.setReply("/api/TeklifRapor/Ozet", FakeApiServer::ok(R"({"toplamAdet":3,"gruplar":[{"durum":"bekliyor","adet":3}]})"));

    const QList<EntTeklif> liste = calistir(servis.veriListesi(QString()));
    ASSERT_EQ(liste.size(), 2);
    EXPECT_EQ(liste[0].musteriAdi, QStringLiteral("Yıldız Gıda Ltd. Şti."));
    EXPECT_EQ(calistir(servis.getirID(42)).id, 42);
    const QList<EntTeklifDetay> detaylar = calistir(servis.detaylariGetir(42));
    ASSERT_EQ(detaylar.size(), 1);
    EXPECT_EQ(detaylar[0].stokMarka, QStringLiteral("Karma"));
    const QList<EntTeklifLog> loglar = calistir(servis.loglariGetir(42));
    ASSERT_EQ(loglar.size(), 1);
    // A log's date stays the text the server sent, unlike the quote's eklemeTarihi, which the
    // writer gives back with milliseconds.
    EXPECT_EQ(loglar[0].tarih, QStringLiteral("2024-07-01T10:15:30"));
    // Any dates will do here, as the reply is fixed in advance.
    const auto rapor = calistir(TeklifRaporServis().ozet(QDateTime::currentDateTime(), QDateTime::currentDateTime()));
    ASSERT_TRUE(rapor.has_value());
    EXPECT_EQ(rapor->toplamAdet, 3);
    // grup finds an entry by its durum text: "bekliyor" leads to the one with adet 3.
    EXPECT_EQ(rapor->grup(QStringLiteral("bekliyor")).adet, 3);
    // Covers all the reads above: none of them may raise an alert when it succeeds.
    EXPECT_TRUE(gozcu.uyarilar.empty());
}

// Every read operation against answers it cannot use: the neutral value, never a crash.
TEST_F(TeklifServisi, KullanilamayanCevaplardaNotrDeger)
{
    struct Durum {
        const char* ad;
        FakeApiServer::Cevap cevap;
        bool nesne;  // an object: what getirID and the report want, not the lists
    };
    // One reply serves all five endpoints, so a row must suit each of them. {"id":1} is no list
    // but is a readable quote and report, since missing fields are allowed. In the unreadable
    // object the text id spoils the quote and toplamAdet 1.5 spoils the report, so both fail on
    // the same reply.
    const std::vector<Durum> cevaplar = {
        {"hata durumu", FakeApiServer::fail(2, "Kayıt bulunamadı"), false},
        {"başarılı, veri yok", FakeApiServer::ok("null"), false},
        {"yanlış türde veri", FakeApiServer::ok(R"("metin")"), false},
        {"liste yerine nesne", FakeApiServer::ok(R"({"id":1})"), true},
        {"okunamayan kayıt", FakeApiServer::ok(R"([{"id":"42"}])"), false},
        {"okunamayan nesne", FakeApiServer::ok(R"({"id":"42","toplamAdet":1.5})"), false},
        {"HTTP hatası", FakeApiServer::http(502, ""), false},
    };
    for (const auto& [ad, cevap, nesne] : cevaplar) {
        // Names the row in a failure message; the expectations below are shared by all rows.
        SCOPED_TRACE(ad);
        for (const char* yol : {"/api/Teklif/TeklifListesi", "/api/Teklif/TeklifGetirId", "/api/Teklif/TeklifDetaylari",
                                "/api/Teklif/TeklifLoglari", "/api/TeklifRapor/Ozet"})
            server.setReply(yol, cevap);
        EXPECT_TRUE(calistir(servis.veriListesi(QStringLiteral("a"))).isEmpty());
        EXPECT_TRUE(calistir(servis.detaylariGetir(1)).isEmpty());
        EXPECT_TRUE(calistir(servis.loglariGetir(1)).isEmpty());
        // The report has no neutral record: an unusable reply gives an empty optional, which the
        // caller must check before use.
        EXPECT_EQ(calistir(TeklifRaporServis().ozet(QDateTime::currentDateTime(), QDateTime::currentDateTime()))
                      .has_value(),
                  nesne);
        const EntTeklif t = calistir(servis.getirID(1));
        if (nesne) {
            EXPECT_EQ(t.id, 1);
        } else {
            // The neutral quote is a whole record equal to bos(), recognised by its missing id.
            // Callers tell a failed load from a real quote by that.
            EXPECT_EQ(t, EntTeklif::bos());
            EXPECT_FALSE(t.id.has_value());
        }
    }
    // A report object with a bad list is no report.
    server.setReply("/api/TeklifRapor/Ozet", FakeApiServer::ok(R"({"aylik":{}})"));
    EXPECT_FALSE(calistir(TeklifRaporServis().ozet(QDateTime::currentDateTime(), QDateTime::currentDateTime())));
}

// The replies carry status 2 together with good data. The single quote and its rows are taken from
// the data all the same, while the list looks at the status and comes back empty. Giving the three
// reads one common check would change what two of them return.
TEST_F(TeklifServisi, GetirVeDetaylarDurumaBakmadanVeriyiOkur)
{
    server.setReply("/api/Teklif/TeklifGetirId", FakeApiServer::Cevap{200, "application/json", FakeApiServer::zarf(kTeklif, 2, "null")});
    server.setReply("/api/Teklif/TeklifDetaylari", FakeApiServer::Cevap{200, "application/json", FakeApiServer::zarf(kDetaylar, 2, "null")});
    server.setReply("/api/Teklif/TeklifListesi", FakeApiServer::Cevap{200, "application/json", FakeApiServer::zarf("[" + kTeklif + "]", 2, "null")});
    EXPECT_EQ(calistir(servis.getirID(42)).id, 42);
    EXPECT_EQ(calistir(servis.detaylariGetir(42)).size(), 1);
    EXPECT_TRUE(calistir(servis.veriListesi(QString())).isEmpty());
}

// The status alone decides the result of a save: {"ok":false} in a successful reply still counts
// as saved. For a failure the alerts are compared by text and order.
TEST_F(TeklifServisi, KayitHatasindaKendiUyarisiniGosterir)
{
    struct Durum {
        const char* ad;
        FakeApiServer::Cevap cevap;
        bool sonuc;
        std::vector<QString> uyarilar;  // in the order shown
    };
    // The service's own alert is a fixed sentence, followed by a space and the server's message if
    // there is one; a null message adds nothing. Status 500 brings two alerts: first the one from
    // the request wrapper, with the path and a warning that the save may have gone through, then
    // the service's own.
    const std::vector<Durum> durumlar = {
        {"başarı, veri kullanılmaz", FakeApiServer::ok(R"({"ok":false})"), true, {}},
        {"mesajlı hata", FakeApiServer::fail(2, "Müşteri pasif"), false, {"İşlem sırasında bir hata oluştu! Müşteri pasif"}},
        {"mesajsız hata", {200, "application/json", FakeApiServer::zarf("null", 2, "null")}, false,
         {"İşlem sırasında bir hata oluştu!"}},
        {"sunucu hatası: önce sarmalayıcının uyarısı", FakeApiServer::fail(500, "Veritabanı hatası"), false,
         {"Veritabanı hatası\n\n(İşlem: /Teklif/TeklifEkleGuncelle)\n\nİşlem sunucuya ulaşmış olabilir; tekrar kaydetmeden önce listeyi kontrol edin.",
          "İşlem sırasında bir hata oluştu! Veritabanı hatası"}},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        // The watcher collects across calls, so without this the alerts of one row would be
        // counted in the next.
        gozcu.sifirla();
        server.setReply("/api/Teklif/TeklifEkleGuncelle", d.cevap);
        const QList<EntTeklifDetay> satirlar;
        EXPECT_EQ(calistir(servis.ekleGuncelle(EntTeklif(), satirlar, EntCari())), d.sonuc);
        // Must stop the test on a mismatch, because the loop below indexes the recorded alerts by
        // the expected count.
        ASSERT_EQ(gozcu.uyarilar.size(), d.uyarilar.size());
        for (size_t i = 0; i < d.uyarilar.size(); ++i) EXPECT_EQ(gozcu.uyarilar[i].mesaj, d.uyarilar[i]);
        // Looks at the last alert because with status 500 the first one belongs to the wrapper,
        // not to the service.
        if (!d.uyarilar.empty()) { EXPECT_EQ(gozcu.uyarilar.back().baslik, QStringLiteral("Uyarı")); }
        // Alerts and overlays are gone once the call has returned; one route is left.
        EXPECT_EQ(nav->depth(), 1);
    }
    // The fields are sent in the order teklif, detaylar, musteri, so index 1 is the row list. An
    // empty list goes out as [] and is neither left out nor null.
    EXPECT_EQ(server.requests("/api/Teklif/TeklifEkleGuncelle")[0].form.at(1),
              (std::pair<std::string, std::string>("detaylar", "[]")));
}

// Keeps what a hook was given. The counter tells a hook that was never called from one called with
// empty records.
struct Yakalanan {
    int cagri = 0;
    EntTeklif teklif;
    QList<EntTeklifDetay> detaylar;
    EntCari cari;
    std::vector<bool> bayraklar;
};

// Printing loads the quote, its rows and its customer afresh before it hands them on. The second
// half lets the first load fail, which must end the whole run.
TEST_F(TeklifServisi, YazdirSunucudakiKaydiYukleyipDevreder)
{
    auto y = std::make_shared<Yakalanan>();
    // The hook co-owns the record through the captured pointer. It is a coroutine because of
    // co_return, yet it never suspends, so the captures are used while the call is still running.
    TeklifServis::yazdirici() = [y](EntTeklif t, QList<EntTeklifDetay> d, EntCari c, bool paylas, bool onizleme,
                                    bool pdf) -> QCoro::Task<void> {
        ++y->cagri;
        y->teklif = t;
        y->detaylar = d;
        y->cari = c;
        y->bayraklar = {paylas, onizleme, pdf};
        co_return;
    };
    server.setReply("/api/Teklif/TeklifGetirId", FakeApiServer::ok(kTeklif));
    server.setReply("/api/Teklif/TeklifDetaylari", FakeApiServer::ok(kDetaylar));
    server.setReply("/api/Cari/CariGetirID", FakeApiServer::ok(kCari));

    EntTeklif eski;  // the caller's copy: only its id counts
    eski.id = 42;
    eski.musteriAdi = QStringLiteral("eski ad");
    ASSERT_TRUE(kosVoid(servis.yazdir(eski, true, false), gozcu));
    ASSERT_EQ(y->cagri, 1);
    EXPECT_EQ(y->teklif.musteriAdi, QStringLiteral("Yıldız Gıda Ltd. Şti."));
    EXPECT_EQ(y->detaylar.size(), 1);
    EXPECT_EQ(y->cari.cariKodu, QStringLiteral("C-0007"));
    // In the order paylas, onizleme, pdf. The true given to yazdir arrives as onizleme, and the
    // other two are false.
    EXPECT_EQ(y->bayraklar, (std::vector<bool>{false, true, false}));
    const auto istekler = server.requests();
    // The order is forced by the data: the customer id 7 is known only from the loaded quote, as
    // the caller's copy has no musteriId set.
    ASSERT_EQ(istekler.size(), 3u);
    EXPECT_EQ(istekler[0].path, "/api/Teklif/TeklifGetirId");
    EXPECT_EQ(istekler[1].path, "/api/Teklif/TeklifDetaylari");
    EXPECT_EQ(istekler[1].field("id"), "42");
    EXPECT_EQ(istekler[2].path, "/api/Cari/CariGetirID");
    EXPECT_EQ(istekler[2].field("id"), "7");
    // One overlay for each of the three loads, counted as separate widgets.
    EXPECT_EQ(gozcu.gorulenYuklemeler.size(), 3);

    // The quote does not come back: no empty document, an alert instead, and nothing more asked.
    server.clearRequests();
    for (const char* yol : {"/api/Teklif/TeklifGetirId", "/api/Teklif/TeklifDetaylari", "/api/Cari/CariGetirID"})
        server.setReply(yol, FakeApiServer::fail(2, "yok"));
    gozcu.sifirla();
    // A quote without an id is still asked for, with id 0. The single alert shows that the refused
    // load raises none of its own.
    ASSERT_TRUE(kosVoid(servis.yazdir(EntTeklif::bos(), false, true), gozcu));
    // Still the count from the first half: the hook was not called again.
    EXPECT_EQ(y->cagri, 1);
    ASSERT_EQ(gozcu.uyarilar.size(), 1u);
    EXPECT_EQ(gozcu.uyarilar[0].mesaj, QStringLiteral("Teklif yüklenemedi; belge oluşturulmadı."));
    const auto bos = server.requests();
    ASSERT_EQ(bos.size(), 1u);
    EXPECT_EQ(bos[0].path, "/api/Teklif/TeklifGetirId");
    EXPECT_EQ(bos[0].field("id"), "0");
}

// Export goes through the same three loads as printing, but its hook takes the records without any
// flags. An unset hook is no error for either call.
TEST_F(TeklifServisi, ExcelAktarAyniKayitlarlaVeKancaYoksaSessizBiter)
{
    auto y = std::make_shared<Yakalanan>();
    server.setReply("/api/Teklif/TeklifGetirId", FakeApiServer::ok(kTeklif));
    server.setReply("/api/Teklif/TeklifDetaylari", FakeApiServer::ok(kDetaylar));
    server.setReply("/api/Cari/CariGetirID", FakeApiServer::ok(kCari));

    // No printing or spreadsheet layer yet: the loads run and nothing else happens.
    EntTeklif t;
    t.id = 42;
    ASSERT_TRUE(kosVoid(servis.yazdir(t, false, false), gozcu));
    ASSERT_TRUE(kosVoid(servis.excelAktar(t), gozcu));
    // Two calls with three loads each: the records are fetched even when no hook is there to take
    // them.
    EXPECT_EQ(server.requests().size(), 6u);

    TeklifServis::excelAktarici() = [y](EntTeklif t, QList<EntTeklifDetay> d, EntCari c) -> QCoro::Task<void> {
        ++y->cagri;
        y->teklif = t;
        y->detaylar = d;
        y->cari = c;
        co_return;
    };
    ASSERT_TRUE(kosVoid(servis.excelAktar(t), gozcu));
    // The export before the hook was set left no trace, so the count is 1 and not 2.
    ASSERT_EQ(y->cagri, 1);
    EXPECT_EQ(y->teklif.id, 42);
    EXPECT_EQ(y->detaylar.size(), 1);
    EXPECT_EQ(y->cari.id, 7);
}

}  // namespace
