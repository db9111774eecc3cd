/*
 * Checks how invoice records are read from JSON, written back and used in calculations. The
 * reading tests are tables: each case has a name, a JSON text, whether it should be readable, and
 * a check that runs on the record when there is one. oku gives an empty optional when a record is
 * refused, so has_value is asserted before the record is used. The writing tests compare the keys
 * or the exact bytes, then send the record out and in again with gidipGel to show that nothing is
 * lost. The strictness differs by record: some refuse a value of the wrong type, others convert it
 * or fall back to a default.
 */
#include "kayit.oku.h"

#include "library/models/ent.efatura.h"
#include "library/models/ent.fatura.h"

#include <functional>

namespace {

// Shared by the reading and the writing test. It holds a null and an empty description side by
// side, one time without a zone and one in UTC, and amounts written without a decimal point,
// because each of these has its own expectation below.
const QByteArray kTamFis =
    R"({"id":12,"fisNo":"SF-2024-000012","cariId":7,"guid":"5b1f0c7e-2d4a-4c1e-9a55-0f3e8d9b7a21",)"
    R"("toplamTutar":3888,"toplamKdv":648,"toplamIskonto":60,"girisCikisTur":3,"aciklama1":"Teslim: depo",)"
    R"("aciklama2":null,"aciklama3":"","eklemeTarihi":"2024-05-02T09:30:00.250","ekleyenKullaniciId":1,)"
    R"("eFaturaUuid":"8d2c4b7e-1111-4a2b-9c3d-222233334444","eFaturaBelgeNo":"VDR2024000000012","eFaturaDurum":7,)"
    R"("eFaturaProfil":"TICARIFATURA","eArsivMi":false,"gonderimTarihi":"2024-05-02T10:00:00Z","odemeTuru":2,)"
    R"("kasaId":3,"teklifId":42,"dovizKuru":32.5})";

TEST(EntFisKaydi, OkumaTablosu)
{
    using Kontrol = std::function<void(const EntFis&)>;
    // Number types are strict in one direction: 3888 is fine for an amount, but 12.0 is refused
    // for a whole-number field such as id. One field of the wrong type refuses the whole record,
    // and those cases carry no check because there is nothing to look at.
    const std::vector<OkumaDurumu<EntFis, Kontrol>> durumlar = {
        {"tam başlık", kTamFis, true,
         [](const EntFis& f) {
             EXPECT_EQ(f.id, 12);
             EXPECT_EQ(f.fisNo, QStringLiteral("SF-2024-000012"));
             EXPECT_TRUE(f.satisMi());
             EXPECT_EQ(f.toplamTutar, 3888.0);
             // Null and empty text are kept apart: null leaves the field without a value, "" is a
             // value.
             EXPECT_FALSE(f.aciklama2.has_value());
             EXPECT_EQ(f.aciklama3, QStringLiteral(""));
             EXPECT_EQ(f.eArsivMi, false);
             ASSERT_TRUE(f.gonderimTarihi.has_value());
             EXPECT_TRUE(f.gonderimTarihi->utc());
             EXPECT_EQ(f.dovizKuru, 32.5);
             EXPECT_EQ(f.eFaturaDurumMetni(), QStringLiteral("Onaylandı"));
         }},
        {"boş nesne", "{}", true, [](const EntFis& f) { EXPECT_EQ(f, EntFis::bos()); }},
        {"okunamayan esnek tarih boş kalır", R"({"id":3,"eklemeTarihi":"05.03.2024","fisNo":"A"})", true,
         [](const EntFis& f) {
             // An unreadable date is the exception to the strict rule: it leaves only that field
             // empty, and the other fields are still read.
             EXPECT_FALSE(f.eklemeTarihi.has_value());
             EXPECT_EQ(f.id, 3);
             EXPECT_EQ(f.fisNo, QStringLiteral("A"));
         }},
        {"id kesirli olamaz", R"({"id":12.0})", false, {}},
        {"tür metin olamaz", R"({"girisCikisTur":"3"})", false, {}},
        {"toplam metin olamaz", R"({"toplamTutar":"3888"})", false, {}},
        {"e-arşiv bayrağı sayı olamaz", R"({"eArsivMi":0})", false, {}},
        {"fiş no sayı olamaz", R"({"fisNo":12})", false, {}},
        {"kur metin olamaz", R"({"dovizKuru":"32,5"})", false, {}},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const auto f = oku<EntFis>(d.json);
        ASSERT_EQ(f.has_value(), d.okunur);
        if (f && d.kontrol) d.kontrol(*f);
    }
}

TEST(EntFisKaydi, YaziciYirmiUcAnahtariYazarVeGeriOkunur)
{
    const EntFis f = *oku<EntFis>(kTamFis);
    // The lists are compared in order, so moving a key in the writer fails the test just as a
    // missing one does.
    EXPECT_EQ(anahtarlar(f.toJson()),
              QStringList({"id", "fisNo", "cariId", "guid", "toplamTutar", "toplamKdv", "toplamIskonto",
                           "girisCikisTur", "aciklama1", "aciklama2", "aciklama3", "eklemeTarihi",
                           "ekleyenKullaniciId", "eFaturaUuid", "eFaturaBelgeNo", "eFaturaDurum", "eFaturaProfil",
                           "eArsivMi", "gonderimTarihi", "odemeTuru", "kasaId", "teklifId", "dovizKuru"}));
    const JsonNesne n = f.toJson();
    // Times are written with three digits of milliseconds, so 10:00:00Z comes back as
    // 10:00:00.000Z. The Z appears only on the time that had it, which keeps local and UTC times
    // apart.
    EXPECT_EQ(n.value("eklemeTarihi").toString(), QStringLiteral("2024-05-02T09:30:00.250"));
    EXPECT_EQ(n.value("gonderimTarihi").toString(), QStringLiteral("2024-05-02T10:00:00.000Z"));
    // The amount came in as 3888 but is a double, so it is written with a decimal point.
    EXPECT_EQ(n.value("toplamTutar").yaz(), QByteArray("3888.0"));
    EXPECT_TRUE(n.value("aciklama2").isNull());
    EXPECT_EQ(gidipGel(f), f);

    EXPECT_EQ(EntFis().id, 0);
    // Unset fields are written as null and not left out, so even a new record has all 23 keys.
    EXPECT_EQ(EntFis().toJson().size(), 23);
    EXPECT_TRUE(EntFis().toJson().value("fisNo").isNull());
}

TEST(EntFisKaydi, EFaturaDurumMetinleri)
{
    // Codes 3 and 11 share one text, and 0, 1 and the unlisted 99 all give "Gönderildi". Only a
    // missing code gives an empty text, so a new code from the server would read as sent.
    const std::vector<std::pair<std::optional<qint64>, QString>> durumlar = {
        {std::nullopt, ""},        {6, "GİB'e İletildi"}, {7, "Onaylandı"}, {9, "Reddedildi"},
        {12, "Hata"},              {3, "İptal"},          {11, "İptal"},    {0, "Gönderildi"},
        {1, "Gönderildi"},         {99, "Gönderildi"},
    };
    for (const auto& [kod, metin] : durumlar) {
        // The -1 is just a label for the case without a code and is not passed to the record.
        SCOPED_TRACE(kod.value_or(-1));
        EntFis f;
        f.eFaturaDurum = kod;
        EXPECT_EQ(f.eFaturaDurumMetni(), metin);
    }
}

TEST(EntFisDetayKaydi, SatirTutarlari)
{
    struct Durum {
        const char* ad;
        std::optional<double> miktar, birimFiyat, iskontoTutari;
        std::optional<qint64> kdvOrani;
        double matrah, kdv, satirToplam;
    };
    // The first row by hand: 3 * 100 - 30 = 270 before tax, 270 * 20 / 100 = 54 tax, 324 in total.
    // Missing values count as 0, so a line without a tax rate has its total equal to the base. In
    // the fourth row 1.5 * 33.33 stays 49.995, because the line amounts are not rounded.
    const std::vector<Durum> durumlar = {
        {"örnek satır", 3, 100, 30, 20, 270, 54, 324},
        {"KDV oranı boş", 3, 100, 30, std::nullopt, 270, 0, 270},
        {"her alan boş", std::nullopt, std::nullopt, std::nullopt, std::nullopt, 0, 0, 0},
        {"iskontosuz, yuvarlamasız", 1.5, 33.33, std::nullopt, 18, 49.995, 49.995 * 18 / 100, 49.995 + 49.995 * 18 / 100},
        {"önce çarpılır sonra bölünür", 1, 0.7, std::nullopt, 10, 0.7, 0.07, 0.77},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        EntFisDetay s;
        s.miktar = d.miktar;
        s.birimFiyat = d.birimFiyat;
        s.iskontoTutari = d.iskontoTutari;
        s.kdvOrani = d.kdvOrani;
        // These comparisons allow a tiny difference, since the expected values are themselves
        // computed in doubles. The exact checks follow below.
        EXPECT_DOUBLE_EQ(s.matrah(), d.matrah);
        EXPECT_DOUBLE_EQ(s.kdv(), d.kdv);
        EXPECT_DOUBLE_EQ(s.satirToplam(), d.satirToplam);
    }
    // Exact, not just close: 270 * 20 / 100.
    EntFisDetay s;
    s.miktar = 3;
    s.birimFiyat = 100;
    s.iskontoTutari = 30;
    s.kdvOrani = 20;
    EXPECT_EQ(s.matrah(), 270.0);
    EXPECT_EQ(s.kdv(), 54.0);
    EXPECT_EQ(s.satirToplam(), 324.0);
    // Multiplying first gives 0.07 itself; dividing the rate first would give 0.06999999999999999.
    s = EntFisDetay();
    // The reset matters: the discount of 30 from the case above would otherwise be taken off this
    // 0.7.
    s.miktar = 1;
    s.birimFiyat = 0.7;
    s.kdvOrani = 10;
    EXPECT_EQ(s.kdv(), 0.07);
}

TEST(EntFisDetayKaydi, OkumaTablosuVeGorunenAlanlarGonderilmez)
{
    // The last three keys, stokKodu, stokAdi and birimAdi, are read for display but are not sent
    // back. The amounts agree with each other: 3 * 1625 - 60 = 4815, and 20 percent of that is the
    // 963 in kdvTutari.
    const QByteArray tam =
        R"({"id":31,"fisId":12,"stokId":9,"birimId":1,"miktar":3,"birimFiyat":1625,"satirAciklamasi":"Montaj dahil",)"
        R"("dovizId":2,"dovizFiyat":50,"kdvOrani":20,"kdvTutari":963,"iskontoOrani":1.2,"iskontoTutari":60,)"
        R"("guid":"a1","stokKodu":"MKS-20","stokAdi":"Endüstriyel Mikser 20L","birimAdi":"Adet"})";
    using Kontrol = std::function<void(const EntFisDetay&)>;
    const std::vector<OkumaDurumu<EntFisDetay, Kontrol>> durumlar = {
        {"tam satır", tam, true,
         [](const EntFisDetay& d) {
             // The line counts as a dollar line through its dovizId of 2.
             EXPECT_TRUE(d.dolarMi());
             EXPECT_EQ(d.stokAdi, QStringLiteral("Endüstriyel Mikser 20L"));
             EXPECT_EQ(d.iskontoOrani, 1.2);
             EXPECT_EQ(d.matrah(), 3 * 1625.0 - 60);
         }},
        {"boş nesne", "{}", true, [](const EntFisDetay& d) { EXPECT_EQ(d, EntFisDetay::bos()); }},
        {"KDV oranı kesirli olamaz", R"({"kdvOrani":20.0})", false, {}},
        {"miktar metin olamaz", R"({"miktar":"3"})", false, {}},
        {"stok adı sayı olamaz", R"({"stokAdi":5})", false, {}},
        {"birim adı bile denetlenir", R"({"birimAdi":true})", false, {}},
    };
    // The display names are type-checked like the rest, although they are never written, so a
    // birimAdi of true refuses the whole line.
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const auto s = oku<EntFisDetay>(d.json);
        ASSERT_EQ(s.has_value(), d.okunur);
        if (s && d.kontrol) d.kontrol(*s);
    }

