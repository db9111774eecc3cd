// The report kit: its texts and its controls as a user meets them.
#include "kit/ortam.h"

#include "library/rapor/rapor.kit.h"

#include <QCalendarWidget>
#include <QCoro/QCoroFuture>
#include <QPromise>

#include <memory>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

namespace {

using testortam::k;

TEST(RaporBicim, Texts)
{
    struct Satir {
        QString sonuc;
        const char* beklenen;
    };
    // Texts for people use a dot for thousands and a comma for decimals. Money has two decimals; a
    // quantity has three at most and drops trailing zeros, and -0.0001 rounds to a plain 0 without
    // its sign. Percentages have one decimal and no thousands dot. duzMiktar keeps the decimal
    // point, does no grouping and writes 0.00001 out in full rather than with an exponent.
    const Satir satirlar[] = {
        {paraTL(1234.5), "1.234,50 ₺"},
        {paraTL(-12), "-12,00 ₺"},
        {paraTL(0), "0,00 ₺"},
        {paraDoviz(1, 5), "5,00 ₺"},
        {paraDoviz(2, 5), "5,00 $"},
        {paraDoviz(0, 5), "5,00 ₺"},
        {miktarFormat(1234.5), "1.234,5"},
        {miktarFormat(2), "2"},
        {miktarFormat(0.12345), "0,123"},
        {miktarFormat(1000000), "1.000.000"},
        {miktarFormat(2.5), "2,5"},
        {miktarFormat(-1234.25), "-1.234,25"},
        {miktarFormat(-0.0001), "0"},
        {yuzde(12.34), "%12,3"},
        {yuzde(-4), "%-4,0"},
        {yuzde(0), "%0,0"},
        {yuzde(12345.6), "%12345,6"},
        {tarihKisa(std::optional<QDate>()), "-"},
        {tarihKisa(std::optional<QDate>(QDate(2026, 3, 9))), "09.03.2026"},
        {tarihKisa(std::optional<QDateTime>(QDateTime(QDate(2026, 12, 1), QTime(23, 59)))), "01.12.2026"},
        {duzMiktar(12), "12"},
        {duzMiktar(2.5), "2.5"},
        {duzMiktar(-3), "-3"},
        {duzMiktar(0), "0"},
        {duzMiktar(10.0004), "10.0004"},
        {duzMiktar(0.00001), "0.00001"},
    };
    for (const Satir& s : satirlar) EXPECT_EQ(s.sonuc, k(s.beklenen));
}

TEST(RaporBicim, QuantityTolerance)
{
    // Quantities count as equal while less than 0.0005 apart, whichever is larger: a gap of 0.0004
    // passes, one of exactly 0.0005 does not.
    EXPECT_TRUE(miktarEsit(10, 10.0004));
    EXPECT_FALSE(miktarEsit(10, 10.0005));
    EXPECT_TRUE(miktarEsit(-2, -2.0001));
    // Binary images fall just short of the tolerance here; the typed decimals do not.
    EXPECT_FALSE(miktarEsit(5, 5.0005));
    EXPECT_FALSE(miktarEsit(5, 4.9995));
    EXPECT_TRUE(miktarEsit(5, 5.0004));
}

// Adds nothing to Ortam; it gives these tests a suite name of their own.
class RaporKit : public testortam::Ortam {};

TEST_F(RaporKit, HeaderShowsSpreadsheetButtonOnlyWithItsAction)
{
    for (const bool excelVar : {false, true}) {
        int yenile = 0, excel = 0;
        RaporBaslikAyarlari a{.baslik = k("Stok Raporu"), .altBaslik = k("Tüm stoklar"), .ikon = k("inventory_2"),
                              .renk = QColor(0x00, 0x89, 0x7B), .onExcel = {}, .onYenile = [&] { ++yenile; }};
        if (excelVar) a.onExcel = [&]() -> QCoro::Task<void> {
            ++excel;
            co_return;
        };
        RaporBaslik b(a);
        b.resize(800, 80);
        b.show();
        // Visibility and mouse clicks below count only once the window is really on screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&b));
        EXPECT_EQ(b.findChild<QLabel*>("raporBaslik")->text(), k("Stok Raporu"));
        EXPECT_EQ(b.findChild<QLabel*>("raporAltBaslik")->text(), k("Tüm stoklar"));
        auto* y = b.findChild<QToolButton*>("raporYenile");
        ASSERT_NE(y, nullptr);
        EXPECT_EQ(y->toolTip(), k("Yenile"));
        QTest::mouseClick(y, Qt::LeftButton);
        EXPECT_EQ(yenile, 1);
        auto* e = b.findChild<QPushButton*>("raporExcel");
        // The button exists with or without an action and is merely hidden, so the pointer stays
        // good when setOnExcel later changes its state.
        ASSERT_NE(e, nullptr);
        ASSERT_EQ(e->isVisible(), excelVar);
        if (excelVar) {
            EXPECT_EQ(e->toolTip(), k("Excel'e aktar"));
            testortam::tikla(e);
            EXPECT_EQ(excel, 1);
            // A page whose list went empty takes the button away, and gives it back later.
            b.setOnExcel({});
            EXPECT_FALSE(e->isVisible());
            b.setOnExcel([&]() -> QCoro::Task<void> {
                // Adding 10 tells the new action from the old one: 1 + 10 gives 11, while a
                // leftover first action would give 2.
                excel += 10;
                co_return;
            });
            testortam::tikla(e);
            EXPECT_EQ(excel, 11);
        }
    }
}

// The export builds a workbook and waits for the save dialog: a second press meanwhile (a double
// click) is dropped, and the button works again once the export ended.
TEST_F(RaporKit, ExportRunsOneAtATime)
{
    // Each export waits for its own promise; the test finishes it as a save dialog would close.
    QList<std::shared_ptr<QPromise<void>>> sozler;
    int baslayan = 0, biten = 0;
    RaporBaslik b({.baslik = k("Fatura Raporu"), .altBaslik = {}, .ikon = k("receipt_long"), .renk = QColor(0x1E, 0x88, 0xE5),
                   .onExcel =
                       [&]() -> QCoro::Task<void> {
                           ++baslayan;
                           // The list and the waiting coroutine share the promise, so the test can
                           // finish it from outside while the export is suspended on its future.
                           auto soz = std::make_shared<QPromise<void>>();
                           soz->start();
                           sozler.append(soz);
                           co_await soz->future();
                           ++biten;
                       },
                   .onYenile = {}});
    b.resize(800, 80);
    b.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&b));
    auto* e = b.findChild<QPushButton*>("raporExcel");
    ASSERT_NE(e, nullptr);
    // The double click already presses the button twice and the next line adds a third press, yet
    // just one export may start.
    QTest::mouseDClick(e, Qt::LeftButton);
    QTest::mouseClick(e, Qt::LeftButton);
    EXPECT_EQ(baslayan, 1);
    EXPECT_FALSE(e->isEnabled());
    EXPECT_TRUE(b.excelCalisiyor());
    sozler.last()->finish();
    // The counter rises inside the action, and the button comes back only after the action has
    // returned, so both are waited for.
    ASSERT_TRUE(testortam::bekle([&] { return biten == 1 && e->isEnabled(); }));
    testortam::tikla(e);
    EXPECT_EQ(baslayan, 2);
    sozler.last()->finish();
    // The second export must end before the header and the counters it refers to go out of scope.
    ASSERT_TRUE(testortam::bekle([&] { return biten == 2; }));
}

