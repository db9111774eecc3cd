/*
 * Checks the readers of the report records with tables: a row holds a name, a JSON text, whether
 * it must be readable and, for readable ones, a check of the fields. tabloyuSina runs the rows of
 * a table through oku, so no server or event loop is involved. The tables pin which wrong types
 * are converted, which leave a field empty and which refuse the whole record. These rules differ
 * between records, even for fields of the same name.
 */
#include "kayit.oku.h"

#include "library/models/ent.rapor.detay.h"
#include "library/models/ent.rapor.h"

#include <functional>

namespace {

// Left empty in rows that must be refused, as there is no record to look at.
template <class R>
using Kontrol = std::function<void(const R&)>;

// The record type has to be named at the call, because it cannot be deduced from a braced table
// whose checks are lambdas.
template <class R>
void tabloyuSina(const std::vector<OkumaDurumu<R, Kontrol<R>>>& durumlar)
{
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const auto r = oku<R>(d.json);
        // Ends this function on a mismatch, so later rows are not run; the trace above names the
        // row that failed.
        ASSERT_EQ(r.has_value(), d.okunur);
        // Calling an empty std::function throws, hence the second condition for rows without a
        // check.
        if (r && d.kontrol) d.kontrol(*r);
    }
}

// Strict about counts: satisAdet 4.0 is refused although it is a whole number, while the invoice
// report further down takes the same value. Amounts may be whole or fractional but not text, and
// one bad entry in topCari refuses the whole summary.
TEST(EntRaporKaydi, OkumaTablosu)
{
    tabloyuSina<EntRapor>({
        {"tam özet",
         R"({"bas":"2024-03-01","bit":"2024-03-31","satisToplam":120000,"satisMatrah":100000,"satisKdv":20000,"satisAdet":14,)"
         R"("alisToplam":60000.5,"alisMatrah":50000,"alisKdv":10000.5,"alisAdet":6,"brutKar":50000,"tahsilat":80000,)"
         R"("odeme":30000,"netKasaAkisi":50000,"topCari":[{"cari":"Yıldız Gıda Ltd. Şti.","tutar":45000,"adet":5},{}]})",
         true,
         [](const EntRapor& r) {
             EXPECT_EQ(r.bas, QStringLiteral("2024-03-01"));
             EXPECT_EQ(r.satisAdet, 14);
             EXPECT_EQ(r.alisKdv, 10000.5);
             // The sample figures fit together: 80000 collected less 30000 paid is 50000.
             EXPECT_EQ(r.netKasaAkisi, 50000.0);
             ASSERT_EQ(r.topCari.size(), 2);
             EXPECT_EQ(r.topCari[0].adet, 5);
             // An entry given as {} is kept as a default record and still counts towards the size.
             EXPECT_EQ(r.topCari[1], EntTopCari());
         }},
        {"boş nesne: sıfırlar", "{}", true, [](const EntRapor& r) { EXPECT_EQ(r, EntRapor()); }},
        {"dönem metni her biçimden", R"({"bas":20240301,"bit":null})", true,
         [](const EntRapor& r) {
             // The period is held as text, so the number 20240301 turns into its digits and null
             // into an empty text.
             EXPECT_EQ(r.bas, QStringLiteral("20240301"));
             EXPECT_EQ(r.bit, QStringLiteral(""));
         }},
        {"adet kesirli olamaz", R"({"satisAdet":4.0})", false, {}},
        {"tutar metin olamaz", R"({"satisToplam":"120000"})", false, {}},
        {"liste dizi olmalı", R"({"topCari":{}})", false, {}},
        {"liste elemanı okunmalı", R"({"topCari":[{"adet":1.5}]})", false, {}},
    });
}

