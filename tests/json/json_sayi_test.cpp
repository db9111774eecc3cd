/*
 * Checks how doubles become text and how they are rounded to two decimals. sayiMetni and
 * JsonDeger::yaz must agree on finite numbers, and the text must read back to the same double.
 */
#include "library/json/json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

struct SayiOrnek {
    double d;
    const char* metin;
};

// Plain form has at least one decimal, so 1500 gives 1500.0. Exponents start at 1e21 and are still
// unused at 0.000001, while 1e-7 has one.
TEST(SayiMetni, FollowsTheNumberTextRule) {
    const SayiOrnek ornekler[] = {
        {1500, "1500.0"}, {0, "0.0"}, {-12.5, "-12.5"}, {0.1, "0.1"}, {1e-7, "1e-7"},
        {1.5e21, "1.5e+21"}, {1e21, "1e+21"}, {999999999999999900000.0, "999999999999999900000.0"},
        {0.000001, "0.000001"}, {0.0000012345, "0.0000012345"}, {1.2345e-7, "1.2345e-7"},
        {123456789.125, "123456789.125"}, {0.1 + 0.2, "0.30000000000000004"}, {-0.0, "-0.0"},
        {5e-324, "5e-324"}, {1.7976931348623157e308, "1.7976931348623157e+308"}, {100, "100.0"},
        {2.5, "2.5"}, {-1e-7, "-1e-7"}, {12345678901234567890.0, "12345678901234567000.0"},
    };
    // -0.0 equals 0.0 when compared as doubles, so its sign is checked by the text comparisons
    // alone.
    for (const auto& o : ornekler) {
        EXPECT_EQ(sayiMetni(o.d), QString::fromLatin1(o.metin)) << o.metin;
        // The same text inside JSON.
        EXPECT_EQ(JsonDeger(o.d).yaz(), QByteArray(o.metin)) << o.metin;
        // And it reads back to the same double.
        EXPECT_EQ(QString::fromLatin1(o.metin).toDouble(), o.d) << o.metin;
    }
}

TEST(SayiMetni, OptionalAndNonFinite) {
    // An empty optional prints like a real zero.
    EXPECT_EQ(sayiMetni(std::optional<double>()), "0.0");
    EXPECT_EQ(sayiMetni(std::optional<double>(2.25)), "2.25");
    EXPECT_EQ(sayiMetni(std::numeric_limits<double>::quiet_NaN()), "NaN");
    EXPECT_EQ(sayiMetni(-std::numeric_limits<double>::infinity()), "-Infinity");
    // JSON has no such numbers: a writer sends null rather than broken JSON.
    EXPECT_EQ(JsonDeger(std::numeric_limits<double>::infinity()).yaz(), "null");
}

// Multiplying by 100 first would go wrong: 2.675 * 100 comes out as exactly 267.5 and would round
// to 2.68, although the stored value lies below the tie.
TEST(Yuvarla2, RoundsTheExactBinaryValueHalfAwayFromZero) {
    const std::pair<double, double> ornekler[] = {
        {2.675, 2.67},   // binary value just below 2.675
        {1.005, 1.0},    // binary value just below 1.005
        {1.015, 1.01},   // 1.01499999...
        {1.025, 1.02},   // 1.02499999...
        {0.125, 0.13},   // exact tie: away from zero
        {-0.125, -0.13},
        {0.375, 0.38},
        {2.5, 2.5},
        {1.235, 1.24},   // 1.2350000000000000977
        {-2.675, -2.67},
        {1234567.891, 1234567.89},
        {0.005, 0.01},   // 0.005000000000000000104
        {0, 0},
        {1e20, 1e20},
    };
    for (const auto& [girdi, beklenen] : ornekler) EXPECT_EQ(yuvarla2(girdi), beklenen) << girdi;
    // NaN never equals itself, so it can't be a row in the table.
    EXPECT_TRUE(std::isnan(yuvarla2(std::numeric_limits<double>::quiet_NaN())));
}

}  // namespace
