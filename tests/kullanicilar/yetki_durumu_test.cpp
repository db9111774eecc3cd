// The permission editor's state: how a stored document opens, roles, levels, page choices and
// the document it writes (keys in their fixed order).
#include "pages/kullanicilar/kullanici.yetki.durumu.h"

#include "library/gezinme/static.h"

#include <gtest/gtest.h>

namespace {

EntKullanici kullanici(std::optional<qint64> id, std::optional<QString> yetkiJson)
{
    EntKullanici k;
    k.id = id;
    k.yetkiJson = std::move(yetkiJson);
    return k;
}

KullaniciYetkiDurumu ac(std::optional<qint64> id, std::optional<QString> yetkiJson)
{
    return KullaniciYetkiDurumu(kullanici(id, std::move(yetkiJson)), Static().tumMenuGruplari());
}

std::string yaz(const KullaniciYetkiDurumu& d)
{
    return d._json().yaz().toStdString();
}

const char* const kIzleyiciBayraklari =
    R"("musteriEkleyebilsin":false,"kullanicilariGorsun":false,"kullaniciEkleyebilsin":false,"yetkiDuzenleyebilsin":false,)"
    R"("durumEkleyebilsin":false,"servisKaydiEkleyebilsin":false,"tamamlanmisKayitlariGorebilsin":true,)"
    R"("teklifOlusturabilsin":false,"teklifleriGorsun":true,"teklifMusterileriGorsun":true,"stoklariGorsun":true,)"
    R"("lisansTakibiGorsun":false)";

TEST(YetkiDurumu, YeniKullaniciIzleyiciIleAcilirVeBelgesiSabitSiradadir)
{
    for (const std::optional<qint64> id : {std::optional<qint64>(), std::optional<qint64>(0), std::optional<qint64>(-3)}) {
        const KullaniciYetkiDurumu d = ac(id, std::nullopt);
        EXPECT_FALSE(d._tam());
        EXPECT_EQ(d.seciliRol(), QStringLiteral("izleyici"));
        EXPECT_EQ(d._seciliSayfalar().size(), d._tumSayfaIdleri().size());
        EXPECT_EQ(yaz(d), std::string(R"({"rol":"izleyici","moduller":{"cari":1,"stok":1,"fatura":1,"kasa":1,"teklif":1,)"
                                      R"("servis":1,"rapor":1,"ayarlar":0},)")
                      + kIzleyiciBayraklari + "}");
    }
}

TEST(YetkiDurumu, OkunamayanBelgeMevcutKullaniciyaTamYetkiVerir)
{
    const std::optional<QString> belgeler[] = {
        std::nullopt, QString(), QStringLiteral("   "), QStringLiteral("yetki yok"), QStringLiteral("[1,2]"),
        QStringLiteral(R"({"tamYetki":true,"moduller":{"cari":0}})"), QStringLiteral(R"({"rol":"satis"})"),
        QStringLiteral(R"({"rol":"satis","moduller":[1,2]})"),
    };
    for (const auto& b : belgeler) {
        SCOPED_TRACE(b.value_or(QStringLiteral("<none>")).toStdString());
        const KullaniciYetkiDurumu d = ac(7, b);
        EXPECT_TRUE(d._tam());
        EXPECT_EQ(d.seciliRol(), QStringLiteral("yonetici"));
        EXPECT_EQ(d.seviye(QStringLiteral("kasa")), 2);
        const JsonNesne j = d._json();
        ASSERT_EQ(j.size(), 13);
        EXPECT_EQ(j.begin()->first, QStringLiteral("tamYetki"));
        for (const auto& [anahtar, deger] : j) EXPECT_EQ(deger, JsonDeger(true)) << anahtar.toStdString();
    }
    // A stored "{}" of a new user counts as nothing stored.
    EXPECT_FALSE(ac(0, QStringLiteral("{}"))._tam());
}

TEST(YetkiDurumu, RolEslesmesiVeOzel)
{
    KullaniciYetkiDurumu d = ac(5, QStringLiteral(R"({"rol":"x","moduller":{"cari":2,"stok":1,"fatura":2,"kasa":2,)"
                                                  R"("teklif":1,"servis":0,"rapor":2,"ayarlar":0}})"));
    EXPECT_EQ(d._eslesenRol(), QStringLiteral("muhasebe"));  // the stored "rol" plays no part

    // Every level at 2 without full rights is no role: the chip "Özel", written as "ozel".
    for (const EntMenuGrup& g : d._gruplar()) d._seviyeDegis(g.modul, 2);
    EXPECT_EQ(d._eslesenRol(), std::nullopt);
    EXPECT_EQ(d.seciliRol(), std::nullopt);
    EXPECT_EQ(d._json().value("rol"), JsonDeger("ozel"));
    EXPECT_EQ(d._json().value("kullaniciEkleyebilsin"), JsonDeger(false));

    // A role chip while full rights are on turns them off, with that role's levels and every page.
    KullaniciYetkiDurumu tam = ac(5, QStringLiteral(R"({"tamYetki":true})"));
    tam._rolSec(QStringLiteral("muhasebe"));
    EXPECT_FALSE(tam._tam());
    EXPECT_EQ(tam.seviye(QStringLiteral("servis")), 0);
    EXPECT_EQ(tam.seviye(QStringLiteral("rapor")), 2);
    EXPECT_EQ(tam._seciliSayfalar().size(), tam._tumSayfaIdleri().size());
    EXPECT_EQ(tam._json().value("rol"), JsonDeger("muhasebe"));

    // The switch: on is "yonetici", off is "izleyici".
    tam.tamYetkiDegis(true);
    EXPECT_TRUE(tam._tam());
    tam.tamYetkiDegis(false);
    EXPECT_EQ(tam.seciliRol(), QStringLiteral("izleyici"));
}

TEST(YetkiDurumu, SeviyeVeSayfaSecimiBelgeyeYansir)
{
    KullaniciYetkiDurumu d = ac(0, std::nullopt);  // izleyici: servis 1, ayarlar 0
    d._seviyeDegis(QStringLiteral("servis"), 0);
    d._seviyeDegis(QStringLiteral("servis"), 0);
    EXPECT_TRUE(d._seciliSayfalar().contains(4));  // lowering removes nothing

    // Pages of a module that is off are neither written nor force a list.
    d.sayfaDegis(4, false);
    EXPECT_EQ(d._json().find("sayfalar"), nullptr);
    // Turning it on again selects all of its pages.
    d._seviyeDegis(QStringLiteral("servis"), 1);
    for (int id : {3, 4, 5}) EXPECT_TRUE(d._seciliSayfalar().contains(id)) << id;

    // Write pages of a module at level 1 show disabled and unselected, but in the set they count.
    EXPECT_FALSE(d.cipEtkin(105, QStringLiteral("cari")));
    EXPECT_FALSE(d.cipSecili(105, QStringLiteral("cari")));
    EXPECT_EQ(d.cipIpucu(105, QStringLiteral("cari")), QStringLiteral("Bu sayfa kayıt oluşturur; modül 'Tam' olmalı"));
    EXPECT_EQ(d.cipIpucu(132, QStringLiteral("ayarlar")), QStringLiteral("Yalnızca tam yetkili yönetici görür"));
    EXPECT_TRUE(d.cipEtkin(101, QStringLiteral("cari")));
    EXPECT_FALSE(KullaniciYetkiDurumu::cipGosterilir(134));
    EXPECT_EQ(d._json().find("sayfalar"), nullptr);

    // One page of an enabled module off: every other selected page of the enabled modules is
    // listed, ascending, 132 and 134 included once "ayarlar" is on.
    d._seviyeDegis(QStringLiteral("ayarlar"), 1);
    d.sayfaDegis(101, false);
    const JsonNesne belge = d._json();
    const JsonDeger* sayfalar = belge.find("sayfalar");
    ASSERT_NE(sayfalar, nullptr);
    QList<int> beklenen;
    for (int id : d._tumSayfaIdleri())
        if (id != 101) beklenen.append(id);
    std::sort(beklenen.begin(), beklenen.end());
    EXPECT_EQ(sayfalar->yaz(), diziYaz(beklenen).yaz());
    EXPECT_TRUE(d._json().value("lisansTakibiGorsun").toBool());

    // Key order without full rights: rol, moduller, sayfalar, then the flags.
    const QStringList anahtarlar = d._json().keys();
    EXPECT_EQ(anahtarlar.mid(0, 4), (QStringList{"rol", "moduller", "sayfalar", "musteriEkleyebilsin"}));
}

TEST(YetkiDurumu, KayitliSayfaListesi)
{
    // Numbers only, truncated; junk skipped.
    const KullaniciYetkiDurumu d = ac(9, QStringLiteral(R"({"rol":"ozel","moduller":{"cari":1,"stok":1},"sayfalar":[1,"x",8.7]})"));
    EXPECT_EQ(d._seciliSayfalar(), (QSet<int>{1, 8}));

    // A stored list that lacks the disabled write pages is written again with what it holds.
    const KullaniciYetkiDurumu c = ac(9, QStringLiteral(R"({"rol":"ozel","moduller":{"cari":1},"sayfalar":[1,101]})"));
    const JsonNesne belge = c._json();
    const JsonDeger* s = belge.find("sayfalar");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->yaz(), QByteArray("[1,101]"));

    // With full rights a stored list is not read: every page is selected.
    const KullaniciYetkiDurumu t = ac(9, QStringLiteral(R"({"tamYetki":true,"sayfalar":[1]})"));
    EXPECT_EQ(t._seciliSayfalar().size(), t._tumSayfaIdleri().size());
}

}  // namespace