    const EntFisDetay d = *oku<EntFisDetay>(tam);
    // Comparing bytes fixes the order of the keys and the number format together: 3 becomes 3.0,
    // while whole-number fields such as kdvOrani stay 20.
    EXPECT_EQ(d.toJson().yaz(),
              QByteArray(R"({"id":31,"fisId":12,"stokId":9,"birimId":1,"miktar":3.0,"birimFiyat":1625.0,)"
                         R"("satirAciklamasi":"Montaj dahil","dovizId":2,"dovizFiyat":50.0,"kdvOrani":20,)"
                         R"("kdvTutari":963.0,"iskontoOrani":1.2,"iskontoTutari":60.0,"guid":"a1"})"));
    EntFisDetay geri = *gidipGel(d);
    // The display names are gone after the round trip. Copying them back by hand and then
    // comparing the whole record shows that nothing else was lost.
    EXPECT_FALSE(geri.stokAdi.has_value());
    geri.stokKodu = d.stokKodu;
    geri.stokAdi = d.stokAdi;
    geri.birimAdi = d.birimAdi;
    EXPECT_EQ(geri, d);
    EXPECT_EQ(EntFisDetay().id, 0);
}

TEST(EntGelenFaturaKaydi, OkumaTablosu)
{
    using Kontrol = std::function<void(const EntGelenFatura&)>;
    // This record is more lenient than the others: its text fields have defaults and take numbers
    // too. Its amounts and durum still refuse text.
    const std::vector<OkumaDurumu<EntGelenFatura, Kontrol>> durumlar = {
        {"tam kayıt",
         R"({"documentId":"DOC-7781","invoiceId":"ABC2024000000123","gonderenVkn":"1234567890",)"
         R"("gonderenUnvan":"Anadolu Ambalaj A.Ş.","tarih":"2024-06-10","tutar":1180,"kdv":180,"matrah":1000,)"
         R"("paraBirimi":"USD","durum":3,"yeni":true,"goruldu":"evet"})",
         true,
         [](const EntGelenFatura& g) {
             EXPECT_EQ(g.documentId, QStringLiteral("DOC-7781"));
             // The date is kept as the text that came in and is not parsed.
             EXPECT_EQ(g.tarih, QStringLiteral("2024-06-10"));
             EXPECT_EQ(g.tutar, 1180.0);
             EXPECT_EQ(g.paraBirimi, QStringLiteral("USD"));
             // A currency such as USD is shown by its own code, while the default TRY gets the ₺
             // sign.
             EXPECT_EQ(g.paraSimgesi(), QStringLiteral("USD"));
             EXPECT_TRUE(g.yeni);
         }},
        {"varsayılanlar", "{}", true,
         [](const EntGelenFatura& g) {
             EXPECT_EQ(g, EntGelenFatura());
             EXPECT_EQ(g.paraBirimi, QStringLiteral("TRY"));
             EXPECT_EQ(g.paraSimgesi(), QStringLiteral("₺"));
             EXPECT_EQ(g.documentId, QStringLiteral(""));
             // A null QString equals an empty one, so the comparison above cannot tell them apart.
             // This line requires the default to be a real empty text.
             EXPECT_FALSE(g.documentId.isNull());
             EXPECT_FALSE(g.yeni);
         }},
        {"metinler her türden okunur", R"({"documentId":7781,"gonderenVkn":1234567890,"tarih":null,"paraBirimi":null})",
         true,
         [](const EntGelenFatura& g) {
             // The number 7781 becomes the text "7781". A null gives the default of the field
             // instead, which is empty for tarih and TRY for paraBirimi.
             EXPECT_EQ(g.documentId, QStringLiteral("7781"));
             EXPECT_EQ(g.gonderenVkn, QStringLiteral("1234567890"));
             EXPECT_EQ(g.tarih, QStringLiteral(""));
             EXPECT_EQ(g.paraBirimi, QStringLiteral("TRY"));
         }},
        {"yeni yalnız true ile", R"({"yeni":"true"})", true, [](const EntGelenFatura& g) { EXPECT_FALSE(g.yeni); }},
        {"durum boş olabilir", R"({"durum":null})", true, {}},
        {"durum metin olamaz", R"({"durum":"3"})", false, {}},
        {"durum kesirli olamaz", R"({"durum":3.0})", false, {}},
        {"tutar metin olamaz", R"({"tutar":"1180"})", false, {}},
    };
    // Two kinds of wrong type behave differently here: "true" as text for yeni just reads as
    // false, while "3" as text for durum refuses the record. A null durum is allowed.
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const auto g = oku<EntGelenFatura>(d.json);
        ASSERT_EQ(g.has_value(), d.okunur);
        if (g && d.kontrol) d.kontrol(*g);
    }
}

