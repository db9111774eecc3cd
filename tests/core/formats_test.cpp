#include "library/classes/islemler.h"

#include <QDateTime>
#include <QLocale>
#include <gtest/gtest.h>

#include <ctime>

namespace {

struct FiyatVaka {
    QVariant deger;
    const char* beklenen;
};

TEST(FiyatFormat, TurkishGroupingTwoDecimalsAndZeroForUnreadable)
{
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
    const QLocale eski;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(Islemler::fiyatFormat(1234.5), QStringLiteral("1.234,50"));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(Islemler::fiyatFormat(QStringLiteral("1234.567")), QStringLiteral("1.234,57"));
    QLocale::setDefault(eski);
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
    tzset();
    EXPECT_EQ(Islemler::tarihFormat(QStringLiteral("2024-03-05T14:07:00Z"), {}, true), QStringLiteral("05.03.2024 14:07"));
    EXPECT_EQ(Islemler::tarihFormat(QStringLiteral("2024-03-05T14:07:00"), {}, true), QStringLiteral("05.03.2024 14:07"));
    EXPECT_EQ(Islemler::tarihFormat(QString(), {}, true), QStringLiteral("01.01.1970 00:00"));
    if (eski.isEmpty()) qunsetenv("TZ");
    else qputenv("TZ", eski);
    tzset();
}

}  // namespace