// Here whole-number fields are cut, not refused, when a fraction arrives, but text in them refuses
// the row. An unreadable date merely leaves its field empty.
TEST(EntCariRaporKaydi, OkumaTablosu)
{
    tabloyuSina<EntCariRapor>({
        {"tam satır",
         R"({"cariId":12,"cariTipi":3,"doviz":2,"hareketAdet":8,"unvan":"Ege Mermer A.Ş.","cariKodu":120,"telefon":"0232 310 45 67",)"
         R"("il":"İzmir","borc":1500,"alacak":500.25,"bakiye":999.75,"bakiyeTL":38240.44,"sonHareket":"2024-03-05T10:20:30"})",
         true,
         [](const EntCariRapor& c) {
             EXPECT_EQ(c.cariTipi, 3);
             EXPECT_EQ(c.doviz, 2);
             // The code arrives as the number 120 and is kept as text.
             EXPECT_EQ(c.cariKodu, QStringLiteral("120"));
             EXPECT_EQ(c.bakiyeTL, 38240.44);
             EXPECT_EQ(c.sonHareket->zaman, QDateTime(QDate(2024, 3, 5), QTime(10, 20, 30)));
         }},
        {"varsayılanlar", "{}", true,
         [](const EntCariRapor& c) {
             EXPECT_EQ(c, EntCariRapor());
             // The type and the currency start at 1, not 0, when the server leaves them out.
             EXPECT_EQ(c.cariTipi, 1);
             EXPECT_EQ(c.doviz, 1);
             // A missing code stays unset, which is not the same as an empty text.
             EXPECT_FALSE(c.cariKodu.has_value());
         }},
        {"kimlikler kesirden kırpılır", R"({"cariId":12.9,"cariTipi":2.5,"hareketAdet":3.5})", true,
         [](const EntCariRapor& c) {
             // Cut and not rounded: 12.9 gives 12 and 2.5 gives 2. The 3.5 in hareketAdet passes
             // too; the record does not keep that field, but text in it would still refuse the
             // row.
             EXPECT_EQ(c.cariId, 12);
             EXPECT_EQ(c.cariTipi, 2);
         }},
        {"okunamayan tarih boş kalır", R"({"sonHareket":"05.03.2024","unvan":"A"})", true,
         [](const EntCariRapor& c) {
             // The rest of the row survives the bad date, as the name shows.
             EXPECT_FALSE(c.sonHareket.has_value());
             EXPECT_EQ(c.unvan, QStringLiteral("A"));
         }},
        {"tutulmayan hareket adedi de sınanır", R"({"hareketAdet":"5"})", false, {}},
        {"kimlik metin olamaz", R"({"cariId":"12"})", false, {}},
        {"bakiye metin olamaz", R"({"bakiye":"1,5"})", false, {}},
    });
}

// Separates an unknown price or cost from zero, and checks stokId for its type even though the
// record does not keep it.
TEST(EntStokRaporKaydi, OkumaTablosu)
{
    tabloyuSina<EntStokRapor>({
        {"tam satır",
         R"({"stokId":5,"satisDoviz":2,"stokAdi":"SSD 1 TB","stokKodu":"STK-0005","birim":"Adet","kategori":"Bilgisayar",)"
         R"("marka":null,"giris":40,"cikis":12.5,"miktar":27.5,"maliyetDegeri":68750,"satisDegeri":96250,"birimMaliyet":2500,)"
         R"("satisFiyati":3500,"satisFiyatiDoviz":91.5,"sonHareket":"2024-03-05"})",
         true,
         [](const EntStokRapor& s) {
             // The sample is consistent: 40 - 12.5 = 27.5 in stock, worth 27.5 x 2500 = 68750 at
             // cost and 27.5 x 3500 = 96250 at the sales price.
             EXPECT_EQ(s.satisDoviz, 2);
             EXPECT_FALSE(s.marka.has_value());
             EXPECT_EQ(s.cikis, 12.5);
             EXPECT_EQ(s.birimMaliyet, 2500.0);
             EXPECT_EQ(s.satisFiyatiDoviz, 91.5);
             // A date without a time is read as midnight of that day.
             EXPECT_EQ(s.sonHareket->zaman, QDateTime(QDate(2024, 3, 5), QTime(0, 0)));
         }},
        {"alışı olmayan kartın maliyeti yoktur, sıfır değil", R"({"stokAdi":"Hizmet"})", true,
         [](const EntStokRapor& s) {
             EXPECT_EQ(s.satisDoviz, 1);
             // Test these fields for a value before using them in a sum; the quantity below does
             // default to 0.
             EXPECT_FALSE(s.birimMaliyet.has_value());
             EXPECT_FALSE(s.satisFiyati.has_value());
             EXPECT_EQ(s.miktar, 0.0);
         }},
        {"kod sayı olarak da gelir", R"({"stokKodu":1500.0,"birim":true})", true,
         [](const EntStokRapor& s) {
             // The number keeps the form it had in the JSON, so the code becomes "1500.0" and not
             // "1500".
             EXPECT_EQ(s.stokKodu, QStringLiteral("1500.0"));
             EXPECT_EQ(s.birim, QStringLiteral("true"));
         }},
        {"tutulmayan kimlik de sınanır", R"({"stokId":"5"})", false, {}},
        {"maliyet metin olamaz", R"({"birimMaliyet":"2500"})", false, {}},
        {"döviz metin olamaz", R"({"satisDoviz":"2"})", false, {}},
    });
}

