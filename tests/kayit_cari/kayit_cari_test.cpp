/*
 * Pins how account, account movement, cash box and cash movement records are read from JSON and
 * written back. Table tests pass each text to oku, compare whether a record came out with okunur,
 * and hand a readable record to the row's kontrol. Writer tests compare the exact bytes or key
 * order of toJson and use gidipGel to write a record and read it again. The readers differ in
 * strictness from field to field, so a rule proved for one field must not be carried over to
 * another.
 */
#include "kayit.oku.h"

#include "library/models/ent.cari.h"
#include "library/models/ent.kasa.h"

#include <functional>

namespace {

// Holds all 21 keys in the order the writer uses, with tckn, telefon2 and webAdres as null. The
// date has six fraction digits so that the microsecond part is exercised.
const QByteArray kTamCari = R"({"id":7,"cariKodu":"C-0007","unvan":"Yıldız Gıda Ltd. Şti.","cariTipi":3,
"vergiDairesi":"Kadıköy","vergiNo":"9876543210","tckn":null,"telefon":"0216 555 10 20","telefon2":null,
"email":"muhasebe@yildizgida.com.tr","webAdres":null,"adres":"Moda Cad. No:5","il":"İstanbul","ilce":"Kadıköy",
"aciklama":"Vadeli çalışır","eFaturaMukellef":true,"eFaturaAlias":"urn:mail:defaultpk@yildizgida.com.tr",
"eklemeTarihi":"2024-03-05T10:20:30.123456","ekleyenKullaniciId":1,"fiyatListeId":2,"dovizTuru":2})";

struct CariDurum {
    const char* ad;
    QByteArray json;
    bool okunur;
    // Left empty in rows that must not be readable; the loop tests it before calling, since
    // calling an empty std::function throws.
    std::function<void(const EntCari&)> kontrol;
};

TEST(EntCariKaydi, OkumaTablosu)
{
    const std::vector<CariDurum> durumlar = {
        {"tam kayıt", kTamCari, true,
         [](const EntCari& c) {
             EXPECT_EQ(c.id, 7);
             EXPECT_EQ(c.unvan, QStringLiteral("Yıldız Gıda Ltd. Şti."));
             EXPECT_EQ(c.cariTipi, 3);
             EXPECT_FALSE(c.tckn.has_value());
             EXPECT_EQ(c.eFaturaMukellef, true);
             ASSERT_TRUE(c.eklemeTarihi.has_value());
             // The fraction .123456 is split: mikro holds only the 456 below the millisecond.
             EXPECT_EQ(c.eklemeTarihi->mikro, 456);
             EXPECT_EQ(c.dovizTuru, 2);
             EXPECT_TRUE(c.dolarMi());
         }},
        {"boş nesne: her alan boş", "{}", true,
         [](const EntCari& c) {
             // Reading {} gives bos(), where even id is empty. That is not the same as EntCari(),
             // which starts with id 0.
             EXPECT_EQ(c, EntCari::bos());
             EXPECT_FALSE(c.id.has_value());
         }},
        {"tamsayı alanında 12.0", R"({"id":12.0})", false, {}},
        {"tamsayı alanında metin", R"({"fiyatListeId":"2"})", false, {}},
        {"metin alanında sayı", R"({"unvan":5})", false, {}},
        {"bayrakta metin", R"({"eFaturaMukellef":"true"})", false, {}},
        {"okunamayan esnek tarih boş kalır", R"({"id":3,"eklemeTarihi":"05.03.2024","unvan":"A"})", true,
         [](const EntCari& c) {
             // A date that can't be read costs only itself; id and unvan from the same object are
             // kept. A wrong type in an integer, text or flag field, as in the rows above, rejects
             // the whole record.
             EXPECT_FALSE(c.eklemeTarihi.has_value());
             EXPECT_EQ(c.id, 3);
             EXPECT_EQ(c.unvan, QStringLiteral("A"));
         }},
        {"esnek tarih sayının metin biçiminden okunur", R"({"eklemeTarihi":20240305})", true,
         [](const EntCari& c) {
             ASSERT_TRUE(c.eklemeTarihi.has_value());
             // The number is turned into the text 20240305 and read as a date without separators.
             // The number 5 in the next row goes the same way, but its text is no date.
             EXPECT_EQ(c.eklemeTarihi->gun(), QStringLiteral("2024-03-05"));
         }},
        {"tarih olmayan sayı boş kalır", R"({"eklemeTarihi":5})", true,
         [](const EntCari& c) { EXPECT_FALSE(c.eklemeTarihi.has_value()); }},
    };
    for (const CariDurum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const std::optional<EntCari> c = oku<EntCari>(d.json);
        // A mismatch ends the whole test, so later rows are not run; the trace above names the row
        // that failed.
        ASSERT_EQ(c.has_value(), d.okunur);
        if (c && d.kontrol) d.kontrol(*c);
    }
}

