/*
 * Calls the dashboard service against the fake server and checks the request it sends and what it
 * makes of the replies. A usable summary comes back as a value, and anything else as an empty
 * optional, so callers need not tell the kinds of failure apart.
 */
#include "kit/ortam.h"

#include "library/json/json.h"
#include "library/servisler/dashboard/servis.dashboard.h"
#include "sampledata.h"

namespace {

using namespace testortam;

class DashboardServisi : public Ortam {};

TEST_F(DashboardServisi, BosFormGonderirYuklemeGostermez)
{
    server.setReply("/api/Dashboard/Ozet", FakeApiServer::ok(R"({"bugunSatis":1500,"bugunFaturaAdet":2})"));
    const auto ozet = calistir(DashboardServis().ozet());
    ASSERT_TRUE(ozet.has_value());
    EXPECT_EQ(ozet->bugunSatis, 1500.0);
    EXPECT_EQ(ozet->bugunFaturaAdet, 2);

    const auto istekler = server.requests("/api/Dashboard/Ozet");
    ASSERT_EQ(istekler.size(), 1u);
    EXPECT_EQ(istekler[0].method, "POST");
    // The request is a form post without fields: the body is empty, yet the content type still
    // names a form.
    EXPECT_TRUE(istekler[0].form.empty());
    EXPECT_TRUE(istekler[0].body.empty());
    EXPECT_NE(istekler[0].header("content-type").find("application/x-www-form-urlencoded"), std::string::npos);
    EXPECT_TRUE(gozcu.gorulenYuklemeler.isEmpty());
    // Counts requests to every path, so the call must not trigger any other request on the side.
    EXPECT_EQ(server.requests().size(), 1u);
}

TEST_F(DashboardServisi, KullanilamayanCevaplardaHicbirSey)
{
    // The failures come from different layers: an error status in the envelope, data of the wrong
    // shape, a record that cannot be read, and HTTP itself. All must end in the same empty result.
    const std::vector<std::pair<const char*, FakeApiServer::Cevap>> cevaplar = {
        {"hata durumu", FakeApiServer::fail(2, "Yetkiniz yok")},
        {"durum 1, veri yok", FakeApiServer::ok("null")},
        {"veri liste", FakeApiServer::ok("[]")},
        {"veri metin", FakeApiServer::ok(R"("özet")")},
        {"okunamayan özet", FakeApiServer::ok(R"({"bugunFaturaAdet":4.0})")},
        {"bozuk liste", FakeApiServer::ok(R"({"aylik":{}})")},
        {"HTTP hatası", FakeApiServer::http(502, "")},
        {"sunucu hatası", FakeApiServer::fail(500, "Veritabanı hatası")},
    };
    for (const auto& [ad, cevap] : cevaplar) {
        SCOPED_TRACE(ad);
        server.setReply("/api/Dashboard/Ozet", cevap);
        EXPECT_FALSE(calistir(DashboardServis().ozet()).has_value());
        EXPECT_EQ(nav->depth(), 1);  // any alert the request layer showed is closed
    }
}

// The standalone server's summary is one the app reads, with figures that add up.
TEST_F(DashboardServisi, OrnekSunucuOzetiOkunur)
{
    // Replaces the hand-written replies with the sample data, so a change there that the reader
    // refuses fails here.
    installSampleData(server);
    const auto ozet = calistir(DashboardServis().ozet());
    ASSERT_TRUE(ozet.has_value());
    EXPECT_GT(ozet->aySatis + ozet->ayAlis, 0.0);
    EXPECT_GE(ozet->bugunFaturaAdet, 1);
    EXPECT_EQ(ozet->aylik.size(), 12);
    EXPECT_EQ(ozet->gunluk.size(), 30);
    ASSERT_FALSE(ozet->kasalar.isEmpty());
    double toplam = 0;
    for (const EntKasaPay& k : ozet->kasalar) toplam += k.bakiye;
    // The balances are summed as doubles, so a difference of up to a hundredth is allowed.
    EXPECT_NEAR(toplam, ozet->kasaToplam, 0.01);
    // The first invoice is read next, so an empty list has to stop the test here.
    ASSERT_FALSE(ozet->sonFaturalar.isEmpty());
    EXPECT_FALSE(ozet->sonFaturalar[0].cari.isEmpty());
    EXPECT_GT(ozet->acikAlacak, 0.0);
}

}  // namespace
