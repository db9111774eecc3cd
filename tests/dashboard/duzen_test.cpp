/*
 * Checks the dashboard's layout rules and tables as plain functions, without widgets or a server:
 * greeting by hour, date line, column counts and widths, the dealing of cards to columns, and the
 * lookup of quick actions, colours and icons. The tests share no state; the one that changes the
 * default locale puts it back. Widths are compared as exact fractions here, before a widget rounds
 * them to pixels.
 */
#include "pages/anasayfa/dashboard.duzen.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

using namespace DashboardDuzen;

TEST(DashboardSelam, SaatSinirlari)
{
    // Holds the first and last minute of each greeting, so a limit moved by an hour fails on one
    // side or the other.
    const std::vector<std::pair<QTime, QString>> durumlar = {
        {QTime(0, 0), QStringLiteral("İyi geceler")},  {QTime(5, 59), QStringLiteral("İyi geceler")},
        {QTime(6, 0), QStringLiteral("Günaydın")},     {QTime(11, 59), QStringLiteral("Günaydın")},
        {QTime(12, 0), QStringLiteral("İyi günler")},  {QTime(17, 59), QStringLiteral("İyi günler")},
        {QTime(18, 0), QStringLiteral("İyi akşamlar")}, {QTime(23, 59), QStringLiteral("İyi akşamlar")},
    };
    for (const auto& [saat, beklenen] : durumlar) {
        SCOPED_TRACE(saat.toString().toStdString());
        EXPECT_EQ(selam(saat.hour()), beklenen);
    }
    EXPECT_EQ(selamSatiri(9, QStringLiteral("Ayşe Demir")), QStringLiteral("Günaydın, Ayşe Demir 👋"));
    // An empty name is replaced by a general welcome, so no dangling comma is left.
    EXPECT_EQ(selamSatiri(20, QString()), QStringLiteral("İyi akşamlar, hoş geldiniz 👋"));
}

TEST(DashboardTarih, TurkceVeSistemDilindenBagimsiz)
{
    const QLocale eski;
    // An English default would give English month and day names if the function relied on it. The
    // dates below cover all seven weekdays and a leap day.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const std::vector<std::pair<QDate, QString>> durumlar = {
        {QDate(2026, 12, 14), QStringLiteral("14 Aralık 2026, Pazartesi")},
        {QDate(2026, 3, 1), QStringLiteral("1 Mart 2026, Pazar")},
        {QDate(2025, 1, 7), QStringLiteral("7 Ocak 2025, Salı")},
        {QDate(2024, 2, 29), QStringLiteral("29 Şubat 2024, Perşembe")},
        {QDate(2026, 8, 19), QStringLiteral("19 Ağustos 2026, Çarşamba")},
        {QDate(2026, 10, 2), QStringLiteral("2 Ekim 2026, Cuma")},
        {QDate(2026, 6, 6), QStringLiteral("6 Haziran 2026, Cumartesi")},
    };
    // EXPECT lets the loop go on after a mismatch, so the line that restores the locale is still
    // reached.
    for (const auto& [gun, beklenen] : durumlar) EXPECT_EQ(tarihSatiri(gun), beklenen);
    QLocale::setDefault(eski);
}

TEST(DashboardIzgara, ModulSutunlari)
{
    struct Durum {
        double w;
        int sutun;
        double genislik;
        bool kompakt;
    };
    // Columns are 14 apart. At 1000, four columns would be only 239.5 wide, so three of 324 are
    // used. The count stops at 4 however wide the grid (2000) and never drops below 2 (200, where
    // (200 - 14) / 2 = 93).
    const std::vector<Durum> durumlar = {
        {1040, 4, 249.5, false}, {1000, 3, 324, false}, {600, 2, 293, false}, {480, 2, 233, true},
        {2000, 4, (2000 - 42) / 4.0, false}, {200, 2, 93, true},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.w);
        const Izgara iz = modulIzgara(d.w);
        EXPECT_EQ(iz.sutun, d.sutun);
        EXPECT_DOUBLE_EQ(iz.genislik, d.genislik);
        EXPECT_EQ(iz.kompakt, d.kompakt);
    }
}

TEST(DashboardIzgara, HizliIslemGenislikleri)
{
    struct Durum {
        double w;
        int adet;
        int sutun;
        double genislik;
    };
    // The gap here is 12: 700 gives (700 - 36) / 4 = 166 and 1200 gives (1200 - 60) / 6 = 190. The
    // minimum of two columns yields to the number of actions, so a single one gets the whole 960.
    const std::vector<Durum> durumlar = {
        {700, 6, 4, 166},   // two rows, 4 + 2
        {200, 2, 2, 94},    // never fewer than two side by side
        {960, 1, 1, 960},   // one action fills the row
        {1200, 6, 6, 190},  // never more columns than actions
        {300, 6, 2, 144},
        {100, 3, 2, 44},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.w);
        const Izgara iz = hizliIzgara(d.w, d.adet);
        EXPECT_EQ(iz.sutun, d.sutun);
        EXPECT_DOUBLE_EQ(iz.genislik, d.genislik);
    }
}

TEST(DashboardIzgara, SirayaGoreSutunlaraDagitir)
{
    EXPECT_EQ(sutunlaraDagit(5, 3), (QList<QList<int>>{{0, 3}, {1, 4}, {2}}));
    EXPECT_EQ(sutunlaraDagit(8, 4), (QList<QList<int>>{{0, 4}, {1, 5}, {2, 6}, {3, 7}}));
    // With fewer cards than columns the empty column stays in the result, so its size always
    // equals the column count.
    EXPECT_EQ(sutunlaraDagit(1, 2), (QList<QList<int>>{{0}, {}}));
}

TEST(DashboardTablolar, HizliIslemlerVeStiller)
{
    QList<int> ids;
    for (const HizliIslem& h : hizliIslemler()) ids.push_back(h.id);
    EXPECT_EQ(ids, (QList<int>{110, 6, 121, 122, 105, 101}));
    // Visible ones keep the table's order, whatever the order of the visible pages.
    const auto gorunen = gorunenHizliIslemler({101, 1, 121, 999});
    ASSERT_EQ(gorunen.size(), 2);
    EXPECT_EQ(gorunen[0].metin, QStringLiteral("Tahsilat"));
    EXPECT_EQ(gorunen[1].metin, QStringLiteral("Cari Ekstre"));
    EXPECT_EQ(gorunenHizliIslemler({101}).front().renk, QColor(0x39, 0x49, 0xAB));

    EXPECT_EQ(stil(QStringLiteral("Servis"), QStringLiteral("build")).renk, QColor(0xF4, 0x51, 0x1E));
    EXPECT_EQ(stil(QStringLiteral("Servis"), QStringLiteral("build")).ikon, QStringLiteral("home_repair_service"));
    // An unknown module gets the default colour and the icon passed in, whereas "Servis" above
    // keeps its own icon and ignores "build".
    const ModulStili bilinmeyen = stil(QStringLiteral("Yeni Modül"), QStringLiteral("extension"));
    EXPECT_EQ(bilinmeyen.renk, QColor(0x1A, 0x23, 0x7E));
    EXPECT_EQ(bilinmeyen.ikon, QStringLiteral("extension"));
    EXPECT_EQ(sayfaIkonu(120, QStringLiteral("list_alt")), QStringLiteral("currency_exchange"));
    // These pages have no icon of their own in the table, so the caller's comes back unchanged.
    for (int id : {109, 108, 125, 134}) EXPECT_EQ(sayfaIkonu(id, QStringLiteral("kendi")), QStringLiteral("kendi"));
}

}  // namespace
