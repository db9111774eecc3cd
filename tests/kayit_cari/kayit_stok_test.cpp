/*
 * Pins the JSON reading and writing of stock cards, stock movements, stock statement lines, units,
 * price lists and list prices. The tables share one row type and one runner, which reads each text
 * with oku and passes the record to the row's check. Writer tests compare the exact output and
 * then read it back, which shows the fields that are read but not sent. The last test follows the
 * change flag of a list price through editing, clearing and saving.
 */
#include "kayit.oku.h"

#include "library/models/ent.birim.h"
#include "library/models/ent.fiyat.listesi.h"
#include "library/models/ent.stok.h"

#include <functional>

namespace {

template <class R>
struct Durum {
    const char* ad;
    QByteArray json;
    bool okunur;
    std::function<void(const R&)> kontrol;
};

// R has to be named at the call because it can't be deduced from the nested braces. ASSERT_EQ
// leaves only this function: the remaining rows are skipped, but the calling test goes on with the
// statements after the table. kontrol is called only if the record was read and the row has one.
template <class R>
void tabloyuCalistir(const std::vector<Durum<R>>& durumlar)
{
    for (const Durum<R>& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const std::optional<R> r = oku<R>(d.json);
        ASSERT_EQ(r.has_value(), d.okunur);
        if (r && d.kontrol) d.kontrol(*r);
    }
}

// Integers here accept fractions and are cut, unlike those of EntCari. Dates are the other way
// round: text that is no date, or a number such as 20240305, rejects the whole record instead of
// leaving the field empty. stokKodu does not accept a number either.
TEST(EntStokKaydi, UretilmisOkuyucuTablosu)
{
    tabloyuCalistir<EntStok>({
        {"tamsayılar kırpılır", R"({"id":12.7,"kdvOrani":20,"dovizId":2.0,"ekleyenKullaniciId":-3.9})", true,
         [](const EntStok& s) {
             EXPECT_EQ(s.id, 12);
             EXPECT_EQ(s.kdvOrani, 20);
             EXPECT_EQ(s.dovizId, 2);
             // -3.9 gives -3, so the cut goes towards zero; rounding down would give -4.
             EXPECT_EQ(s.ekleyenKullaniciId, -3);
         }},
        {"boş nesne", "{}", true,
         [](const EntStok& s) {
             EXPECT_FALSE(s.id.has_value());
             EXPECT_FALSE(s.dovizId.has_value());
         }},
        {"okunamayan tarih okumayı bozar", R"({"eklemeTarihi":"05.03.2024"})", false, {}},
        {"metin olmayan tarih okumayı bozar", R"({"eklemeTarihi":20240305})", false, {}},
        {"geçerli tarih", R"({"eklemeTarihi":"2024-03-05T07:20:30Z"})", true,
         [](const EntStok& s) {
             ASSERT_TRUE(s.eklemeTarihi);
             // The Z at the end of the text is remembered as UTC, not just used to convert the
             // time.
             EXPECT_TRUE(s.eklemeTarihi->utc());
         }},
        {"tamsayıda metin", R"({"id":"12"})", false, {}},
        {"fiyatta metin", R"({"tanimliFiyat":"10"})", false, {}},
        {"metinde sayı", R"({"stokKodu":100})", false, {}},
    });
    // Differs from reading {}, which leaves id empty.
    EXPECT_EQ(EntStok().id, 0);
}

TEST(EntStokKaydi, YaziciOnBirAnahtariSirayla)
{
    const auto s = oku<EntStok>(R"({"id":5,"stokKodu":"STK-0005","stokAdi":"A4 Fotokopi Kağıdı","birimAdi":"Koli",)"
                                R"("stokMarka":"Copier","tanimliFiyat":1500,"ekleyenKullaniciId":1,)"
                                R"("eklemeTarihi":"2024-03-05T10:20:30.000001","kategoriAdi":"Kırtasiye",)"
                                R"("kdvOrani":20,"dovizId":null})");
    ASSERT_TRUE(s);
    // 1500 comes back as 1500.0, dovizId keeps its key as null, and the single microsecond in
    // .000001 survives.
    EXPECT_EQ(s->toJson().yaz(),
              QByteArray(R"({"id":5,"stokKodu":"STK-0005","stokAdi":"A4 Fotokopi Kağıdı","birimAdi":"Koli",)"
                         R"("stokMarka":"Copier","tanimliFiyat":1500.0,"ekleyenKullaniciId":1,)"
                         R"("eklemeTarihi":"2024-03-05T10:20:30.000001","kategoriAdi":"Kırtasiye",)"
                         R"("kdvOrani":20,"dovizId":null})"));
    EXPECT_EQ(gidipGel(*s), *s);
    // A card with nothing filled in still writes all eleven keys, so their number does not depend
    // on the content.
    EXPECT_EQ(anahtarlar(EntStok().toJson()).size(), 11);
}

// The first row puts an object in stokKodu and must still be read, so a wrong type there does no
// harm, while in tutar, belgeId or stokId it rejects the record. stokId refuses 5.0 although the
// value is whole.
TEST(EntStokHareketKaydi, OkumaTablosu)
{
    tabloyuCalistir<EntStokHareket>({
        {"tam satır",
         R"({"id":1,"stokId":5,"tur":2,"miktar":3,"birimFiyat":120.5,"tutar":361.5,"tarih":"2024-04-01T12:00:00",)"
         R"("aciklama":"Satış","belgeTur":1,"belgeId":9,"dovizFiyat":null,"kur":null,"stokKodu":{"x":1},"stokAdi":"Toner"})",
         true,
         [](const EntStokHareket& h) {
             EXPECT_EQ(h.stokId, 5);
             EXPECT_FALSE(h.giris());
             EXPECT_EQ(h.miktar, 3.0);
             EXPECT_EQ(h.stokAdi, QStringLiteral("Toner"));
         }},
        {"ad yoksa boş metin", R"({"stokId":5})", true, [](const EntStokHareket& h) { EXPECT_EQ(h.stokAdi, QString()); }},
        {"denetlenen tutar metin olamaz", R"({"tutar":"10"})", false, {}},
        {"denetlenen belgeId kesirli olamaz", R"({"belgeId":1.5})", false, {}},
        {"stokId kesirli olamaz", R"({"stokId":5.0})", false, {}},
    });
}

// elleMi is true when belgeTur is 0 or missing and false for 1. An amount that is not given, like
// cikis in the first row, reads as 0, but a missing kur stays empty.
TEST(EntStokEkstreSatirKaydi, OkumaTablosu)
{
    tabloyuCalistir<EntStokEkstreSatir>({
        {"elle hareket", R"({"id":3,"tur":1,"tarih":"2024-04-01","aciklama":"Sayım öncesi","belgeTur":0,)"
                         R"("belgeId":null,"giris":10,"kalan":10,"birimFiyat":5})",
         true,
         [](const EntStokEkstreSatir& s) {
             EXPECT_TRUE(s.elleMi());
             EXPECT_EQ(s.giris, 10.0);
             EXPECT_EQ(s.cikis, 0.0);
             EXPECT_EQ(s.kalan, 10.0);
             EXPECT_FALSE(s.kur.has_value());
         }},
        {"fatura satırı silinemez", R"({"belgeTur":1})", true, [](const EntStokEkstreSatir& s) { EXPECT_FALSE(s.elleMi()); }},
        {"belgeTur yoksa elle", "{}", true, [](const EntStokEkstreSatir& s) { EXPECT_TRUE(s.elleMi()); }},
        {"denetlenen tur metin olamaz", R"({"tur":"1"})", false, {}},
        {"kalan metin olamaz", R"({"kalan":"1"})", false, {}},
    });
}

TEST(EntBirimKaydi, VarsayilanlarVeDortAnahtarliYazici)
{
    tabloyuCalistir<EntBirim>({
        {"boş nesne varsayılanları", "{}", true,
         [](const EntBirim& b) {
             // Here {} and a default-built record are equal, id 0 included, unlike EntCari and
             // EntStok, where reading {} leaves id empty.
             EXPECT_EQ(b, EntBirim());
             EXPECT_EQ(b.toJson().yaz(), QByteArray(R"({"id":0,"kodu":"","adi":"","evrenselKod":""})"));
         }},
        {"metinler metin biçimiyle", R"({"id":4,"kodu":12,"adi":"Koli","evrenselKod":null,"stokSayisi":31})", true,
         [](const EntBirim& b) {
             EXPECT_EQ(b.kodu, QStringLiteral("12"));
             EXPECT_EQ(b.evrenselKod, QString());
             EXPECT_EQ(b.stokSayisi, 31);
             // The number 12 was read as text and is therefore written in quotes; null comes back
             // as an empty text, and stokSayisi is read but not sent.
             EXPECT_EQ(b.toJson().yaz(), QByteArray(R"({"id":4,"kodu":"12","adi":"Koli","evrenselKod":""})"));
         }},
        {"id kesirli olamaz", R"({"id":1.5})", false, {}},
        {"stokSayisi metin olamaz", R"({"stokSayisi":"3"})", false, {}},
    });
}

// dovizTuru does not reject a record in these rows: 2 and 2.0 give 2, while 3, the text "2" and a
// missing key give 1. The flags fall back as well, so the text "true" leaves kdvDahil false and
// null leaves aktif true. tur and cariSayisi are strict and make the read fail.
TEST(EntFiyatListesiKaydi, OkumaTablosu)
{
    tabloyuCalistir<EntFiyatListesi>({
        {"varsayılanlar", "{}", true,
         [](const EntFiyatListesi& l) {
             EXPECT_EQ(l, EntFiyatListesi());
             EXPECT_EQ(l.tur, 2);
             EXPECT_TRUE(l.aktif);
             EXPECT_FALSE(l.kdvDahil);
             EXPECT_EQ(l.dovizTuru, 1);
             EXPECT_EQ(l.sembol(), QStringLiteral("₺"));
         }},
        {"dolar listesi", R"({"dovizTuru":2})", true,
         [](const EntFiyatListesi& l) {
             EXPECT_EQ(l.dovizTuru, 2);
             EXPECT_EQ(l.sembol(), QStringLiteral("$"));
         }},
        {"metin 2 lira sayılır", R"({"dovizTuru":"2"})", true, [](const EntFiyatListesi& l) { EXPECT_EQ(l.dovizTuru, 1); }},
        {"3 lira sayılır", R"({"dovizTuru":3})", true, [](const EntFiyatListesi& l) { EXPECT_EQ(l.dovizTuru, 1); }},
        {"2.0 dolar sayılır", R"({"dovizTuru":2.0})", true, [](const EntFiyatListesi& l) { EXPECT_EQ(l.dovizTuru, 2); }},
        {"bayraklar", R"({"kdvDahil":"true","aktif":null})", true,
         [](const EntFiyatListesi& l) {
             EXPECT_FALSE(l.kdvDahil);
             EXPECT_TRUE(l.aktif);
         }},
        {"tur kesirli olamaz", R"({"tur":1.0})", false, {}},
        {"cariSayisi metin olamaz", R"({"cariSayisi":"1"})", false, {}},
    });
}

TEST(EntFiyatListesiKaydi, YaziciDovizTurunuEnSonaYazar)
{
    const auto l = oku<EntFiyatListesi>(R"({"id":2,"adi":"Bayi Listesi","tur":2,"kdvDahil":true,"aktif":false,)"
                                        R"("dovizTuru":2,"aciklama":"2025 bayi","stokSayisi":40,"cariSayisi":3})");
    ASSERT_TRUE(l);
    // dovizTuru stands before aciklama in the input but is written last. stokSayisi and cariSayisi
    // are missing from the output.
    EXPECT_EQ(l->toJson().yaz(), QByteArray(R"({"id":2,"adi":"Bayi Listesi","tur":2,"kdvDahil":true,"aktif":false,)"
                                            R"("aciklama":"2025 bayi","dovizTuru":2})"));
    EntFiyatListesi geri = *gidipGel(*l);
    EXPECT_EQ(geri.stokSayisi, 0);
    // Restores the two counts that the writer leaves out, so that the final comparison covers all
    // the other fields.
    geri.stokSayisi = 40;
    geri.cariSayisi = 3;
    EXPECT_EQ(geri, *l);
}

TEST(EntListeFiyatKaydi, OkumaVeDegistiBayragi)
{
    tabloyuCalistir<EntListeFiyat>({
        {"fiyatı olan satır", R"({"stokId":12,"stokKodu":"STK-0012","tanimliFiyat":100,"dovizId":2.9,"fiyat":95.5})", true,
         [](const EntListeFiyat& f) {
             EXPECT_EQ(f.dovizId, 2);
             // The reader stores the price in kayitliFiyat too, so a freshly read row counts as
             // unchanged.
             EXPECT_EQ(f.kayitliFiyat, 95.5);
             EXPECT_FALSE(f.degisti());
         }},
        {"fiyatsız satır", R"({"stokId":13})", true,
         [](const EntListeFiyat& f) {
             // A missing tanimliFiyat becomes 0, but a missing fiyat stays empty, which tells "no
             // price in this list" from a price of zero.
             EXPECT_EQ(f.tanimliFiyat, 0.0);
             EXPECT_FALSE(f.fiyat.has_value());
             EXPECT_FALSE(f.degisti());
         }},
        {"fiyat metin olamaz", R"({"fiyat":"95,5"})", false, {}},
        {"dovizId metin olamaz", R"({"dovizId":"2"})", false, {}},
        {"stokId kesirli olamaz", R"({"stokId":12.0})", false, {}},
    });

    // Starts with 95.5 as both the current and the saved price; each step below changes one side
    // and asks degisti again.
    EntListeFiyat fiyatli = *oku<EntListeFiyat>(R"({"stokId":12,"fiyat":95.5})");
    fiyatli.fiyat = 99.0;
    EXPECT_TRUE(fiyatli.degisti());
    fiyatli.fiyat.reset();
    EXPECT_TRUE(fiyatli.degisti());  // an empty and a set value differ
    fiyatli.kayitliFiyat = fiyatli.fiyat;  // what the caller does after saving
    EXPECT_FALSE(fiyatli.degisti());

    EntListeFiyat fiyatsiz = *oku<EntListeFiyat>(R"({"stokId":13})");
    fiyatsiz.fiyat = 10.0;
    EXPECT_TRUE(fiyatsiz.degisti());
    fiyatsiz.fiyat.reset();
    // Back to empty, as it was read: degisti compares with the saved value and does not remember
    // that 10.0 was entered in between.
    EXPECT_FALSE(fiyatsiz.degisti());
}

}  // namespace
