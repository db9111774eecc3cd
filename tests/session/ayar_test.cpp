// Company settings copy: reading the server's list, copying it into the local store without
// touching the keys the app keeps for itself, and saving.
#include "kit/ortam.h"

#include "library/servisler/ayar/servis.ayar.h"

using namespace testortam;

namespace {
// The fake server's replies are set, and its requests counted, under these paths.
const std::string kGetir = "/api/Ayar/AyarlariGetir";
const std::string kKaydet = "/api/Ayar/AyarlariKaydet";
}  // namespace

// Adds nothing to the shared fixture; it only gives these tests their suite name.
class AyarTest : public Ortam {};

TEST_F(AyarTest, SunucudanGetir)
{
    // Each case pairs a server reply with the settings expected from it.
    struct Vaka {
        const char* ad;
        FakeApiServer::Cevap cevap;
        AyarServis::Ayarlar beklenen;
    };
    // A null value becomes an empty text, and an entry with an empty or missing key, or one that
    // is no object, is skipped. When a key repeats, the last one wins, and the number 2 becomes
    // the text "2". A reply that is no list, or a failed one, gives no settings.
    const std::vector<Vaka> vakalar{
        {"nullDegerBosAnahtar", FakeApiServer::ok("[{\"anahtar\":\"firmaUnvan\",\"deger\":null},{\"anahtar\":\"\",\"deger\":\"x\"}]"),
         {{QStringLiteral("firmaUnvan"), QString()}}},
        {"sonrakiKazanirSayiMetinOlur",
         FakeApiServer::ok("[{\"anahtar\":\"a\",\"deger\":\"1\"},{\"anahtar\":\"a\",\"deger\":2},{\"deger\":\"x\"},5]"),
         {{QStringLiteral("a"), QStringLiteral("2")}}},
        {"listeDegil", FakeApiServer::ok("{\"a\":1}"), {}},
        {"basarisiz", FakeApiServer::fail(500, "x"), {}},
    };
    for (const Vaka& v : vakalar) {
        SCOPED_TRACE(v.ad);
        server.setReply(kGetir, v.cevap);
        // Clears the earlier cases' requests, so the count of one below belongs to this case
        // alone.
        server.clearRequests();
        gozcu = Gozcu{};
        // The fallback is a value no case expects; an empty one would let a task without a result
        // pass where empty settings are expected.
        EXPECT_EQ(kos(AyarServis().sunucudanGetir(), &gozcu).value_or(AyarServis::Ayarlar{{"?", "?"}}), v.beklenen);
        ASSERT_EQ(server.count(kGetir), 1);
        EXPECT_TRUE(server.requests(kGetir)[0].body.empty());
        EXPECT_EQ(gozcu.gorulenYuklemeler.size(), 0);
    }
}

TEST_F(AyarTest, SenkronizeUygulamaninAnahtarlarinaDokunmaz)
{
    LocalStorage& ls = LocalStorage::instance();
    // Taken before the sync to compare with afterwards. The key must exist by then, since an empty
    // optional equals no text, not even an empty one.
    const QString ayarlar = ls.getString(QStringLiteral("ayarlar")).value_or(QString());
    ls.setString(QStringLiteral("sonUsdKur"), QStringLiteral("32.5"));
    ls.setString(QStringLiteral("firmaVkn"), QStringLiteral("eski"));
    ls.setString(QStringLiteral("silinmeyen"), QStringLiteral("kalır"));
    // Of these six keys only firmaVkn and yeniAnahtar may reach the store. The other four belong
    // to the app, and their values differ from the local ones so that an overwrite would show.
    server.setReply(kGetir, FakeApiServer::ok(
        "[{\"anahtar\":\"firmaVkn\",\"deger\":\"123\"},{\"anahtar\":\"ayarlar\",\"deger\":\"{}\"},"
        "{\"anahtar\":\"sonUsdKur\",\"deger\":\"1\"},{\"anahtar\":\"token\",\"deger\":\"t\"},"
        "{\"anahtar\":\"beniHatirla\",\"deger\":\"yes\"},{\"anahtar\":\"yeniAnahtar\",\"deger\":\"v\"}]"));
    ASSERT_TRUE(kosVoid(AyarServis().senkronize()));
    EXPECT_EQ(ls.getString(QStringLiteral("firmaVkn")), QStringLiteral("123"));
    EXPECT_EQ(ls.getString(QStringLiteral("yeniAnahtar")), QStringLiteral("v"));
    // The sync merges: a local key the server does not list stays.
    EXPECT_EQ(ls.getString(QStringLiteral("silinmeyen")), QStringLiteral("kalır"));
    EXPECT_EQ(ls.getString(QStringLiteral("ayarlar")), ayarlar);
    EXPECT_EQ(ls.getString(QStringLiteral("sonUsdKur")), QStringLiteral("32.5"));
    // Protected keys that were absent are not created either.
    EXPECT_FALSE(ls.getString(QStringLiteral("token")).has_value());
    EXPECT_FALSE(ls.getString(QStringLiteral("beniHatirla")).has_value());

    // A failed read keeps the copy as it was.
    server.setReply(kGetir, FakeApiServer::http(503, ""));
    // The task still completes on a failed read; the failure does not surface as an unfinished
    // sync.
    ASSERT_TRUE(kosVoid(AyarServis().senkronize(), &gozcu));
    EXPECT_EQ(ls.getString(QStringLiteral("firmaVkn")), QStringLiteral("123"));
}

