// Permission levels and page rules, and the flag view of the same document.
#include "library/depo/localstorage.h"
#include "library/istek/yetkiler.h"
#include "library/models/ent.yetki.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Checks how a stored rights document turns into decisions. The fixture opens LocalStorage on a
// temporary file, belge() puts a document under "yetkiJson", and the static Yetkiler calls read it
// back from there, so each row of a table has to write its state before asking. The last test
// needs no store: it takes EntYetki, the flag view, through JSON and back.
class YetkilerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        LocalStorage::instance().openAtForTests(dir.filePath(QStringLiteral("y.ini")));
    }
    // Runs before the members are destroyed, so the store is closed while its temporary folder
    // still exists.
    void TearDown() override { LocalStorage::instance().closeForTests(); }

    // A null pointer removes the key, which stands for a user with no rights document at all.
    static void belge(const char* json)
    {
        if (json) LocalStorage::instance().setString(QStringLiteral("yetkiJson"), QString::fromUtf8(json));
        else LocalStorage::instance().remove(QStringLiteral("yetkiJson"));
    }
    QTemporaryDir dir;
};

}  // namespace

// Levels run from 0 (hidden) through 1 (read) to 2 (write). Without a usable moduller object
// everything is open at level 2. Once there is one, a module it does not name gets 0. Numbers lose
// their fraction and are held within 0 to 2, so 1.9 gives 1, 5 gives 2 and -1 gives 0; strings and
// booleans give 0. The value 2^64-1 must end at 2 and not wrap round to a negative number.
TEST_F(YetkilerTest, ModulSeviyeleri)
{
    struct Vaka {
        const char* belge;
        const char* modul;
        int seviye;
        // Not the same as level 2: {"kasa":5} gives write access to kasa, yet the user does not
        // have full rights.
        bool tam;
    };
    const std::vector<Vaka> vakalar{
        {nullptr, "kasa", 2, true},
        {"not json", "kasa", 2, true},
        {"{}", "kasa", 2, true},
        {"{\"tamYetki\":true,\"moduller\":{\"kasa\":0}}", "kasa", 2, true},
        {"{\"tamYetki\":\"true\",\"moduller\":{\"kasa\":0}}", "kasa", 0, false},
        {"{\"moduller\":[]}", "kasa", 2, true},
        {"{\"moduller\":{\"cari\":1}}", "cari", 1, false},
        {"{\"moduller\":{\"cari\":1}}", "stok", 0, false},
        {"{\"moduller\":{\"kasa\":5}}", "kasa", 2, false},
        {"{\"moduller\":{\"kasa\":-1}}", "kasa", 0, false},
        {"{\"moduller\":{\"kasa\":\"2\"}}", "kasa", 0, false},
        {"{\"moduller\":{\"kasa\":true}}", "kasa", 0, false},
        {"{\"moduller\":{\"kasa\":1.9}}", "kasa", 1, false},
        {"{\"moduller\":{\"kasa\":-0.5}}", "kasa", 0, false},
        {"{\"moduller\":{\"kasa\":18446744073709551615}}", "kasa", 2, false},
    };
    for (const Vaka& v : vakalar) {
        // The null check matters here too, since a std::string cannot be built from a null
        // pointer.
        SCOPED_TRACE(std::string(v.belge ? v.belge : "(none)") + " " + v.modul);
        belge(v.belge);
        const QString modul = QString::fromLatin1(v.modul);
        EXPECT_EQ(Yetkiler::seviye(modul), v.seviye);
        EXPECT_EQ(Yetkiler::gorur(modul), v.seviye >= 1);
        EXPECT_EQ(Yetkiler::yazar(modul), v.seviye == 2);
        EXPECT_EQ(Yetkiler::tam(), v.tam);
    }
}