TEST(EntCariKaydi, YaziciTumAnahtarlariOkumaSirasiylaYazarVeGeriOkunur)
{
    const EntCari c = *oku<EntCari>(kTamCari);
    const JsonNesne n = c.toJson();
    EXPECT_EQ(anahtarlar(n),
              QStringList({"id", "cariKodu", "unvan", "cariTipi", "vergiDairesi", "vergiNo", "tckn", "telefon",
                           "telefon2", "email", "webAdres", "adres", "il", "ilce", "aciklama", "eFaturaMukellef",
                           "eFaturaAlias", "eklemeTarihi", "ekleyenKullaniciId", "fiyatListeId", "dovizTuru"}));
    // An empty field keeps its key with a null value, so the key list is the same for full and
    // sparse records.
    EXPECT_TRUE(n.value("tckn").isNull());
    EXPECT_EQ(n.value("eklemeTarihi").toString(), QStringLiteral("2024-03-05T10:20:30.123456"));
    EXPECT_EQ(gidipGel(c), c);
}

TEST(EntCariKaydi, YeniHesapIdSifirIleBaslarVeDovizBirOlarakGider)
{
    EXPECT_EQ(EntCari().id, 0);
    // A new account writes null for everything unset except id, which is 0, and dovizTuru, which
    // is 1.
    EXPECT_EQ(EntCari().toJson().yaz(),
              QByteArray(R"({"id":0,"cariKodu":null,"unvan":null,"cariTipi":null,"vergiDairesi":null,"vergiNo":null,)"
                         R"("tckn":null,"telefon":null,"telefon2":null,"email":null,"webAdres":null,"adres":null,)"
                         R"("il":null,"ilce":null,"aciklama":null,"eFaturaMukellef":null,"eFaturaAlias":null,)"
                         R"("eklemeTarihi":null,"ekleyenKullaniciId":null,"fiyatListeId":null,"dovizTuru":1})"));

    // The left value is what the record holds, the right one what is written. Only 2 goes out as
    // 2; an empty value, 5, 0 and -2 all become 1.
    const std::vector<std::pair<std::optional<qint64>, qint64>> dovizler = {
        {std::nullopt, 1}, {1, 1}, {2, 2}, {5, 1}, {0, 1}, {-2, 1}};
    for (const auto& [tutulan, giden] : dovizler) {
        // -99 stands for the empty value in the trace; it is not one of the tested values, so the
        // row stays recognisable.
        SCOPED_TRACE(tutulan.value_or(-99));
        EntCari c;
        c.dovizTuru = tutulan;
        EXPECT_EQ(c.toJson().value("dovizTuru"), JsonDeger(giden));
    }
}