TEST(EntEFaturaAyarKaydi, SifreOkunmazYazilmazVeTurleriDenetlenir)
{
    const QByteArray tam =
        R"({"id":1,"baseUrl":"https://entegrator.example.com.tr","kullanici":"velor","sifre":"gizli",)"
        R"("entegrator":"CANLI","gonderenUnvan":"Demir Mutfak Ekipmanları Ltd. Şti.","gonderenVkn":"4560012345",)"
        R"("gonderenAlias":"urn:mail:defaultgb@demirmutfak.com.tr","vergiDairesi":"Ostim","adres":"1234. Cad. No:8",)"
        R"("il":"Ankara","ilce":"Yenimahalle","ulke":"Türkiye","postaKodu":"06370","email":"fatura@demirmutfak.com.tr",)"
        R"("telefon":"0312 555 44 33","test":true,"profilEFatura":"TICARIFATURA","profilEArsiv":"EARSIVFATURA",)"
        R"("seriOnEk":"DMR","seriOnEkEArsiv":"DMA","iban":"TR120006200000000123456789","ibanPara":"TRY"})";
    const auto a = oku<EntEFaturaAyar>(tam);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->test, true);
    EXPECT_EQ(a->il, QStringLiteral("Ankara"));
    const JsonNesne n = a->toJson();
    // The input has 23 keys and the output 22; sifre is the one that is left out.
    EXPECT_EQ(anahtarlar(n),
              QStringList({"id", "baseUrl", "kullanici", "entegrator", "gonderenUnvan", "gonderenVkn", "gonderenAlias",
                           "vergiDairesi", "adres", "il", "ilce", "ulke", "postaKodu", "email", "telefon", "test",
                           "profilEFatura", "profilEArsiv", "seriOnEk", "seriOnEkEArsiv", "iban", "ibanPara"}));
    // Looks for the value and not the key, so the password would also be found if it were written
    // under another name.
    EXPECT_FALSE(n.yaz().contains("gizli"));
    // The two records can be equal only because the password was not kept on reading; a kept one
    // would be missing after the round trip.
    EXPECT_EQ(gidipGel(*a), *a);

    // The password is not kept, but its type is still checked: a number refuses the whole record,
    // while null is accepted below.
    const std::vector<std::pair<const char*, QByteArray>> bozuk = {
        {"şifre metin olmalı", R"({"sifre":1234})"},
        {"test bayrak olmalı", R"({"test":"true"})"},
        {"id kesirli olamaz", R"({"id":1.0})"},
        {"il sayı olamaz", R"({"il":6})"},
    };
    for (const auto& [ad, json] : bozuk) {
        SCOPED_TRACE(ad);
        EXPECT_FALSE(oku<EntEFaturaAyar>(json).has_value());
    }
    EXPECT_TRUE(oku<EntEFaturaAyar>(R"({"sifre":null})").has_value());
    // An empty object reads as bos(). A record built in code is not the same starting point to
    // check, so its id of 0 has its own line.
    EXPECT_EQ(*oku<EntEFaturaAyar>("{}"), EntEFaturaAyar::bos());
    EXPECT_EQ(EntEFaturaAyar().id, 0);
}

}  // namespace