// The ozet object is required, though it may be empty; the three lists may be missing, but must be
// arrays when present. One unreadable product refuses the whole report.
TEST(EntFaturaRaporKaydi, OkumaTablosu)
{
    tabloyuSina<EntFaturaRapor>({
        {"tam rapor",
         R"({"ozet":{"satisAdet":4.0,"alisAdet":2,"maliyetEksikUrun":1,"satisMatrah":10000,"satisToplam":12000,"alisMatrah":5000,)"
         R"("alisToplam":6000,"maliyet":6500,"brutKar":3500,"karYuzde":35,"stoksuzSatis":750},)"
         R"("satislar":[{"id":57,"kalem":3,"cari":"Yıldız Gıda","fisNo":"F12","belgeNo":"","tarih":"2024-03-05T10:20:30",)"
         R"("matrah":1000,"kdv":200,"toplam":1200,"maliyet":700,"kar":300,"karYuzde":30,"maliyetEksik":true}],)"
         R"("alislar":[],"urunler":[{"stokId":5,"stokAdi":"SSD 1 TB","stokKodu":"STK-0005","birim":"Adet","miktar":2,)"
         R"("satis":7000,"maliyet":5000,"kar":2000,"karYuzde":28.57,"maliyetEksik":1}]})",
         true,
         [](const EntFaturaRapor& f) {
             // The totals inside ozet land directly on the report. 4.0 is accepted for a count
             // here.
             EXPECT_EQ(f.satisAdet, 4);
             EXPECT_EQ(f.maliyetEksikUrun, 1);
             EXPECT_EQ(f.stoksuzSatis, 750.0);
             ASSERT_EQ(f.satislar.size(), 1);
             EXPECT_TRUE(f.satislar[0].maliyetEksik);
             // belgeNo is empty in this line, so the number shown is fisNo.
             EXPECT_EQ(f.satislar[0].no(), QStringLiteral("F12"));
             EXPECT_TRUE(f.alislar.isEmpty());
             ASSERT_EQ(f.urunler.size(), 1);
             EXPECT_FALSE(f.urunler[0].maliyetEksik);  // only JSON true sets it
             // 2000 of profit on 7000 of sales is 28.57 percent, given by the server already
             // rounded.
             EXPECT_EQ(f.urunler[0].karYuzde, 28.57);
         }},
        {"boş özet: varsayılanlar", R"({"ozet":{}})", true, [](const EntFaturaRapor& f) { EXPECT_EQ(f, EntFaturaRapor()); }},
        {"özetsiz rapor okunmaz", R"({"satislar":[]})", false, {}},
        {"özet null olamaz", R"({"ozet":null})", false, {}},
        {"özet nesne olmalı", R"({"ozet":[]})", false, {}},
        {"özetteki tutar metin olamaz", R"({"ozet":{"maliyet":"6500"}})", false, {}},
        {"satır listesi dizi olmalı", R"({"ozet":{},"alislar":{}})", false, {}},
        {"okunamayan ürün raporu bozar", R"({"ozet":{},"urunler":[{"stokId":"5"}]})", false, {}},
    });
}