// A time without a zone is written back without one, while Z or an offset leads to UTC with a Z:
// 10:20:30+03:00 becomes 07:20:30.000Z. Missing seconds and milliseconds are filled with zeros.
TEST(EntCariKaydi, TarihlerSaatDilimiyleYazilir)
{
    const std::vector<std::pair<QByteArray, QString>> durumlar = {
        {"2024-03-05T10:20:30", "2024-03-05T10:20:30.000"},
        {"2024-03-05T07:20:30Z", "2024-03-05T07:20:30.000Z"},
        {"2024-03-05 10:20", "2024-03-05T10:20:00.000"},
        {"2024-03-05T10:20:30+03:00", "2024-03-05T07:20:30.000Z"},
    };
    for (const auto& [gelen, giden] : durumlar) {
        SCOPED_TRACE(gelen.constData());
        const auto c = oku<EntCari>(R"({"eklemeTarihi":")" + gelen + R"("})");
        ASSERT_TRUE(c && c->eklemeTarihi);
        EXPECT_EQ(c->toJson().value("eklemeTarihi").toString(), giden);
    }
}

// Amounts accept whole numbers, so 1500 reads as 1500.0, but not text. A missing or null amount
// becomes 0, whereas a missing kur stays empty, which keeps "no rate" apart from a rate of zero.
// The full row gives borc 1500 and bakiye 1500.5, so swapped fields would show.
TEST(EntCariHareketKaydi, OkumaTablosu)
{
    struct Durum {
        const char* ad;
        QByteArray json;
        bool okunur;
        std::function<void(const EntCariHareket&)> kontrol;
    };
    const std::vector<Durum> durumlar = {
        {"tam satır",
         R"({"id":41,"tur":1,"tarih":"2024-05-02T09:00:00","aciklama":"Fatura F-2024-0012","belgeTur":1,)"
         R"("belgeId":12,"borc":1500,"alacak":0,"bakiye":1500.5,"tlTutar":57375,"kur":38.25})",
         true,
         [](const EntCariHareket& h) {
             EXPECT_EQ(h.id, 41);
             EXPECT_EQ(h.belgeTur, 1);
             EXPECT_EQ(h.belgeId, 12);
             EXPECT_EQ(h.borc, 1500.0);
             EXPECT_EQ(h.bakiye, 1500.5);
             EXPECT_EQ(h.tlTutar, 57375.0);
             EXPECT_EQ(h.kur, 38.25);
             ASSERT_TRUE(h.tarih.has_value());
         }},
        {"eksik tutarlar sıfır, kur boş", R"({"id":1,"borc":null})", true,
         [](const EntCariHareket& h) {
             EXPECT_EQ(h.borc, 0.0);
             EXPECT_EQ(h.alacak, 0.0);
             EXPECT_EQ(h.bakiye, 0.0);
             EXPECT_EQ(h.tlTutar, 0.0);
             EXPECT_FALSE(h.kur.has_value());
         }},
        {"yalnız denetlenen tur da yanlış türde olamaz", R"({"tur":"1"})", false, {}},
        {"tur kesirli olamaz", R"({"tur":1.0})", false, {}},
        {"tutar metin olamaz", R"({"borc":"10"})", false, {}},
        {"belgeTur kesirli olamaz", R"({"belgeTur":5.0})", false, {}},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const auto h = oku<EntCariHareket>(d.json);
        ASSERT_EQ(h.has_value(), d.okunur);
        if (h && d.kontrol) d.kontrol(*h);
    }
}

// Number rules differ inside this record: hareketAdet is cut to a whole number, 12.9 to 12, while
// tur refuses even 2.0. aktif turns false only on a JSON false; 0 or a missing key leaves it true.
TEST(EntKasaKaydi, OkumaTablosu)
{
    struct Durum {
        const char* ad;
        QByteArray json;
        bool okunur;
        std::function<void(const EntKasa&)> kontrol;
    };
    const std::vector<Durum> durumlar = {
        {"varsayılanlar", "{}", true,
         [](const EntKasa& k) {
             EXPECT_FALSE(k.id.has_value());
             EXPECT_TRUE(k.aktif);
             EXPECT_EQ(k.hareketAdet, 0);
         }},
        {"aktif yalnız false ile kapanır", R"({"aktif":0})", true, [](const EntKasa& k) { EXPECT_TRUE(k.aktif); }},
        {"aktif false", R"({"aktif":false})", true, [](const EntKasa& k) { EXPECT_FALSE(k.aktif); }},
        {"hareket adedi kırpılır", R"({"hareketAdet":12.9})", true,
         [](const EntKasa& k) { EXPECT_EQ(k.hareketAdet, 12); }},
        {"hareket adedi metin olamaz", R"({"hareketAdet":"3"})", false, {}},
        {"tur kesirli olamaz", R"({"tur":2.0})", false, {}},
        {"bakiye metin olamaz", R"({"bakiye":"10,5"})", false, {}},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const auto k = oku<EntKasa>(d.json);
        ASSERT_EQ(k.has_value(), d.okunur);
        if (k && d.kontrol) d.kontrol(*k);
    }
    // A box built in code starts with id 0, while one read from {} has no id.
    EXPECT_EQ(EntKasa().id, 0);
}

