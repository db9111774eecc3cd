/*
 * Checks how money, quantities, percentages, input box values and dates are turned into text.
 * Fixed tables pin the edge cases, and slower second calculations in this file (one digit by
 * digit, two through the Turkish QLocale) are compared with the real functions over one large
 * shared set of amounts. The money texts round the shortest decimal form of a number, while the
 * fixed-place input text rounds its binary value, so the same number may end differently in the
 * two. Two tests change process-wide settings, the default locale and the time zone, and put them
 * back before they end.
 */
#include "library/bicim/islemler.h"
#include "library/bicim/tutar.okuma.h"
#include "library/rapor/rapor.bicim.h"

#include <QDateTime>
#include <QLocale>
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <ctime>
#include <iomanip>
#include <limits>
#include <random>

namespace {

// The value is a QVariant because the formatter takes numbers, texts, booleans and nulls alike,
// and the type decides the result.
struct FiyatVaka {
    QVariant deger;
    const char* beklenen;
};

TEST(FiyatFormat, TurkishGroupingTwoDecimalsAndZeroForUnreadable)
{
    // Three outcomes have to stay apart. What can be read as a finite number is formatted; text
    // that is no number, an empty value, null or a boolean gives "0,00"; a numeric text too large
    // for a double gives the dash. The texts "NaN" and "Infinity" fall in the second group,
    // although a double holding such a value gives the dash. A text too small for a double, such
    // as 1e-400, is simply zero.
    const FiyatVaka vakalar[] = {
        {1234.5, "1.234,50"},
        {QStringLiteral("1234.567"), "1.234,57"},
        {QStringLiteral("1,5"), "0,00"},  // already written the Turkish way: not a number here
        {QVariant(), "0,00"},
        {QVariant::fromValue(nullptr), "0,00"},
        {-0.5, "-0,50"},
        {0, "0,00"},
        {qint64(42), "42,00"},
        {1234567.891, "1.234.567,89"},
        {-1234567.0, "-1.234.567,00"},
        {100.0, "100,00"},
        {999.995, "1.000,00"},
        {1.005, "1,01"},  // rounds the number as written, half away from zero
        {-0.001, "0,00"},  // no minus on a zero
        {QStringLiteral(" 12.5 "), "12,50"},
        {QStringLiteral("1e3"), "1.000,00"},
        {QStringLiteral("abc"), "0,00"},
        {QStringLiteral("NaN"), "0,00"},
        {QStringLiteral("Infinity"), "0,00"},
        {QStringLiteral("1e400"), "—"},  // a number, but none a double holds
        {QStringLiteral("-1e400"), "—"},
        {QStringLiteral("1e-400"), "0,00"},
        {QString(), "0,00"},
        {true, "0,00"},
        {1e21, "1.000.000.000.000.000.000.000,00"},
    };
    for (const auto& v : vakalar) {
        EXPECT_EQ(Islemler::fiyatFormat(v.deger), QString::fromUtf8(v.beklenen)) << qPrintable(v.deger.toString());
    }
}

TEST(FiyatFormat, DoesNotFollowTheDefaultLocale)
{
    // A default-constructed QLocale is a copy of the current default, so it has to be taken before
    // the first setDefault.
    const QLocale eski;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(Islemler::fiyatFormat(1234.5), QStringLiteral("1.234,50"));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // German treats the dot as a thousands mark, so reading this text through the default locale
    // would not give 1234.567. This covers the reading side, the US case above the writing side.
    EXPECT_EQ(Islemler::fiyatFormat(QStringLiteral("1234.567")), QStringLiteral("1.234,57"));
    // The default locale belongs to the whole process. The checks above are EXPECT and not ASSERT,
    // so a failure still reaches this line and later tests are not affected.
    QLocale::setDefault(eski);
}

// The money text worked out the long way from the shortest decimal text of the number: the
// rounding as written and the grouping, character by character.
QString paraUzunYoldan(double d)
{
    // Callers should pass finite amounts: anything else counts as zero here, while fiyatFormat
    // answers with a dash.
    if (!std::isfinite(d)) d = 0;
    // Fixed notation has no exponent, so a very large or very small double needs over 300
    // characters.
    char b[400];
    // Without a precision to_chars gives the fewest digits that read back to the same double:
    // 1.005 comes out as "1.005", not as 1.00499999..., and this is what makes the rounding follow
    // the number as written. No terminating null is added, hence the length son - b below.
    const auto son = std::to_chars(b, b + sizeof b, std::fabs(d), std::chars_format::fixed).ptr;
    QString metin = QString::fromLatin1(b, son - b);
    if (!metin.contains(QLatin1Char('.'))) metin += QLatin1Char('.');
    // Padding guarantees three decimals, so the digit that decides the rounding can be read even
    // for a whole number.
    metin += QStringLiteral("000");
    const qsizetype nokta = metin.indexOf(QLatin1Char('.'));
    // Whole digits and cents in one row, without the point. The extra zero in front gives a carry
    // somewhere to go: 999.995 becomes "099999", and rounding up turns it into "100000", that is
    // 1.000,00.
    QString rakamlar = QLatin1Char('0') + metin.left(nokta) + metin.mid(nokta + 1, 2);
    // The third decimal alone decides. Working on the absolute value makes a half go away from
    // zero for both signs.
    if (metin[nokta + 3] >= QLatin1Char('5')) {
        for (qsizetype i = rakamlar.size() - 1; i >= 0; --i) {
            if (rakamlar[i] != QLatin1Char('9')) {
                rakamlar[i] = QChar(rakamlar[i].unicode() + 1);
                break;
            }
            rakamlar[i] = QLatin1Char('0');
        }
    }
    // One zero is kept before the comma, so that five cents read 0,05.
    QString tam = rakamlar.left(rakamlar.size() - 2);
    while (tam.size() > 1 && tam.startsWith(QLatin1Char('0'))) tam.remove(0, 1);
    // Going from right to left keeps the positions still to come unshifted by the dots already
    // inserted. Stopping at 0 avoids a dot in front: 100000 gets one at 3 and no more.
    for (qsizetype i = tam.size() - 3; i > 0; i -= 3) tam.insert(i, QLatin1Char('.'));
    const QString sonuc = tam + QLatin1Char(',') + rakamlar.right(2);
    // The sign depends on the rounded digits, not on the input: -0.001 has only zeros left and
    // loses its minus.
    const bool sifir = std::all_of(rakamlar.begin(), rakamlar.end(), [](QChar c) { return c == QLatin1Char('0'); });
    return (d < 0 && !sifir ? QStringLiteral("-") : QString()) + sonuc;
}

// Amounts around every edge the quick path has: whole cents, halves of a cent (exact and a
// binary step either side), ties at three places, every magnitude up to where the exact path
// takes over, and both signs.
std::vector<double> sinanacakTutarlar()
{
    std::vector<double> v;
    for (int k = -12000; k <= 12000; ++k) {
        v.push_back(k / 100.0);
        v.push_back(k / 1000.0);
        v.push_back((k + 0.5) / 100.0);
        v.push_back((k + 0.5) / 1000.0);
        v.push_back(std::nextafter((k + 0.5) / 100.0, 1e300));
        v.push_back(std::nextafter((k + 0.5) / 100.0, -1e300));
        // Sixteenths are exact in binary, so 2 / 16 = 0.125 is a true half of a cent and not a
        // near one.
        v.push_back(k / 16.0);
    }
    // The fixed seed repeats the same amounts on each run, so a reported difference can be found
    // again.
    std::mt19937_64 rng(20261216);
    std::uniform_real_distribution<double> us(-9.0, 17.0);
    for (int i = 0; i < 30000; ++i) {
        // Drawing the exponent evenly gives tiny and huge amounts the same share; drawing the
        // amount itself would give almost only huge ones.
        const double x = std::pow(10.0, us(rng));
        v.push_back(i % 2 ? -x : x);
        v.push_back(std::round(x * 100) / 100);  // a typed amount
        // Builds a 5 in the fourth decimal: 1.2 becomes 1201 / 1000 - 0.0005 = 1.2005, a tie for
        // texts with three places.
        v.push_back(std::round(x * 1000 + 0.5) / 1000 - 0.0005);
    }
    for (double p = 1; p < 1e22; p *= 10) {
        // Just below a power of ten, rounding up adds a digit and perhaps a group. Around 1e15
        // neighbouring doubles are 0.125 apart, so there p - 0.005 is p again.
        v.insert(v.end(), {p, p - 0.005, p - 0.01, -p + 0.005, p * 0.999999999});
    }
    return v;
}

TEST(FiyatFormat, NumbersEdgesOfRoundingAndGrouping)
{
    struct Vaka {
        double deger;
        const char* beklenen;
    };
    // The rows go through the double and the QVariant form of fiyatFormat and through both
    // currency texts, so an expectation changed here applies to all four.
    const Vaka vakalar[] = {
        {0, "0,00"},
        {-0.0, "0,00"},
        {-0.004, "0,00"},          // no minus on a zero
        {-0.005, "-0,01"},
        {0.005, "0,01"},           // the half of a cent rounds up, as written
        {0.0049999, "0,00"},
        {1.005, "1,01"},           // binary 1.00499999...: rounded as written
        {2.675, "2,68"},
        {1.125, "1,13"},           // an exact binary half
        {-1.005, "-1,01"},
        {0.994999, "0,99"},
        {999.995, "1.000,00"},     // the carry reaches a new group
        {999.99, "999,99"},
        {1000, "1.000,00"},
        {-1234567.891, "-1.234.567,89"},
        {100000, "100.000,00"},
        {123456789.125, "123.456.789,13"},
        {9999999999999.99, "9.999.999.999.999,99"},
        {12345678901234.56, "12.345.678.901.234,56"},
        {1e15, "1.000.000.000.000.000,00"},
        {1e21, "1.000.000.000.000.000.000.000,00"},
        {-2e20, "-200.000.000.000.000.000.000,00"},
        // Not a number (a total that overflowed): unknown, never 0,00, and no currency sign.
        {std::nan(""), "—"},
        {-INFINITY, "—"},
        {HUGE_VAL, "—"},
        {1.7e308 + 1.7e308, "—"},
    };
    for (const Vaka& v : vakalar) {
        const QString beklenen = QString::fromUtf8(v.beklenen);
        // The dash stands alone: a row expecting it must get no currency sign appended.
        const bool bilinmez = beklenen == QStringLiteral("—");
        EXPECT_EQ(Islemler::fiyatFormat(v.deger), beklenen) << v.deger;
        EXPECT_EQ(Islemler::fiyatFormat(QVariant(v.deger)), beklenen) << v.deger;
        EXPECT_EQ(paraTL(v.deger), bilinmez ? beklenen : beklenen + QStringLiteral(" ₺")) << v.deger;
        EXPECT_EQ(paraDoviz(2, v.deger), bilinmez ? beklenen : beklenen + QStringLiteral(" $")) << v.deger;
    }
}

// A sweep against paraUzunYoldan, with the lira text checked alongside because it has to be the
// same digits plus the sign.
TEST(FiyatFormat, QuickTextEqualsTheLongWayForEveryAmount)
{
    int farkli = 0;
    for (const double d : sinanacakTutarlar()) {
        const QString uzun = paraUzunYoldan(d);
        if (Islemler::fiyatFormat(d) != uzun || paraTL(d) != uzun + QStringLiteral(" ₺")) {
            // Only the first ten differences are printed, with 17 digits so that the exact double
            // can be recovered; the total is checked after the loop.
            if (++farkli <= 10) ADD_FAILURE() << std::setprecision(17) << d << ": " << qPrintable(Islemler::fiyatFormat(d)) << " / " << qPrintable(uzun);
        }
    }
    EXPECT_EQ(farkli, 0);
}

// Quantities and percentages as the Turkish locale writes them, the zeros of the places dropped.
QString miktarYereldenYoldan(double x)
{
    // The locale's own minus may be another character than the plain hyphen the formatter writes,
    // so it is replaced.
    static const QLocale tr(QLocale::Turkish, QLocale::Turkey);
    if (!std::isfinite(x)) return QStringLiteral("—");
    QString s = tr.toString(x, 'f', 3).replace(tr.negativeSign(), QStringLiteral("-"));
    // Zeros are taken only from the decimals. "1.000,000" shrinks to "1.000," and then "1.000",
    // because the comma stops the loop before the zeros of the whole part.
    if (s.contains(QLatin1Char(','))) {
        while (s.endsWith(QLatin1Char('0'))) s.chop(1);
        if (s.endsWith(QLatin1Char(','))) s.chop(1);
    }
    return s == QStringLiteral("-0") ? QStringLiteral("0") : s;
}
QString yuzdeYereldenYoldan(double x)
{
    QLocale tr(QLocale::Turkish, QLocale::Turkey);
    // Percentages carry no thousands mark, and unlike quantities they keep their single decimal
    // even when it is zero.
    tr.setNumberOptions(QLocale::OmitGroupSeparator);
    if (!std::isfinite(x)) return QStringLiteral("—");
    QString s = tr.toString(x, 'f', 1).replace(tr.negativeSign(), QStringLiteral("-"));
    // A small negative such as -0.04 rounds to "-0,0" and is shown without the minus. The percent
    // sign comes first, ahead of any minus.
    return QLatin1Char('%') + (s == QStringLiteral("-0,0") ? QStringLiteral("0,0") : s);
}

// What an input box is filled with for editing: no thousands mark, a decimal comma, no digit lost,
// and read back to the same value by the amount reader every box uses. A grouped "1.234,57" whose
// decimals a user deletes would read as 1.234.
TEST(GirdiMetni, PlainTextThatReadsBackTheSame)
{
    struct Vaka {
        double deger;
        int enAz;
        const char* beklenen;
    };
    // The second column is the least number of decimals, not a fixed one: with 2, 41.5 is filled
    // up to "41,50" while 38.2512 keeps all four places. With 0 a whole number gets no comma at
    // all.
    const Vaka vakalar[] = {
        {174.65, 2, "174,65"},        {38.2512, 2, "38,2512"},      {41.5, 2, "41,50"},        {42, 2, "42,00"},
        {0, 2, "0,00"},               {-0.0, 2, "0,00"},            {10275.58, 2, "10275,58"}, {1234567.5, 2, "1234567,50"},
        {1234.567, 2, "1234,567"},    {-1500, 2, "-1500,00"},       {0.125, 2, "0,125"},       {1e-7, 2, "0,0000001"},
        {1000, 2, "1000,00"},         {1e21, 2, "1000000000000000000000,00"},
        {12, 0, "12"},                {2.5, 0, "2,5"},              {1000, 0, "1000"},         {-3, 0, "-3"},
    };
    for (const auto& v : vakalar) {
        const QString m = Tutar::yaz(v.deger, v.enAz);
        EXPECT_EQ(m, QString::fromUtf8(v.beklenen)) << v.deger;
        // Compared for exact equality: opening a box and saving it unchanged must not move the
        // value by even one binary step.
        EXPECT_EQ(Tutar::okuSifir(m), v.deger) << v.beklenen;
        EXPECT_FALSE(m.contains(QLatin1Char('.'))) << v.beklenen;
    }
    // An input box gets a zero in place of a value that is not finite, where the display texts
    // show a dash.
    EXPECT_EQ(Tutar::yaz(std::numeric_limits<double>::quiet_NaN()), QStringLiteral("0,00"));
    EXPECT_EQ(Tutar::yaz(std::numeric_limits<double>::infinity(), 0), QStringLiteral("0"));

    // Fixed places, halves away from zero on the exact binary value.
    const std::tuple<double, int, const char*> sabit[] = {
        {1234.567, 2, "1234,57"}, {2.675, 2, "2,67"}, {0.125, 2, "0,13"}, {10, 2, "10,00"},
        {413.7, 4, "413,7000"},   {-0.001, 2, "0,00"}, {-1.005, 2, "-1,00"}, {12.5, 0, "13"},
    };
    // Here 2.675 gives "2,67", because its stored value lies just below the half; fiyatFormat
    // gives "2,68" for the same number. The two rules are not interchangeable.
    for (const auto& [deger, basamak, beklenen] : sabit)
        EXPECT_EQ(Tutar::yazSabit(deger, basamak), QString::fromUtf8(beklenen)) << deger;
}

TEST(RaporBicimleri, QuantityAndPercentEqualTheLocaleForEveryValue)
{
    int farkli = 0;
    std::vector<double> v = sinanacakTutarlar();
    // Adds ties that are exact in binary at three places (0.0625) and at one place (0.25), where
    // the direction of rounding shows, and the two kinds of value that must give a dash.
    v.insert(v.end(), {0.0625, -0.0625, 0.1875, 1.0005, 2.0005, -0.0005, 0.00049, 0.05, 0.25, -0.25, 0.35, 1e17, NAN, INFINITY});
    for (const double x : v) {
        const QString m = miktarYereldenYoldan(x), y = yuzdeYereldenYoldan(x);
        if (miktarFormat(x) != m || yuzde(x) != y) {
            if (++farkli <= 10)
                ADD_FAILURE() << std::setprecision(17) << x << ": " << qPrintable(miktarFormat(x)) << " / " << qPrintable(m) << "  "
                              << qPrintable(yuzde(x)) << " / " << qPrintable(y);
        }
    }
    EXPECT_EQ(farkli, 0);
}

TEST(RaporBicimleri, ShortDateEqualsThePatternForEveryYear)
{
    // Steps of 997 days visit some 3,660 dates over the whole range, with day and month changing
    // from one to the next.
    for (qint64 gun = QDate(1, 1, 1).toJulianDay(); gun <= QDate(9999, 12, 31).toJulianDay(); gun += 997) {
        const QDate t = QDate::fromJulianDay(gun);
        EXPECT_EQ(tarihKisa(std::optional<QDate>(t)), t.toString(QStringLiteral("dd.MM.yyyy")));
    }
    // Years with fewer or more than four digits and one before the common era, where padding and
    // sign matter. Qt's own pattern text is the reference, whatever it gives.
    for (const QDate t : {QDate(5, 1, 9), QDate(999, 12, 31), QDate(10000, 1, 1), QDate(-44, 3, 15), QDate(2024, 2, 29)})
        EXPECT_EQ(tarihKisa(std::optional<QDate>(t)), t.toString(QStringLiteral("dd.MM.yyyy")));
}

struct TarihVaka {
    QVariant deger;
    QString format;
    bool saat;
    const char* beklenen;
};

TEST(TarihFormat, IsoTextsAndThe1970Fallback)
{
    const QString yok;
    // An empty format selects the usual pattern, and saat then adds hours and minutes; a given
    // format wins over saat, as the "yyyy-MM-dd" row shows. An offset can change the day: 23:30 at
    // -02:00 is 01:30 UTC on the 6th. Impossible dates or hours, and texts already in display
    // form, end in the 1970 date.
    const TarihVaka vakalar[] = {
        {QStringLiteral("2024-03-05T14:07:00"), yok, false, "05.03.2024"},
        {QStringLiteral("2024-03-05T14:07:00"), yok, true, "05.03.2024 14:07"},
        {QStringLiteral("2024-03-05"), yok, true, "05.03.2024 00:00"},
        {QStringLiteral("2024-03-05 14:07"), yok, true, "05.03.2024 14:07"},
        {QStringLiteral("2024-03-05T14:07:09.123456"), QStringLiteral("dd.MM.yyyy HH:mm:ss"), false, "05.03.2024 14:07:09"},
        {QStringLiteral("2024-03-05T14:07:00.123456Z"), yok, true, "05.03.2024 14:07"},
        // A time with an offset is taken to UTC.
        {QStringLiteral("2024-03-05T23:30:00+03:00"), yok, true, "05.03.2024 20:30"},
        {QStringLiteral("2024-03-05T23:30:00-0200"), yok, true, "06.03.2024 01:30"},
        {QStringLiteral("20240305"), yok, false, "05.03.2024"},
        {QStringLiteral("2024-03-05T14:07:00"), QStringLiteral("yyyy-MM-dd"), true, "2024-03-05"},
        {QString(), yok, false, "01.01.1970"},
        {QString(), yok, true, "01.01.1970 00:00"},
        {QVariant(), yok, false, "01.01.1970"},
        {QStringLiteral("05.03.2024"), yok, false, "01.01.1970"},
        {QStringLiteral("2024-02-30"), yok, false, "01.01.1970"},
        {QStringLiteral("2024-03-05T25:00:00"), yok, false, "01.01.1970"},
        {QStringLiteral("yarın"), yok, true, "01.01.1970 00:00"},
        {QDate(2024, 3, 5), yok, false, "05.03.2024"},
        {QDateTime(QDate(2024, 3, 5), QTime(9, 5)), yok, true, "05.03.2024 09:05"},
    };
    for (const auto& v : vakalar) {
        EXPECT_EQ(Islemler::tarihFormat(v.deger, v.format, v.saat), QString::fromUtf8(v.beklenen))
            << qPrintable(v.deger.toString());
    }
}

TEST(TarihFormat, UtcStaysUtcWhateverTheLocalZone)
{
    const QByteArray eski = qgetenv("TZ");
    qputenv("TZ", "Pacific/Kiritimati");  // UTC+14: any conversion would change the day
    // The C library may keep the old zone until tzset is called, so it follows both the change and
    // the restoring.
    tzset();
    EXPECT_EQ(Islemler::tarihFormat(QStringLiteral("2024-03-05T14:07:00Z"), {}, true), QStringLiteral("05.03.2024 14:07"));
    EXPECT_EQ(Islemler::tarihFormat(QStringLiteral("2024-03-05T14:07:00"), {}, true), QStringLiteral("05.03.2024 14:07"));
    EXPECT_EQ(Islemler::tarihFormat(QString(), {}, true), QStringLiteral("01.01.1970 00:00"));
    // qgetenv gives an empty array for an unset variable as well, so an empty result is restored
    // by removing TZ.
    if (eski.isEmpty()) qunsetenv("TZ");
    else qputenv("TZ", eski);
    tzset();
}

}  // namespace