// no() takes belgeNo if it is not empty, else fisNo, else # and the id. With id 57 and both texts
// empty that gives #57, and with nothing at all #0, since a missing id is 0.
TEST(EntFaturaRaporSatirKaydi, GosterilenNumara)
{
    const std::vector<std::pair<QByteArray, QString>> durumlar = {
        {R"({"id":57,"belgeNo":"VLR2024000000057","fisNo":"F12"})", QStringLiteral("VLR2024000000057")},
        {R"({"id":57,"belgeNo":"","fisNo":"F12"})", QStringLiteral("F12")},
        {R"({"id":57,"belgeNo":null,"fisNo":"F12"})", QStringLiteral("F12")},
        {R"({"id":57})", QStringLiteral("#57")},
        {R"({"id":57,"belgeNo":"","fisNo":""})", QStringLiteral("#57")},
        {R"({"belgeNo":"  ","fisNo":"F12"})", QStringLiteral("  ")},  // blanks count as a number
        {R"({"fisNo":1204})", QStringLiteral("1204")},
        {R"({})", QStringLiteral("#0")},
    };
    for (const auto& [json, no] : durumlar) {
        // The rows have no names, so the JSON itself marks the failing one.
        SCOPED_TRACE(json.constData());
        const auto s = oku<EntFaturaRaporSatir>(json);
        ASSERT_TRUE(s);
        EXPECT_EQ(s->no(), no);
    }
    const auto bos = oku<EntFaturaRaporSatir>("{}");
    // A line without a customer shows a dash, not an empty text.
    EXPECT_EQ(bos->cari, QStringLiteral("-"));
    EXPECT_FALSE(bos->maliyetEksik);
    // Fractions in id and kalem are cut, so 57.9 is 57, whereas text in a number field, as in the
    // two lines below, refuses the line.
    EXPECT_EQ(oku<EntFaturaRaporSatir>(R"({"id":57.9,"kalem":2.2})")->id, 57);
    EXPECT_FALSE(oku<EntFaturaRaporSatir>(R"({"id":"57"})"));
    EXPECT_FALSE(oku<EntFaturaRaporSatir>(R"({"toplam":"1200"})"));
}

// Texts are taken from any JSON value, so an odd entry in the error log can still be shown; the
// user id alone is checked for its type here.
TEST(EntHataKaydiKaydi, OkumaTablosu)
{
    tabloyuSina<EntHataKaydi>({
        {"tam kayıt",
         R"({"kod":"HK-1042","firma":"ORNEK","islem":"POST /api/Fatura/FaturaEkleGuncelle","baglam":"FaturaServis.kaydet",)"
         R"("ozet":"Stok kartı bulunamadı.","kullaniciAdi":"admin","ayrinti":"at Fatura.kaydet","kullaniciId":1,)"
         R"("tarih":"2024-03-05T07:20:30Z"})",
         true,
         [](const EntHataKaydi& h) {
             EXPECT_EQ(h.kod, QStringLiteral("HK-1042"));
             EXPECT_EQ(h.kullaniciId, 1);
             // The Z at the end of the date marks it as UTC. The time is kept as 07:20:30 in UTC
             // and not turned into local time.
             EXPECT_TRUE(h.tarih->utc());
             EXPECT_EQ(h.tarih->zaman, QDateTime(QDate(2024, 3, 5), QTime(7, 20, 30), Qt::UTC));
         }},
        {"varsayılanlar", "{}", true,
         [](const EntHataKaydi& h) {
             EXPECT_EQ(h, EntHataKaydi());
             // Unset and not 0, so an entry without a user differs from one with an id.
             EXPECT_FALSE(h.kullaniciId.has_value());
             EXPECT_EQ(h.ozet, QStringLiteral(""));
         }},
        {"metinler her biçimden", R"({"kod":1042,"kullaniciAdi":7,"ayrinti":{"satir":3}})", true,
         [](const EntHataKaydi& h) {
             EXPECT_EQ(h.kod, QStringLiteral("1042"));
             EXPECT_EQ(h.kullaniciAdi, QStringLiteral("7"));
             // A nested object is kept as its compact JSON text.
             EXPECT_EQ(h.ayrinti, QStringLiteral(R"({"satir":3})"));
         }},
        {"kullanıcı kimliği kırpılır", R"({"kullaniciId":4.8})", true, [](const EntHataKaydi& h) { EXPECT_EQ(h.kullaniciId, 4); }},
        {"kullanıcı kimliği metin olamaz", R"({"kullaniciId":"4"})", false, {}},
    });
}

}  // namespace
