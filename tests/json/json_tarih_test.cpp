/*
 * Checks Tarih from text to value and back. parse splits a text into a QDateTime and the
 * microseconds below its millisecond, and yaz joins them again. A text without an offset stays
 * local time; one with Z or an offset becomes UTC. gunMetni gives only the day.
 */
#include "library/json/json.h"

#include <gtest/gtest.h>

namespace {

// Builds the expected value in the machine's own zone, so the rows hold wherever the tests run.
// The defaults make a bare date midnight.
QDateTime yerel(int y, int a, int g, int s = 0, int d = 0, int sn = 0, int ms = 0) {
    return QDateTime(QDate(y, a, g), QTime(s, d, sn, ms), Qt::LocalTime);
}
QDateTime utc(int y, int a, int g, int s = 0, int d = 0, int sn = 0, int ms = 0) {
    return QDateTime(QDate(y, a, g), QTime(s, d, sn, ms), Qt::UTC);
}

// QDateTime stops at milliseconds, so mikro holds the remaining 0 to 999: .123456 is 123 ms in
// zaman and 456 here.
struct TarihOrnek {
    const char* metin;
    QDateTime zaman;
    int mikro;
};

// Offsets are subtracted to reach UTC, which may change the day: 00:30+01:00 on 5 March is 23:30
// on 4 March. 2024030510 splits from the right into day 10, month 05 and year 202403.
TEST(Tarih, AcceptsEveryForm) {
    const TarihOrnek ornekler[] = {
        {"2024-03-05", yerel(2024, 3, 5), 0},
        {"20240305", yerel(2024, 3, 5), 0},
        {"2024-03-05T10:20:30", yerel(2024, 3, 5, 10, 20, 30), 0},
        {"2024-03-05 10:20:30", yerel(2024, 3, 5, 10, 20, 30), 0},
        {"2024-03-05T10", yerel(2024, 3, 5, 10), 0},
        {"2024-03-05T10:20", yerel(2024, 3, 5, 10, 20), 0},
        {"20240305T102030", yerel(2024, 3, 5, 10, 20, 30), 0},
        {"2024-03-05T10:20:30.5", yerel(2024, 3, 5, 10, 20, 30, 500), 0},
        {"2024-03-05T10:20:30,123456", yerel(2024, 3, 5, 10, 20, 30, 123), 456},
        {"2024-03-05T10:20:30.1234567", yerel(2024, 3, 5, 10, 20, 30, 123), 456},  // beyond µs dropped
        {"2024-03-05T07:20:30Z", utc(2024, 3, 5, 7, 20, 30), 0},
        {"2024-03-05T10:20:30+03:00", utc(2024, 3, 5, 7, 20, 30), 0},
        {"2024-03-05T10:20:30+0300", utc(2024, 3, 5, 7, 20, 30), 0},
        {"2024-03-05T10:20:30+03", utc(2024, 3, 5, 7, 20, 30), 0},
        {"2024-03-05T01:20:30-05:30", utc(2024, 3, 5, 6, 50, 30), 0},
        {"2024-03-05T00:30+01:00", utc(2024, 3, 4, 23, 30), 0},
        {"+002024-03-05", yerel(2024, 3, 5), 0},
        {"12024-03-05", yerel(12024, 3, 5), 0},
        {"2024030510", yerel(202403, 5, 10), 0},  // without dashes the longest year that fits wins
        {"2024-02-29", yerel(2024, 2, 29), 0},
    };
    for (const auto& o : ornekler) {
        const std::optional<Tarih> t = Tarih::parse(QString::fromLatin1(o.metin));
        ASSERT_TRUE(t) << o.metin;
        EXPECT_EQ(t->zaman, o.zaman) << o.metin;
        // QDateTime equality compares instants, so a UTC value could equal a local one. The time
        // spec needs its own check.
        EXPECT_EQ(t->zaman.timeSpec(), o.zaman.timeSpec()) << o.metin;
        EXPECT_EQ(t->mikro, o.mikro) << o.metin;
    }
}

// The whole text must match, so leading spaces, trailing letters and cut-off parts are refused.
// Fields are checked against the calendar: 29 February is refused in 2023 but accepted in 2024.
// Hour 24 is refused as well.
TEST(Tarih, RefusesOtherTexts) {
    const char* kotu[] = {
        "05.03.2024", "", "2024", "2024-3-5", "24-03-05", "2024-03-05T", "2024-03-05T1",
        "2024-03-05T10:20:30.", "2024-03-05T10:20:30Zx", "2024-03-05T10:20:30+3", "2024-13-01",
        "2024-02-30", "2023-02-29", "2024-03-05T24:00", "2024-03-05T10:60", "2024-03-05T10:20:61",
        "2024-03-05x", " 2024-03-05", "2024-03-05T10:20:30 Z", "1234567-01-01", "2024-00-10",
        "2024-03-05T10:20:30+24:00", "２０２４-03-05",
        // Their offset moves the instant past year 999999 either way: no text could hold it.
        "999999-12-31T23-05", "-999999-01-01T00:00+05:00",
    };
    // One row has full-width digits, which need fromUtf8 to arrive as such; they don't count as
    // digits here.
    for (const char* m : kotu) EXPECT_FALSE(Tarih::parse(QString::fromUtf8(m))) << m;
}

// The fraction has three digits when mikro is zero and six otherwise, so .12 becomes .120. Z marks
// UTC. Years are padded to four digits, or to a sign and six digits in the +012024 row.
TEST(Tarih, WritesTheRecordForm) {
    struct Ornek {
        const char* okunan;
        const char* yazilan;
    };
    const Ornek ornekler[] = {
        {"2024-03-05T10:20:30", "2024-03-05T10:20:30.000"},
        {"2024-03-05T07:20:30Z", "2024-03-05T07:20:30.000Z"},
        {"2024-03-05T10:20:30+03:00", "2024-03-05T07:20:30.000Z"},
        {"2024-03-05T10:20:30.123456", "2024-03-05T10:20:30.123456"},
        {"2024-03-05T10:20:30.000001Z", "2024-03-05T10:20:30.000001Z"},
        {"2024-03-05T10:20:30.12", "2024-03-05T10:20:30.120"},
        {"2024-03-05", "2024-03-05T00:00:00.000"},
        {"0001-01-01", "0001-01-01T00:00:00.000"},
        {"0000-01-01", "0000-01-01T00:00:00.000"},
        {"-0001-06-01", "-0001-06-01T00:00:00.000"},
        {"+012024-03-05", "+012024-03-05T00:00:00.000"},
    };
    for (const auto& o : ornekler) {
        const std::optional<Tarih> t = Tarih::parse(QString::fromLatin1(o.okunan));
        ASSERT_TRUE(t) << o.okunan;
        EXPECT_EQ(t->yaz(), QString::fromLatin1(o.yazilan)) << o.okunan;
        // What is written reads back to the same date.
        EXPECT_EQ(Tarih::parse(t->yaz()), t) << o.okunan;
    }
    // A date with another offset is sent as the same instant in UTC.
    const QDateTime artiUc(QDate(2024, 3, 5), QTime(10, 20, 30), Qt::OffsetFromUTC, 3 * 3600);
    EXPECT_EQ(Tarih(artiUc).yaz(), "2024-03-05T07:20:30.000Z");
    // QString comparison treats null and empty as equal, so this only says that no text is
    // written.
    EXPECT_EQ(Tarih().yaz(), QString());
}

TEST(Tarih, DayTextIsTakenAsHeld) {
    EXPECT_EQ(gunMetni(yerel(2025, 1, 9, 23, 59)), "2025-01-09");
    // Converting to local time would give 10 January in zones ahead of UTC.
    EXPECT_EQ(gunMetni(utc(2025, 1, 9, 23, 59)), "2025-01-09");  // no conversion to local
    EXPECT_EQ(gunMetni(QDate(2024, 3, 5)), "2024-03-05");
    // The year isn't padded here, unlike in yaz, which writes year 1 as 0001.
    EXPECT_EQ(gunMetni(QDate(987, 12, 1)), "987-12-01");
    EXPECT_EQ(Tarih(yerel(2025, 1, 9, 23, 59)).gun(), "2025-01-09");
    EXPECT_EQ(gunMetni(QDateTime()), QString());
}

}  // namespace