TEST_F(RaporKit, SearchReportsEveryChangeAndDateBoxOnlyTaps)
{
    QStringList gelen;
    RaporArama arama(k("Stok ara"), [&](const QString& t) { gelen << t; });
    arama.show();
    EXPECT_EQ(arama.kutu()->placeholderText(), k("Stok ara"));
    QTest::keyClicks(arama.kutu(), k("ab"));
    // Every keystroke reports the whole text so far, not just the new letter.
    EXPECT_EQ(gelen, (QStringList{k("a"), k("ab")}));

    int dokunma = 0;
    RaporTarihKutu kutu(k("Başlangıç"), std::nullopt, [&] { ++dokunma; });
    kutu.resize(200, 50);
    kutu.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&kutu));
    auto* deger = kutu.findChild<QLabel*>("raporTarihDeger");
    // No date is shown as a dash, and setTarih is what replaces it.
    EXPECT_EQ(deger->text(), k("-"));
    QTest::mouseClick(&kutu, Qt::LeftButton);
    EXPECT_EQ(dokunma, 1);
    EXPECT_EQ(deger->text(), k("-"));  // the box itself changes nothing
    kutu.setTarih(QDate(2026, 1, 2));
    EXPECT_EQ(deger->text(), k("02.01.2026"));
}

TEST_F(RaporKit, DatePickerGivesMidnightOrNothing)
{
    for (const bool sec : {true, false}) {
        // The task is started without waiting for its end, because it cannot end until a button of
        // its dialog is pressed further down.
        auto s = testortam::baslat(raporTarihSec(nav.get(), QDate(2026, 5, 1), k("Sayım tarihi")));
        ASSERT_TRUE(bekleyin([&] { return testortam::ustDialog() && testortam::ustDialog()->objectName() == k("tarihSecici"); }));
        QWidget* d = testortam::ustDialog();
        auto* takvim = d->findChild<QCalendarWidget*>("takvim");
        ASSERT_NE(takvim, nullptr);
        EXPECT_EQ(takvim->selectedDate(), QDate(2026, 5, 1));
        EXPECT_EQ(takvim->minimumDate(), QDate(2020, 1, 1));
        EXPECT_EQ(takvim->maximumDate(), QDate(2100, 1, 1));
        // The day is changed in both rounds, so the cancel round shows that a changed selection is
        // thrown away.
        takvim->setSelectedDate(QDate(2026, 5, 7));
        auto* dugme = d->findChild<QAbstractButton*>(sec ? "sec" : "iptal");
        ASSERT_NE(dugme, nullptr);
        EXPECT_EQ(dugme->text(), sec ? k("Seç") : k("İptal"));
        QTest::mouseClick(dugme, Qt::LeftButton);
        // The task must have its result and the dialog must be gone, or the next round could find
        // the old dialog.
        ASSERT_TRUE(bekleyin([&] { return s.hazir() && testortam::ustDialog() == nullptr; }));
        // The task's result is itself an optional: the chosen day at 00:00, or empty after a
        // cancel.
        if (sec)
            EXPECT_EQ(*s, std::optional<QDateTime>(QDateTime(QDate(2026, 5, 7), QTime(0, 0))));
        else
            EXPECT_FALSE((*s).has_value());
    }
}

}  // namespace
