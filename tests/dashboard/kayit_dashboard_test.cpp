/*
 * Reads dashboard records from JSON text and pins down what the reader accepts, fills in or
 * refuses. Missing and null fields take defaults, while a wrong type makes the whole read fail,
 * even deep inside a list. Month and day entries differ: an unusable date does not fail them but
 * leaves the time of reading. The tests are tables of input and expected outcome that run through
 * oku<T>().
 */
#include "kayit.oku.h"

#include "library/models/ent.dashboard.h"

#include <functional>

namespace {

// Complete at the top level but with deliberate gaps below: the second invoice has no kind or
// customer and a date in another form, the second month has no purchases, and one day carries a
// time. The balances add up to the negative total: -5000 + 3749.6 = -1250.4.
const QByteArray kTamOzet =
    R"({"bugunSatis":18450.75,"aySatis":412300,"ayAlis":198750.5,"bugunFaturaAdet":3,"kasaToplam":-1250.4,)"
    R"("acikAlacak":96500,"acikBorc":41200.25,)"
    R"("sonFaturalar":[{"id":57,"tutar":12000,"tarih":"2026-12-14T10:15:00","tur":1,"cari":"Yıldız Gıda Ltd. Şti."},)"
    R"({"id":58,"tutar":6450.75,"tarih":"14.12.2026"}],)"
    R"("aylik":[{"ay":"2026-11","satis":380000,"alis":150000.5},{"ay":"2026-12","satis":412300}],)"
    R"("gunluk":[{"gun":"2026-12-13","satis":9000},{"gun":"2026-12-14T00:00:00","satis":18450.75}],)"
    R"("kasalar":[{"ad":"Merkez Kasa","bakiye":-5000},{"ad":"Banka","bakiye":3749.6}]})";

// True when t lies between the moment taken before reading and now. The exact time cannot be
// known, so once must be taken before the record is read.
bool okumaAni(const QDateTime& t, const QDateTime& once)
{
    return t >= once && t <= QDateTime::currentDateTime();
}

TEST(EntDashboardKaydi, OkumaTablosu)
{
    using Kontrol = std::function<void(const EntDashboard&)>;
    // Each row holds a name, the JSON, whether it must read, and a check of the result. Rows that
    // must fail carry an empty check, as there is no record to look at. Number rules differ by
    // field: an amount may be written as the integer 5, but the invoice count may not be written
    // as 4.0.
    const std::vector<OkumaDurumu<EntDashboard, Kontrol>> durumlar = {
        {"tam özet", kTamOzet, true,
         [](const EntDashboard& d) {
             EXPECT_EQ(d.bugunSatis, 18450.75);
             EXPECT_EQ(d.aySatis, 412300.0);
             EXPECT_EQ(d.ayAlis, 198750.5);
             EXPECT_EQ(d.bugunFaturaAdet, 3);
             EXPECT_EQ(d.kasaToplam, -1250.4);
             EXPECT_EQ(d.acikAlacak, 96500.0);
             EXPECT_EQ(d.acikBorc, 41200.25);
             ASSERT_EQ(d.sonFaturalar.size(), 2);
             EXPECT_EQ(d.sonFaturalar[0].id, 57);
             EXPECT_EQ(d.sonFaturalar[0].tur, 1);
             EXPECT_EQ(d.sonFaturalar[0].cari, QStringLiteral("Yıldız Gıda Ltd. Şti."));
             // Stops before the date is dereferenced on the next line.
             ASSERT_TRUE(d.sonFaturalar[0].tarih);
             EXPECT_EQ(d.sonFaturalar[0].tarih->zaman, QDateTime(QDate(2026, 12, 14), QTime(10, 15)));
             // No kind: a sales invoice; a date in another form: no date, the rest still read.
             EXPECT_EQ(d.sonFaturalar[1].tur, 3);
             EXPECT_FALSE(d.sonFaturalar[1].tarih.has_value());
             EXPECT_EQ(d.sonFaturalar[1].cari, QStringLiteral(""));
             EXPECT_EQ(d.sonFaturalar[1].tutar, 6450.75);
             ASSERT_EQ(d.aylik.size(), 2);
             // A month is held as midnight on its first day: "2026-11" becomes 1 November 2026,
             // 00:00, in local time.
             EXPECT_EQ(d.aylik[0].ay, QDateTime(QDate(2026, 11, 1), QTime(0, 0)));
             EXPECT_EQ(d.aylik[0].ay.timeSpec(), Qt::LocalTime);
             // The second month has no purchases in the JSON and reads as zero instead of failing.
             EXPECT_EQ(d.aylik[1].alis, 0.0);
             ASSERT_EQ(d.gunluk.size(), 2);
             EXPECT_EQ(d.gunluk[0].gun, QDateTime(QDate(2026, 12, 13), QTime(0, 0)));
             ASSERT_EQ(d.kasalar.size(), 2);
             EXPECT_EQ(d.kasalar[0].ad, QStringLiteral("Merkez Kasa"));
             EXPECT_EQ(d.kasalar[1].bakiye, 3749.6);
         }},
        {"boş nesne: sıfırlar ve boş listeler", "{}", true, [](const EntDashboard& d) { EXPECT_EQ(d, EntDashboard()); }},
        {"listeler null olabilir", R"({"sonFaturalar":null,"aylik":null,"gunluk":null,"kasalar":null})", true,
         [](const EntDashboard& d) { EXPECT_TRUE(d.aylik.isEmpty() && d.kasalar.isEmpty()); }},
        {"tamsayı tutarlar sayı olarak okunur", R"({"bugunSatis":5,"kasaToplam":0})", true,
         [](const EntDashboard& d) { EXPECT_EQ(d.bugunSatis, 5.0); }},
        {"fatura adedi kesirli olamaz", R"({"bugunFaturaAdet":4.0})", false, {}},
        {"tutar metin olamaz", R"({"aySatis":"412300"})", false, {}},
        {"aylık nesne olamaz", R"({"aylik":{}})", false, {}},
        {"liste elemanı nesne olmalı", R"({"kasalar":[1]})", false, {}},
        {"okunamayan eleman özeti bozar", R"({"sonFaturalar":[{"tur":1.5}]})", false, {}},
        {"günlük satış metin olamaz", R"({"gunluk":[{"satis":"9000"}]})", false, {}},
        {"kasa adı her değeri metin olarak alır", R"({"kasalar":[{"ad":12,"bakiye":null}]})", true,
         [](const EntDashboard& d) {
             ASSERT_EQ(d.kasalar.size(), 1);
             // The name takes the number 12 as the text "12", and a null balance counts as zero.
             EXPECT_EQ(d.kasalar[0].ad, QStringLiteral("12"));
             EXPECT_EQ(d.kasalar[0].bakiye, 0.0);
         }},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const auto r = oku<EntDashboard>(d.json);
        // Ends the test at the first row whose outcome is wrong, so the rows after it do not run.
        ASSERT_EQ(r.has_value(), d.okunur);
        // Calling an empty std::function throws, so rows without a check are skipped.
        if (r && d.kontrol) d.kontrol(*r);
    }
}

// Months and days that give no date are held as the time of reading.
TEST(EntDashboardKaydi, AyVeGunOkunamazsaOkumaAni)
{
    // Taken before any read, as it is the lower limit for the fallback times below.
    const QDateTime once = QDateTime::currentDateTime();
    // An empty expectation means that the time of reading is due. A full date such as "2024-11-05"
    // is no month either, so it falls back as well.
    const std::vector<std::pair<QByteArray, std::optional<QDateTime>>> aylar = {
        {R"({"ay":"2024-11"})", QDateTime(QDate(2024, 11, 1), QTime(0, 0))},
        {R"({})", std::nullopt},
        {R"({"ay":null})", std::nullopt},
        {R"({"ay":"11.2024"})", std::nullopt},
        {R"({"ay":"2024-11-05"})", std::nullopt},
    };
    for (const auto& [json, beklenen] : aylar) {
        SCOPED_TRACE(json.constData());
        const auto a = oku<EntAylik>(json);
        // Even a record without a usable month must read; only its date falls back.
        ASSERT_TRUE(a);
        if (beklenen) { EXPECT_EQ(a->ay, *beklenen); }
        else EXPECT_TRUE(okumaAni(a->ay, once));
    }
    // Days follow the same pattern with full dates, and the dotted form falls back like a missing
    // one.
    const std::vector<std::pair<QByteArray, std::optional<QDateTime>>> gunler = {
        {R"({"gun":"2024-03-05"})", QDateTime(QDate(2024, 3, 5), QTime(0, 0))},
        {R"({"gun":"05.03.2024"})", std::nullopt},
        {R"({"gun":20240305})", QDateTime(QDate(2024, 3, 5), QTime(0, 0))},  // text form, dashes may be left out
        {R"({})", std::nullopt},
    };
    for (const auto& [json, beklenen] : gunler) {
        SCOPED_TRACE(json.constData());
        const auto g = oku<EntGunluk>(json);
        ASSERT_TRUE(g);
        if (beklenen) { EXPECT_EQ(g->gun, *beklenen); }
        else EXPECT_TRUE(okumaAni(g->gun, once));
    }
}

}  // namespace
