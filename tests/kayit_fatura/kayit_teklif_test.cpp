/*
 * Checks reading and writing of quotes, their lines and their log entries. Table rows pass a JSON
 * text through oku, compare whether it was readable with what the row expects, and run the row's
 * check on the record. Quotes and lines are also written with toJson and read back, which must
 * give an equal record. The number rules differ by record: integers of quotes and lines are cut
 * from fractional numbers, while a log entry with such an id is refused.
 */
#include "kayit.oku.h"

#include "library/models/ent.teklif.h"

#include <functional>

namespace {

// Used by both quote tests. The date has six fraction digits and the amounts are whole numbers
// without a decimal point, so the writer test can show what happens to each of them.
const QByteArray kTamTeklif =
    R"({"id":42,"musteriId":7,"musteriAdi":"Yıldız Gıda Ltd. Şti.","dovizTuru":2,)"
    R"("eklemeTarihi":"2024-07-01T10:15:30.123456","ekleyenKullaniciId":3,"teklifOlusturan":"Ayşe Demir",)"
    R"("teklifTuru":2,"dovizKuru":32.85,"toplam":1500,"kdvToplam":300,"genelToplam":1800,"tlToplam":59130,)"
    R"("kdvAlanlariGozuksun":true,"fisOnayDurum":1,"fisAciklama":"Fiyatlar 15 gün geçerlidir."})";

TEST(EntTeklifKaydi, OkumaTablosu)
{
    using Kontrol = std::function<void(const EntTeklif&)>;
    const std::vector<OkumaDurumu<EntTeklif, Kontrol>> durumlar = {
        {"tam kayıt", kTamTeklif, true,
         [](const EntTeklif& t) {
             EXPECT_EQ(t.id, 42);
             EXPECT_EQ(t.musteriAdi, QStringLiteral("Yıldız Gıda Ltd. Şti."));
             // With dovizTuru 2, teklifTuru 2 and fisOnayDurum 1 in the text, all three questions
             // are answered with yes.
             EXPECT_TRUE(t.dolarMi());
             EXPECT_TRUE(t.proformaMi());
             EXPECT_TRUE(t.onayliMi());
             EXPECT_EQ(t.dovizKuru, 32.85);
             EXPECT_EQ(t.kdvAlanlariGozuksun, true);
             ASSERT_TRUE(t.eklemeTarihi.has_value());
             // QDateTime stops at milliseconds, so the last three digits of .123456 are kept apart
             // in mikro. Without them the writer could not give the same text back.
             EXPECT_EQ(t.eklemeTarihi->mikro, 456);
         }},
        {"boş nesne: her alan boş", "{}", true, [](const EntTeklif& t) { EXPECT_EQ(t, EntTeklif::bos()); }},
        {"tamsayılar her sayıdan kırpılır", R"({"id":12.7,"musteriId":-5.9,"fisOnayDurum":2.0})", true,
         [](const EntTeklif& t) {
             EXPECT_EQ(t.id, 12);
             // The cut is towards zero: -5.9 becomes -5, where rounding down would give -6.
             EXPECT_EQ(t.musteriId, -5);
             EXPECT_EQ(t.fisOnayDurum, 2);
             // Only the value 1 of the two tried in this table counts as approved; 2 does not.
             EXPECT_FALSE(t.onayliMi());
         }},
        {"proforma yalnız 2", R"({"teklifTuru":3})", true, [](const EntTeklif& t) { EXPECT_FALSE(t.proformaMi()); }},
        {"okunamayan tarih okumayı bozar", R"({"id":1,"eklemeTarihi":"05.03.2024"})", false, {}},
        {"tarih metin olmalı", R"({"eklemeTarihi":20240305})", false, {}},
        {"tamsayı alanında metin", R"({"musteriId":"7"})", false, {}},
        {"sayı alanında metin", R"({"dovizKuru":"32,85"})", false, {}},
        {"bayrakta sayı", R"({"kdvAlanlariGozuksun":1})", false, {}},
        {"metin alanında sayı", R"({"fisAciklama":5})", false, {}},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const std::optional<EntTeklif> t = oku<EntTeklif>(d.json);
        // An ASSERT here ends the whole test, so a row whose readability is wrong hides the rows
        // after it. Failed expectations inside a row's check don't.
        ASSERT_EQ(t.has_value(), d.okunur);
        if (t && d.kontrol) d.kontrol(*t);
    }
}

TEST(EntTeklifKaydi, YaziciOnAltiAnahtariSirasiylaYazarVeGeriOkunur)
{
    const EntTeklif t = *oku<EntTeklif>(kTamTeklif);
    // The lists are compared in order, so moving a key in the writer breaks this test even if the
    // set of keys stays the same.
    EXPECT_EQ(anahtarlar(t.toJson()),
              QStringList({"id", "musteriId", "musteriAdi", "dovizTuru", "eklemeTarihi", "ekleyenKullaniciId",
                           "teklifOlusturan", "teklifTuru", "dovizKuru", "toplam", "kdvToplam", "genelToplam",
                           "tlToplam", "kdvAlanlariGozuksun", "fisOnayDurum", "fisAciklama"}));
    EXPECT_EQ(t.toJson().value("eklemeTarihi").toString(), QStringLiteral("2024-07-01T10:15:30.123456"));
    // Amounts are written as floating-point numbers: 1500 was read and 1500.0 comes out. The text
    // therefore changes on a round trip, and it is the records that must stay equal.
    EXPECT_EQ(t.toJson().value("toplam").yaz(), QByteArray("1500.0"));
    EXPECT_EQ(gidipGel(t), t);

    // A new quote: id 0, the rest null.
    EXPECT_EQ(EntTeklif().toJson().yaz(),
              QByteArray(R"({"id":0,"musteriId":null,"musteriAdi":null,"dovizTuru":null,"eklemeTarihi":null,)"
                         R"("ekleyenKullaniciId":null,"teklifOlusturan":null,"teklifTuru":null,"dovizKuru":null,)"
                         R"("toplam":null,"kdvToplam":null,"genelToplam":null,"tlToplam":null,)"
                         R"("kdvAlanlariGozuksun":null,"fisOnayDurum":null,"fisAciklama":null})"));

    // Zoned dates come back in UTC with "Z".
    const auto utc = oku<EntTeklif>(R"({"eklemeTarihi":"2024-03-05T10:20:30+03:00"})");
    ASSERT_TRUE(utc && utc->eklemeTarihi);
    // 10:20:30 at +03:00 is 07:20:30 in UTC. This form has three fraction digits even when the
    // input had none, while the date without a zone above keeps its six.
    EXPECT_EQ(utc->toJson().value("eklemeTarihi").toString(), QStringLiteral("2024-03-05T07:20:30.000Z"));
}

TEST(EntTeklifDetayKaydi, OkumaTablosuVeYazici)
{
    using Kontrol = std::function<void(const EntTeklifDetay&)>;
    const std::vector<OkumaDurumu<EntTeklifDetay, Kontrol>> durumlar = {
        {"tam satır",
         R"({"id":5,"teklifId":42,"stokId":9,"siraNo":1,"stokAdi":"Endüstriyel Mikser 20L","stokMiktar":2,)"
         R"("stokBirimFiyat":750.5,"stokSatirToplam":1501,"stokBirimAdi":"Adet","stokMarka":"Karma"})",
         true,
         [](const EntTeklifDetay& d) {
             EXPECT_EQ(d.siraNo, 1);
             EXPECT_EQ(d.stokMiktar, 2.0);
             EXPECT_EQ(d.stokBirimFiyat, 750.5);
             EXPECT_EQ(d.stokMarka, QStringLiteral("Karma"));
             // Run inside the row's check because it needs the record just read. The text compared
             // after it shows the same number rule as for quotes: quantity 2 is written as 2.0,
             // but siraNo stays 1.
             EXPECT_EQ(gidipGel(d), d);
             EXPECT_EQ(d.toJson().yaz(),
                       QByteArray(R"({"id":5,"teklifId":42,"stokId":9,"siraNo":1,"stokAdi":"Endüstriyel Mikser 20L",)"
                                  R"("stokMiktar":2.0,"stokBirimFiyat":750.5,"stokSatirToplam":1501.0,)"
                                  R"("stokBirimAdi":"Adet","stokMarka":"Karma"})"));
         }},
        {"boş nesne", "{}", true, [](const EntTeklifDetay& d) { EXPECT_EQ(d, EntTeklifDetay::bos()); }},
        {"sıra numarası kırpılır", R"({"siraNo":3.9})", true, [](const EntTeklifDetay& d) { EXPECT_EQ(d.siraNo, 3); }},
        {"miktar metin olamaz", R"({"stokMiktar":"2"})", false, {}},
        {"stok adı sayı olamaz", R"({"stokAdi":12})", false, {}},
        {"stok id bayrak olamaz", R"({"stokId":true})", false, {}},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const auto s = oku<EntTeklifDetay>(d.json);
        ASSERT_EQ(s.has_value(), d.okunur);
        if (s && d.kontrol) d.kontrol(*s);
    }
    // A new line starts with id 0, as a new quote does. An empty object is compared with bos()
    // instead, so the two starting points should not be swapped.
    EXPECT_EQ(EntTeklifDetay().id, 0);
}

TEST(EntTeklifLogKaydi, OkumaTablosu)
{
    using Kontrol = std::function<void(const EntTeklifLog&)>;
    // The date of a log entry is plain text and is never parsed: it keeps its form, and the number
    // 20240701 becomes the text "20240701". The other texts are stricter, as a number in islem
    // fails the read. Ids must be integers in form too, so 3.0 is refused although its value is
    // whole.
    const std::vector<OkumaDurumu<EntTeklifLog, Kontrol>> durumlar = {
        {"tarih gönderildiği gibi metin kalır",
         R"({"id":3,"teklifId":42,"kullaniciId":1,"kullaniciAdi":"Ayşe Demir","islem":"Onaylandı",)"
         R"("aciklama":"Müşteri telefonla onay verdi","tarih":"2024-07-01T10:00:00"})",
         true,
         [](const EntTeklifLog& l) {
             EXPECT_EQ(l.kullaniciAdi, QStringLiteral("Ayşe Demir"));
             EXPECT_EQ(l.islem, QStringLiteral("Onaylandı"));
             EXPECT_EQ(l.tarih, QStringLiteral("2024-07-01T10:00:00"));
         }},
        {"tarih her türden metne döner", R"({"tarih":20240701})", true,
         [](const EntTeklifLog& l) { EXPECT_EQ(l.tarih, QStringLiteral("20240701")); }},
        {"boş tarih boş kalır", R"({"tarih":null})", true, [](const EntTeklifLog& l) { EXPECT_FALSE(l.tarih); }},
        {"id kesirli olamaz", R"({"id":3.0})", false, {}},
        {"teklif id metin olamaz", R"({"teklifId":"42"})", false, {}},
        {"kullanıcı id kesirli olamaz", R"({"kullaniciId":1.5})", false, {}},
        {"işlem sayı olamaz", R"({"islem":1})", false, {}},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const auto l = oku<EntTeklifLog>(d.json);
        ASSERT_EQ(l.has_value(), d.okunur);
        if (l && d.kontrol) d.kontrol(*l);
    }
}

}  // namespace
