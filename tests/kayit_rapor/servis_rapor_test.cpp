/*
 * Pins down how the two report services talk to the server: the path and fields each call sends,
 * what a good answer turns into, and which answers yield no result. A fake server supplies the
 * replies, so each test first sets the reply and then makes the call. Every operation returns an
 * optional, and the tests tell an empty report, which has a value, from an unusable answer, which
 * has none.
 */
#include "kit/ortam.h"

#include "library/servisler/rapor/servis.rapor.detay.h"
#include "library/servisler/rapor/servis.rapor.h"

namespace {

using namespace testortam;

// The two times lie at the edges of a day, 23:59 and one second past midnight. Only the date is
// sent, so a shift between time zones or a rounding would show up as a neighbouring day.
const QDateTime kBas(QDate(2024, 3, 5), QTime(23, 59));
const QDateTime kBit(QDate(2025, 1, 9), QTime(0, 0, 1));

// Both services are plain members, so each test gets new ones beside the fixture's server and
// warning watcher.
class RaporServisi : public Ortam {
protected:
    RaporServis rapor;
    RaporDetayServis detay;
};

TEST_F(RaporServisi, IstekBicimleri)
{
    // Each row holds the path, the call, the form fields expected and whether the call covers the
    // screen while it runs; only the summary does. The stock row passes a UTC time of 23:59:59 on
    // 31 December and still expects 2024-12-31, so the date is taken as it stands and not
    // converted to local time first.
    const std::vector<IstekSatiri> durumlar = {
        {"/api/Rapor/Ozet", [&] { calistir(rapor.ozet(kBas, kBit)); }, {{"bas", "2024-03-05"}, {"bit", "2025-01-09"}}, true},
        // The services neither check nor order the dates.
        {"/api/Rapor/Fatura", [&] { calistir(detay.fatura(kBit, kBas)); }, {{"bas", "2025-01-09"}, {"bit", "2024-03-05"}}, false},
        {"/api/Rapor/Cari", [&] { calistir(detay.cari(kBit)); }, {{"tarih", "2025-01-09"}}, false},
        {"/api/Rapor/Stok", [&] { calistir(detay.stok(QDateTime(QDate(2024, 12, 31), QTime(23, 59, 59), Qt::UTC))); },
         {{"tarih", "2024-12-31"}}, false},
        {"/api/HataKaydi/Listele", [&] { calistir(detay.hataKayitlari(7, true)); }, {{"gun", "7"}, {"tumFirmalar", "1"}}, false},
        {"/api/HataKaydi/Listele", [&] { calistir(detay.hataKayitlari(-1, false)); }, {{"gun", "-1"}, {"tumFirmalar", "0"}}, false},
    };
    istekSekilleri(durumlar);
}

TEST_F(RaporServisi, BasariliOkumalar)
{
    // The replies name only a few keys each; the rest are left out on purpose, to show that a
    // partial object is still read.
    server.setReply("/api/Rapor/Ozet", FakeApiServer::ok(R"({"bas":"2024-03-05","satisAdet":3,"topCari":[{"cari":"Ege Mermer"}]})"));
    server.setReply("/api/Rapor/Cari", FakeApiServer::ok(R"({"cariler":[{"cariId":12,"bakiye":-250.5},{"cariId":13}]})"));
    server.setReply("/api/Rapor/Stok", FakeApiServer::ok(R"({"stoklar":[{"stokAdi":"SSD 1 TB","miktar":3}],"kur":38.25})"));
    server.setReply("/api/Rapor/Fatura", FakeApiServer::ok(R"({"ozet":{"satisAdet":1},"satislar":[{"id":57}]})"));
    server.setReply("/api/HataKaydi/Listele", FakeApiServer::ok(R"({"kayitlar":[{"kod":"HK-1"}],"destek":true})"));

    const auto ozet = calistir(rapor.ozet(kBas, kBit));
    ASSERT_TRUE(ozet);
    EXPECT_EQ(ozet->satisAdet, 3);
    ASSERT_EQ(ozet->topCari.size(), 1);
    const auto cariler = calistir(detay.cari(kBas));
    ASSERT_TRUE(cariler);
    // The second account has an id and no balance, and must not be dropped for that.
    ASSERT_EQ(cariler->size(), 2);
    EXPECT_EQ((*cariler)[0].bakiye, -250.5);
    const auto stok = calistir(detay.stok(kBas));
    ASSERT_TRUE(stok);
    ASSERT_EQ(stok->stoklar.size(), 1);
    EXPECT_EQ(stok->kur, 38.25);
    const auto fatura = calistir(detay.fatura(kBas, kBit));
    ASSERT_TRUE(fatura);
    // The row has an id but no invoice number, so no() falls back to "#57". value(0) gives a
    // default row when the list is empty, so that case fails the comparison instead of reading out
    // of bounds.
    EXPECT_EQ(fatura->satislar.value(0).no(), QStringLiteral("#57"));
    const auto hatalar = calistir(detay.hataKayitlari(30, false));
    ASSERT_TRUE(hatalar);
    EXPECT_EQ(hatalar->kayitlar.size(), 1);
    EXPECT_TRUE(hatalar->destek);

    // Lists left out are empty, the rate is absent and "destek" counts only as JSON true.
    server.setReply("/api/Rapor/Cari", FakeApiServer::ok("{}"));
    // A null rate and a missing list are both accepted, unlike a rate sent as text, which makes
    // the whole stock answer unusable in the next test.
    server.setReply("/api/Rapor/Stok", FakeApiServer::ok(R"({"kur":null})"));
    server.setReply("/api/HataKaydi/Listele", FakeApiServer::ok(R"({"destek":"true"})"));
    const auto bosCari = calistir(detay.cari(kBas));
    ASSERT_TRUE(bosCari);
    EXPECT_TRUE(bosCari->isEmpty());
    const auto bosStok = calistir(detay.stok(kBas));
    ASSERT_TRUE(bosStok);
    EXPECT_TRUE(bosStok->stoklar.isEmpty());
    EXPECT_FALSE(bosStok->kur.has_value());
    const auto bosHata = calistir(detay.hataKayitlari(30, false));
    ASSERT_TRUE(bosHata);
    EXPECT_TRUE(bosHata->kayitlar.isEmpty());
    EXPECT_FALSE(bosHata->destek);
    // None of these thin answers counts as an error, so no warning may have been shown.
    EXPECT_TRUE(gozcu.uyarilar.empty());
}

// Every operation against answers it cannot use: none, never a partly read answer.
TEST_F(RaporServisi, KullanilamayanCevaplardaHicbirSey)
{
    // One row is one reply given to all five operations, with a flag for each that says whether it
    // still returns a value.
    struct Durum {
        const char* ad;
        FakeApiServer::Cevap cevap;
        bool ozet, cari, stok, fatura, hata;  // which operations still get an answer
    };
    // Where a row is about wrong types, a single document spoils a field for each operation. In
    // the unreadable fields row the stock list is a valid empty array, so the rate "38,25" as text
    // is enough to lose the stock report, and the text "5" in hareketAdet loses the accounts.
    const std::vector<Durum> durumlar = {
        {"hata durumu", FakeApiServer::fail(2, "Rapor alınamadı"), false, false, false, false, false},
        {"hata durumu, veri ile",
         FakeApiServer::Cevap{200, "application/json", R"({"sonucDurum":403,"sonuc":{"ozet":{},"cariler":[]},"sonucHata":"Yetkiniz yok"})"},
         false, false, false, false, false},
        {"başarılı, veri yok", FakeApiServer::ok("null"), false, false, false, false, false},
        // An object without the keys: defaults and empty lists, but the invoice report needs "ozet".
        {"\"ok\": false", FakeApiServer::ok(R"({"ok":false,"mesaj":"Dönem kapalı"})"), true, true, true, false, true},
        {"nesne yerine dizi", FakeApiServer::ok("[]"), false, false, false, false, false},
        {"nesne yerine metin", FakeApiServer::ok(R"("rapor")"), false, false, false, false, false},
        {"liste anahtarları dizi değil",
         FakeApiServer::ok(R"({"ozet":{},"topCari":{},"cariler":{},"stoklar":{},"satislar":{},"kayitlar":{}})"), false, false, false,
         false, false},
        {"okunamayan alanlar",
         FakeApiServer::ok(R"({"ozet":{"satisAdet":"1"},"satisAdet":3.5,"cariler":[{"hareketAdet":"5"}],)"
                           R"("stoklar":[],"kur":"38,25","kayitlar":[{"kullaniciId":"1"}]})"),
         false, false, false, false, false},
        {"HTTP hatası", FakeApiServer::http(503, ""), false, false, false, false, false},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        // All routes get the same reply before the first call, so no answer from the previous row
        // is left behind.
        for (const char* yol : {"/api/Rapor/Ozet", "/api/Rapor/Cari", "/api/Rapor/Stok", "/api/Rapor/Fatura", "/api/HataKaydi/Listele"})
            server.setReply(yol, d.cevap);
        // Only the presence of a value is compared here; the contents are covered by the test
        // above.
        EXPECT_EQ(calistir(rapor.ozet(kBas, kBit)).has_value(), d.ozet);
        EXPECT_EQ(calistir(detay.cari(kBas)).has_value(), d.cari);
        EXPECT_EQ(calistir(detay.stok(kBas)).has_value(), d.stok);
        EXPECT_EQ(calistir(detay.fatura(kBas, kBit)).has_value(), d.fatura);
        EXPECT_EQ(calistir(detay.hataKayitlari(1, true)).has_value(), d.hata);
    }
}

}  // namespace