TEST_F(AyarTest, Kaydet)
{
    LocalStorage& ls = LocalStorage::instance();
    ls.setString(QStringLiteral("faturaTasarim"), QStringLiteral("1"));
    const AyarServis::Ayarlar yeni{{QStringLiteral("faturaTasarim"), QStringLiteral("3")}, {QStringLiteral("altYazi"), QStringLiteral("Teşekkürler \"+\"")}};

    server.setReply(kKaydet, FakeApiServer::fail(400, "Kaydedilemedi"));
    // The fallback is true, so a task that gives no result fails the check too. A refused save
    // leaves the local value at "1": the store changes only after the server accepts.
    EXPECT_FALSE(kos(AyarServis().kaydet(yeni, false), &gozcu).value_or(true));
    EXPECT_EQ(ls.getString(QStringLiteral("faturaTasarim")), QStringLiteral("1"));
    EXPECT_EQ(gozcu.gorulenYuklemeler.size(), 0);
    ASSERT_EQ(server.count(kKaydet), 1);
    // The settings travel as one field holding a JSON text, with keys in sorted order rather than
    // the order listed above, and inner quotes escaped.
    EXPECT_EQ(server.requests(kKaydet)[0].field("ayarlar"), "{\"altYazi\":\"Teşekkürler \\\"+\\\"\",\"faturaTasarim\":\"3\"}");

    server.setReply(kKaydet, FakeApiServer::ok("true"));
    // A fresh observer, so the loading counted below comes from this save alone. With the second
    // argument left out one loading is seen; with false, as above, none.
    gozcu = Gozcu{};
    EXPECT_TRUE(kos(AyarServis().kaydet(yeni), &gozcu).value_or(false));
    EXPECT_EQ(gozcu.gorulenYuklemeler.size(), 1);
    EXPECT_EQ(ls.getString(QStringLiteral("faturaTasarim")), QStringLiteral("3"));
    EXPECT_EQ(AyarServis::yerel(QStringLiteral("altYazi")), QStringLiteral("Teşekkürler \"+\""));
    // A key that is not stored reads as an empty text.
    EXPECT_EQ(AyarServis::yerel(QStringLiteral("yok")), QString());
}

TEST_F(AyarTest, EFaturaAcik)
{
    // Only the exact text "0" turns it off. A missing or empty value leaves it on, and so does "
    // 0", as the value is not trimmed.
    const std::vector<std::pair<std::optional<QString>, bool>> vakalar{
        {std::nullopt, true}, {QString(), true}, {QStringLiteral("1"), true}, {QStringLiteral(" 0"), true}, {QStringLiteral("0"), false}};
    for (const auto& [deger, acik] : vakalar) {
        // The case without a value removes the key, because storing an empty text is a case of its
        // own.
        if (deger) LocalStorage::instance().setString(QStringLiteral("eFaturaKullanimi"), *deger);
        else LocalStorage::instance().remove(QStringLiteral("eFaturaKullanimi"));
        EXPECT_EQ(AyarServis::eFaturaAcik(), acik) << deger.value_or(QStringLiteral("(none)")).toStdString();
    }
}
