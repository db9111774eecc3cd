/*
 * Checks how JSON texts become a quote report and its groups, months and quote rows. The texts go
 * through oku, which gives an empty optional when a record can't be read, and the fields are then
 * compared. Counts and amounts of the wrong type make the read fail, while missing or null lists
 * count as empty. Dates are treated more gently here: a month or row with an unreadable date is
 * still read, with a substitute or an empty date.
 */
#include "kayit.oku.h"

#include "library/models/ent.teklif.rapor.h"

#include <functional>

namespace {

// The first three groups add up to the totals: 3 + 2 + 7 = 12 and 90000 + 60000 + 95000.5 =
// 245000.5. The fourth repeats "onaylandi" with 99 and 1, so a lookup that picks the later one
// shows at once.
const QByteArray kRapor =
    R"({"toplamAdet":12,"toplamTutar":245000.5,"onayOrani":45.5,"faturaOrani":25,)"
    R"("gruplar":[{"durum":"faturalandi","adet":3,"tutar":90000},{"durum":"onaylandi","adet":2,"tutar":60000},)"
    R"({"durum":"bekliyor","adet":7,"tutar":95000.5},{"durum":"onaylandi","adet":99,"tutar":1}],)"
    R"("aylik":[{"ay":"2024-07","faturalandi":1,"onaylandi":1,"bekliyor":2,"tutar":40000}],)"
    R"("topMusteri":[{"musteri":"Yıldız Gıda Ltd. Şti.","adet":4,"kazanilan":2,"tutar":120000}],)"
    R"("teklifler":[{"id":42,"musteriAdi":"Yıldız Gıda Ltd. Şti.","tarih":"2024-07-01T10:15:30","dovizTuru":2,)"
    R"("genelToplam":1800,"tlTutar":59130,"durum":"faturalandi","faturaId":12}]})";

TEST(EntTeklifRaporKaydi, OkumaTablosu)
{
    using Kontrol = std::function<void(const EntTeklifRapor&)>;
    const std::vector<OkumaDurumu<EntTeklifRapor, Kontrol>> durumlar = {
        {"tam rapor", kRapor, true,
         [](const EntTeklifRapor& r) {
             EXPECT_EQ(r.toplamAdet, 12);
             EXPECT_EQ(r.onayOrani, 45.5);
             EXPECT_EQ(r.faturaOrani, 25.0);
             ASSERT_EQ(r.gruplar.size(), 4);
             // The size checks are ASSERTs because the elements are indexed next. A failed one
             // returns from this lambda only, so the remaining rows of the table still run.
             ASSERT_EQ(r.aylik.size(), 1);
             EXPECT_EQ(r.aylik[0].bekliyor, 2);
             ASSERT_EQ(r.topMusteri.size(), 1);
             EXPECT_EQ(r.topMusteri[0].kazanilan, 2);
             ASSERT_EQ(r.teklifler.size(), 1);
             const EntTeklifRaporSatir& s = r.teklifler[0];
             EXPECT_EQ(s.dovizTuru, 2);
             EXPECT_EQ(s.faturaId, 12);
             ASSERT_TRUE(s.tarih.has_value());
             EXPECT_EQ(s.tarih->zaman, QDateTime(QDate(2024, 7, 1), QTime(10, 15, 30)));
         }},
        {"boş nesne: sıfırlar ve boş listeler", "{}", true,
         [](const EntTeklifRapor& r) { EXPECT_EQ(r, EntTeklifRapor()); }},
        {"boş listeler null da olabilir", R"({"gruplar":null,"aylik":null,"topMusteri":null,"teklifler":null})", true,
         [](const EntTeklifRapor& r) { EXPECT_TRUE(r.gruplar.isEmpty() && r.teklifler.isEmpty()); }},
        {"liste dizi olmalı", R"({"gruplar":{}})", false, {}},
        {"liste elemanı nesne olmalı", R"({"teklifler":[1]})", false, {}},
        {"okunamayan eleman raporu bozar", R"({"topMusteri":[{"adet":"4"}]})", false, {}},
        {"adet kesirli olamaz", R"({"toplamAdet":12.0})", false, {}},
        {"oran metin olamaz", R"({"onayOrani":"45,5"})", false, {}},
        {"grup adedi kesirli olamaz", R"({"gruplar":[{"adet":1.5}]})", false, {}},
        {"aylık tutar metin olamaz", R"({"aylik":[{"tutar":"1"}]})", false, {}},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const auto r = oku<EntTeklifRapor>(d.json);
        ASSERT_EQ(r.has_value(), d.okunur);
        // Rows that must not be read carry an empty std::function. Calling one throws, so it is
        // tested first.
        if (r && d.kontrol) d.kontrol(*r);
    }
}

TEST(EntTeklifRaporKaydi, GrupIlkEslesenVeyaBosGrup)
{
    const EntTeklifRapor r = *oku<EntTeklifRapor>(kRapor);
    EXPECT_EQ(r.grup(QStringLiteral("onaylandi")).adet, 2);  // the first of two
    EXPECT_EQ(r.grup(TeklifDurum::bekliyor).tutar, 95000.5);
    for (const QString& anahtar : {QStringLiteral("Onaylandi"), QStringLiteral("iptal"), QStringLiteral("")}) {
        SCOPED_TRACE(anahtar.toStdString());
        // A key without a group gives a group that bears the requested key and zeros, so callers
        // needn't test for a miss. "Onaylandi" misses because the match is case-sensitive.
        const EntTeklifGrup g = r.grup(anahtar);
        EXPECT_EQ(g.durum, anahtar);
        EXPECT_EQ(g.adet, 0);
        EXPECT_EQ(g.tutar, 0.0);
    }
    EXPECT_EQ(r.gruplar.size(), 4);
    EXPECT_EQ(EntTeklifRapor().grup(TeklifDurum::faturalandi).durum, TeklifDurum::faturalandi);
}

TEST(EntTeklifAylikKaydi, AyIlkGunOlarakOkunurOkunamazsaOkumaAni)
{
    // Taken before any read: the fallback month is the current time, so it has to lie between this
    // moment and the one taken in the check below.
    const QDateTime once = QDateTime::currentDateTime();
    // An empty optional marks texts that fall back to the time of reading. "2024-7" is one of
    // them, since the month needs two digits.
    const std::vector<std::pair<QByteArray, std::optional<QDateTime>>> durumlar = {
        {R"({"ay":"2024-07"})", QDateTime(QDate(2024, 7, 1), QTime(0, 0))},
        {R"({"ay":"2025-12"})", QDateTime(QDate(2025, 12, 1), QTime(0, 0))},
        {R"({"ay":"2024-7"})", std::nullopt},
        {R"({})", std::nullopt},
        {R"({"ay":null})", std::nullopt},
        {R"({"ay":"Temmuz"})", std::nullopt},
    };
    for (const auto& [json, beklenen] : durumlar) {
        SCOPED_TRACE(json.constData());
        const auto a = oku<EntTeklifAylik>(json);
        ASSERT_TRUE(a);
        if (beklenen) {
            EXPECT_EQ(a->ay, *beklenen);
            EXPECT_EQ(a->ay.timeSpec(), Qt::LocalTime);
        } else {
            EXPECT_GE(a->ay, once);
            EXPECT_LE(a->ay, QDateTime::currentDateTime());
        }
        EXPECT_EQ(a->faturalandi, 0);
        EXPECT_EQ(a->tutar, 0.0);
    }
}

TEST(EntTeklifRaporSatirKaydi, Varsayilanlar)
{
    // An unreadable date leaves the field empty and the row is kept, unlike in EntTeklif, where it
    // makes the whole read fail.
    const auto s = oku<EntTeklifRaporSatir>(R"({"id":5,"tarih":"01.07.2024"})");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->dovizTuru, 1);
    EXPECT_FALSE(s->faturaId.has_value());
    EXPECT_FALSE(s->tarih.has_value());
    EXPECT_EQ(s->musteriAdi, QStringLiteral(""));
    EXPECT_EQ(s->genelToplam, 0.0);

    // Null acts like a missing key: the currency kind falls back to 1, not 0, and the id to 0.
    const auto bos = oku<EntTeklifRaporSatir>(R"({"dovizTuru":null,"faturaId":null,"id":null})");
    ASSERT_TRUE(bos);
    EXPECT_EQ(bos->dovizTuru, 1);
    EXPECT_EQ(bos->id, 0);
    EXPECT_FALSE(oku<EntTeklifRaporSatir>(R"({"faturaId":12.0})").has_value());
    // Texts with a default take any value in its text form.
    const auto durumSayi = oku<EntTeklifRaporSatir>(R"({"durum":1})");
    ASSERT_TRUE(durumSayi);
    EXPECT_EQ(durumSayi->durum, QStringLiteral("1"));
}

}  // namespace
