#include "library/depo/localstorage.h"
#include "library/gezinme/static.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct Durum {
    const char* yetkiJson; // null: nothing stored
    const char* eFatura;   // null: nothing stored
    const char* sistemYoneticisi;
};

class MenuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        LocalStorage::instance().closeForTests();
        LocalStorage::instance().openAtForTests(dir.filePath("ayarlar.ini"));
    }
    void TearDown() override { LocalStorage::instance().closeForTests(); }

    void kur(const Durum& d)
    {
        auto& ls = LocalStorage::instance();
        if (d.yetkiJson) ls.setString(Anahtar::yetkiJson, QString::fromUtf8(d.yetkiJson));
        if (d.eFatura) ls.setString(Anahtar::eFaturaKullanimi, QString::fromUtf8(d.eFatura));
        if (d.sistemYoneticisi) ls.setString(Anahtar::sistemYoneticisi, QString::fromUtf8(d.sistemYoneticisi));
    }

    // "modul:id,id;modul:id" form of what the user sees.
    static std::string ozet(const QList<EntMenuGrup>& gruplar)
    {
        std::string s;
        for (const auto& g : gruplar) {
            if (!s.empty()) s += ";";
            s += g.modul.toStdString() + ":";
            for (int i = 0; i < g.sayfalar.size(); ++i) s += (i ? "," : "") + std::to_string(g.sayfalar[i].id);
        }
        return s;
    }

    QTemporaryDir dir;
};

} // namespace

TEST_F(MenuTest, RegistryHoldsEightGroupsInOrder)
{
    const auto gruplar = Static().tumMenuGruplari();
    EXPECT_EQ(ozet(gruplar),
              "cari:1,101,105,109;stok:8,107,102,103,104,106,108;fatura:112,110,113,111;"
              "kasa:123,120,121,122,124,125;teklif:6,142;servis:4,5,3;rapor:141,140,143,144,145;"
              "ayarlar:10,2,9,130,131,132,134");
    int sayfa = 0;
    for (const auto& g : gruplar) sayfa += g.sayfalar.size();
    EXPECT_EQ(sayfa, 38);
    EXPECT_EQ(gruplar[0].baslik, QStringLiteral("Cari"));
    EXPECT_EQ(gruplar[3].sayfalar[4].baslik, QStringLiteral("Kasalar Arası Aktarım"));
}

TEST_F(MenuTest, FilterFollowsRightsAndEInvoicing)
{
    const struct {
        Durum durum;
        const char* beklenen;
    } tablo[] = {
        {{nullptr, "0", ""},
         "cari:1,101,105,109;stok:8,107,102,103,104,106,108;fatura:112,110,111;kasa:123,120,121,122,124,125;"
         "teklif:6,142;servis:4,5,3;rapor:141,140,143,144,145;ayarlar:10,2,9,131,132"},
        {{R"({"tamYetki":true})", "1", "1"},
         "cari:1,101,105,109;stok:8,107,102,103,104,106,108;fatura:112,110,113,111;kasa:123,120,121,122,124,125;"
         "teklif:6,142;servis:4,5,3;rapor:141,140,143,144,145;ayarlar:10,2,9,130,131,132,134"},
        {{R"({"moduller":{"kasa":1}})", nullptr, nullptr}, "kasa:123,120,124"},
        {{R"({"moduller":{"rapor":2},"sayfalar":[]})", nullptr, nullptr}, ""},
        {{R"({"moduller":{"cari":2,"fatura":1},"sayfalar":[1,105.0,112,113]})", nullptr, nullptr}, "cari:1,105;fatura:112,113"},
    };
    for (const auto& satir : tablo) {
        LocalStorage::instance().closeForTests();
        QTemporaryDir d;
        LocalStorage::instance().openAtForTests(d.filePath("a.ini"));
        kur(satir.durum);
        EXPECT_EQ(ozet(Static().menuGruplari()), satir.beklenen) << (satir.durum.yetkiJson ? satir.durum.yetkiJson : "none");
    }
}

TEST_F(MenuTest, PagesComeGroupAfterGroupAndEveryChoiceBuildsAFreshPage)
{
    const auto sayfalar = Static().sayfalar();
    ASSERT_GE(sayfalar.size(), 5);
    EXPECT_EQ(sayfalar[0].id, 1);
    EXPECT_EQ(sayfalar[1].id, 101);
    EXPECT_EQ(sayfalar[2].id, 105);
    EXPECT_EQ(sayfalar[3].id, 109);
    EXPECT_EQ(sayfalar[4].id, 8);
    std::unique_ptr<QWidget> a(sayfalar[0].sayfa());
    std::unique_ptr<QWidget> b(sayfalar[0].sayfa());
    EXPECT_NE(a.get(), b.get());
}