// Page rules on top of the levels. Page 134 follows the administrator flag alone: tamYetki does
// not open it, and "1" does. Page 132 needs full rights, so level 2 on ayarlar is not enough.
// Pages 105 and 121 want level 2, while 1 and 120 are content with 1. A sayfalar array narrows
// this further: 101.0 matches page 101, the string "105" matches nothing, and a sayfalar that is
// no array is ignored.
TEST_F(YetkilerTest, SayfaKurallari)
{
    struct Vaka {
        const char* belge;
        // Null removes the key and "" stores an empty text; neither makes an administrator.
        const char* sistem;  // "sistemYoneticisi"
        int id;
        const char* modul;
        bool izin;
    };
    const std::vector<Vaka> vakalar{
        {nullptr, nullptr, 1, "cari", true},
        {nullptr, nullptr, 134, "ayarlar", false},
        {nullptr, "1", 134, "ayarlar", true},
        {"{\"tamYetki\":true}", "", 134, "ayarlar", false},
        {"{\"tamYetki\":true}", "", 132, "ayarlar", true},
        {"{\"moduller\":{\"ayarlar\":2}}", nullptr, 132, "ayarlar", false},
        {"{\"moduller\":{\"ayarlar\":2}}", "1", 134, "ayarlar", true},
        {"{\"moduller\":{\"cari\":1}}", nullptr, 1, "cari", true},
        {"{\"moduller\":{\"cari\":1}}", nullptr, 105, "cari", false},
        {"{\"moduller\":{\"cari\":1}}", nullptr, 8, "stok", false},
        {"{\"moduller\":{\"cari\":2}}", nullptr, 105, "cari", true},
        {"{\"moduller\":{\"kasa\":1}}", nullptr, 121, "kasa", false},
        {"{\"moduller\":{\"kasa\":1}}", nullptr, 120, "kasa", true},
        {"{\"moduller\":{\"cari\":2},\"sayfalar\":[1,101.0]}", nullptr, 1, "cari", true},
        {"{\"moduller\":{\"cari\":2},\"sayfalar\":[1,101.0]}", nullptr, 101, "cari", true},
        {"{\"moduller\":{\"cari\":2},\"sayfalar\":[1,101.0]}", nullptr, 105, "cari", false},
        {"{\"moduller\":{\"cari\":2},\"sayfalar\":[\"105\",null]}", nullptr, 105, "cari", false},
        {"{\"moduller\":{\"cari\":2},\"sayfalar\":\"105\"}", nullptr, 105, "cari", true},
    };
    for (const Vaka& v : vakalar) {
        SCOPED_TRACE(std::string(v.belge ? v.belge : "(none)") + " page " + std::to_string(v.id));
        belge(v.belge);
        // Set or removed for every row, because the store keeps the value of the row before.
        if (v.sistem) LocalStorage::instance().setString(QStringLiteral("sistemYoneticisi"), QString::fromLatin1(v.sistem));
        else LocalStorage::instance().remove(QStringLiteral("sistemYoneticisi"));
        EXPECT_EQ(Yetkiler::sayfa(v.id, QString::fromLatin1(v.modul)), v.izin);
    }
}

// A flag has three states: true, false and not set. Null and a missing key both read as not set,
// and keys that are not flags, such as moduller, are skipped.
TEST(EntYetkiTest, OkumaVeYazma)
{
    const auto n = JsonNesne::parse("{\"lisansTakibiGorsun\":false,\"durumEkleyebilsin\":true,\"moduller\":{},\"musteriEkleyebilsin\":null}");
    ASSERT_TRUE(n);
    const auto y = EntYetki::fromJson(*n);
    ASSERT_TRUE(y);
    EXPECT_EQ(y->durumEkleyebilsin, true);
    EXPECT_EQ(y->lisansTakibiGorsun, false);
    EXPECT_FALSE(y->musteriEkleyebilsin.has_value());
    EXPECT_FALSE(y->servisKaydiEkleyebilsin.has_value());
    // Writing puts out all twelve flags in a fixed order with null for those not set, so the order
    // of the input is not kept.
    EXPECT_EQ(y->toJson().yaz(),
              QByteArray("{\"musteriEkleyebilsin\":null,\"kullanicilariGorsun\":null,\"kullaniciEkleyebilsin\":null,"
                         "\"yetkiDuzenleyebilsin\":null,\"durumEkleyebilsin\":true,\"servisKaydiEkleyebilsin\":null,"
                         "\"tamamlanmisKayitlariGorebilsin\":null,\"teklifOlusturabilsin\":null,\"teklifleriGorsun\":null,"
                         "\"teklifMusterileriGorsun\":null,\"stoklariGorsun\":null,\"lisansTakibiGorsun\":false}"));
    // The parsed-view reader agrees, and a flag of another kind fails both.
    const auto el = JsonBelge::parse(y->toJson().yaz());
    ASSERT_TRUE(el);
    EXPECT_EQ(EntYetki::fromJson(*el), y);
    // One flag of the wrong kind rejects the whole document instead of counting as not set.
    for (const char* kotu : {"{\"stoklariGorsun\":1}", "{\"stoklariGorsun\":\"true\"}"}) {
        SCOPED_TRACE(kotu);
        EXPECT_FALSE(EntYetki::fromJson(*JsonNesne::parse(kotu)).has_value());
        EXPECT_FALSE(EntYetki::fromJson(*JsonBelge::parse(kotu)).has_value());
    }
}