TEST(EntKasaKaydi, YaziciSunucununAlanlariniGondermez)
{
    const auto k = oku<EntKasa>(R"({"id":3,"ad":"Ziraat Bankası","tur":2,"aciklama":null,"acilisBakiye":1500,)"
                                R"("bakiye":12850.75,"aktif":false,"hareketAdet":14})");
    ASSERT_TRUE(k);
    EXPECT_EQ(k->toJson().yaz(),
              QByteArray(R"({"id":3,"ad":"Ziraat Bankası","tur":2,"aciklama":null,"acilisBakiye":1500.0,"aktif":false})"));
    // bakiye and hareketAdet are not written, so they are gone after the round trip. Copying them
    // back and comparing whole records shows that nothing else was lost.
    EntKasa geri = *gidipGel(*k);
    EXPECT_FALSE(geri.bakiye.has_value());
    geri.bakiye = k->bakiye;
    geri.hareketAdet = k->hareketAdet;
    EXPECT_EQ(geri, *k);
}

// tur 2 is not an incoming movement and belgeTur 5 marks a transfer. Names are lenient, with the
// number 12 read as the text 12 and null as empty text, but kasaId, cariId and tutar reject the
// record when their type is wrong.
TEST(EntKasaHareketKaydi, OkumaTablosu)
{
    struct Durum {
        const char* ad;
        QByteArray json;
        bool okunur;
        std::function<void(const EntKasaHareket&)> kontrol;
    };
    const std::vector<Durum> durumlar = {
        {"aktarım yarısı",
         R"({"id":9,"kasaId":1,"cariId":null,"tur":2,"tutar":2500,"tarih":"2024-06-01","aciklama":"Bankaya yatırılan",)"
         R"("belgeTur":5,"belgeId":4,"kasaAdi":"Merkez Kasa","cariUnvan":null})",
         true,
         [](const EntKasaHareket& h) {
             EXPECT_FALSE(h.giris());
             EXPECT_TRUE(h.virmanMi());
             EXPECT_EQ(h.belgeId, 4);
             EXPECT_EQ(h.tutar, 2500.0);
             EXPECT_EQ(h.kasaAdi, QStringLiteral("Merkez Kasa"));
             EXPECT_EQ(h.cariUnvan, QString());
         }},
        {"metin varsayılanları ve metin biçimi", R"({"tur":1,"kasaAdi":12})", true,
         [](const EntKasaHareket& h) {
             EXPECT_TRUE(h.giris());
             EXPECT_EQ(h.kasaAdi, QStringLiteral("12"));
             EXPECT_TRUE(h.cariUnvan.isEmpty());
         }},
        {"denetlenen kasaId metin olamaz", R"({"kasaId":"1"})", false, {}},
        {"denetlenen cariId kesirli olamaz", R"({"cariId":3.5})", false, {}},
        {"tutar metin olamaz", R"({"tutar":"5"})", false, {}},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const auto h = oku<EntKasaHareket>(d.json);
        ASSERT_EQ(h.has_value(), d.okunur);
        if (h && d.kontrol) d.kontrol(*h);
    }
}

}  // namespace
