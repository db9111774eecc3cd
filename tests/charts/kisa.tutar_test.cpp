/*
 * Checks the helpers that label, colour and scale charts: short amounts, month names, palette
 * colours and the top value of a scale. Each test calls one function with fixed inputs and shares
 * no state with the others, so their order does not matter. Expected texts are UTF-8 literals
 * turned into QString before comparing.
 */
#include "library/widgets/grafik/grafik.ortak.h"

#include <gtest/gtest.h>

TEST(KisaTutar, TabloDegerleri)
{
    // The unit follows the amount before rounding, so 999999 gives "1000 B" and not "1,00 Mn".
    const struct {
        double girdi;
        const char* beklenen;
    } durumlar[] = {
        {0, "0"},
        {-0.0, "0"},
        {0.4, "0"},
        {-0.4, "-0"},
        {999.4, "999"},
        {999.6, "1000"},
        {1000, "1,0 B"},
        {1234, "1,2 B"},
        {56789, "56,8 B"},
        {99999, "100,0 B"},
        {100000, "100 B"},
        {999999, "1000 B"},
        {1000000, "1,00 Mn"},
        {3456789, "3,46 Mn"},
        {9999999, "10,00 Mn"},
        {10000000, "10 Mn"},
        {1234567890, "1235 Mn"},
        {-2500, "-2,5 B"},
        {-1500000, "-1,50 Mn"},
        // Exact halves go away from zero; values only near a half follow their stored value.
        {0.5, "1"},
        {2.5, "3"},
        {1250, "1,3 B"},
        {1005000, "1,00 Mn"},  // 1.005 is stored just below the half
        {1125000, "1,13 Mn"},  // 1.125 is exact
    };
    for (const auto& d : durumlar) EXPECT_EQ(kisaTutar(d.girdi), QString::fromUtf8(d.beklenen)) << d.girdi;
}

TEST(AyKisa, AylarSirayla)
{
    const char* aylar[] = {"Oca", "Şub", "Mar", "Nis", "May", "Haz", "Tem", "Ağu", "Eyl", "Eki", "Kas", "Ara"};
    for (int ay = 1; ay <= 12; ++ay) {
        EXPECT_EQ(ayKisa(QDate(2024, ay, 1)), QString::fromUtf8(aylar[ay - 1]));
        // First of the next month minus one day is the month's last day; December passes through
        // January 2025.
        EXPECT_EQ(ayKisa(QDate(2024, ay, 1).addMonths(1).addDays(-1)), QString::fromUtf8(aylar[ay - 1]));
    }
    EXPECT_EQ(ayKisa(QDate(2024, 2, 29)), QString::fromUtf8("Şub"));
    EXPECT_EQ(ayKisa(QDate()), QString());
}

TEST(Palet, YediRenkDonerek)
{
    EXPECT_EQ(paletRengi(0), QColor(0x1A237E));
    EXPECT_EQ(paletRengi(1), QColor(0x009688));
    EXPECT_EQ(paletRengi(2), QColor(0xFF9800));
    EXPECT_EQ(paletRengi(6), QColor(0x795548));
    EXPECT_EQ(paletRengi(7), paletRengi(0));
    // The index wraps at seven: 15 = 2 * 7 + 1.
    EXPECT_EQ(paletRengi(15), paletRengi(1));
}

TEST(OlcekTepesi, EnBuyukAmaEnAz1)
{
    EXPECT_EQ(olcekTepesi({}), 1);
    // With nothing above 1, the scale still ends at 1.
    EXPECT_EQ(olcekTepesi({0.5, -3}), 1);
    EXPECT_EQ(olcekTepesi({12.5, 3}), 12.5);
}
