// Summary cards and the section selector as a user meets them.
#include "kit/bekle.h"
#include "kit/kullanici.h"

#include "library/rapor/rapor.ozet.h"
#include "library/rapor/rapor.sekme.h"

#include <QAbstractButton>
#include <QFontMetricsF>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using testortam::k;

TEST(RaporOzetYerlesim, CardsPerLineByWidth)
{
    struct Durum {
        int genislik, adet;
        QList<int> satirBasina;  // cards on each line
    };
    // 899 and 900 lie on either side of a step: six cards take two lines of three below it and a
    // single line from it on. A line has no more places than there are cards, so one card at 1400
    // takes the full width.
    const Durum durumlar[] = {
        {1000, 4, {4}}, {600, 3, {3}}, {600, 4, {3, 1}}, {400, 4, {2, 2}},
        {1400, 1, {1}}, {700, 5, {3, 2}}, {900, 6, {6}}, {899, 6, {3, 3}}, {520, 2, {2}}, {519, 3, {2, 1}},
    };
    for (const Durum& d : durumlar) {
        const QList<QRect> r = ozetYerlesimi(d.genislik, d.adet, 90);
        ASSERT_EQ(r.size(), d.adet);
        QList<int> satirlar;
        // No card has a top of -1, so the first one always opens a line.
        int sonY = -1;
        for (const QRect& k : r) {
            if (k.top() != sonY) {
                satirlar.append(0);
                sonY = k.top();
            }
            ++satirlar.last();
        }
        EXPECT_EQ(satirlar, d.satirBasina) << d.genislik << " " << d.adet;
        // Every card equally wide, 10 apart, the line filled to its end.
        const int n = d.satirBasina.first();
        // The gaps come off before dividing: 600 wide with three on a line gives (600 - 20) / 3 =
        // 193.3. Whole pixels cannot match that exactly, hence the tolerance of 1.
        const double w = double(d.genislik - (n - 1) * 10) / n;
        for (const QRect& k : r) EXPECT_NEAR(k.width(), w, 1.0);
        // QRect::right() is left + width - 1, so 1 is added to get the true edge; rounding must
        // not leave a strip free at the end.
        EXPECT_EQ(r[n - 1].right() + 1, d.genislik);
        // The second line starts at the card height of 90 plus the gap of 10.
        if (d.satirBasina.size() > 1) { EXPECT_EQ(r[n].top(), 100); }
        if (n > 1) { EXPECT_EQ(r[1].left() - r[0].right() - 1, 10); }
    }
}

// The summary report's grid (floor(W / 260) cards, 1 to 3, 12 apart) and the daily report's
// (1 to 6, 14 apart): all six in one line from 1560, three a line at 800.
TEST(RaporOzetYerlesim, OtherGridsByTheirUnit)
{
    struct Durum {
        int genislik, adet, enFazla, aralik;
        int satirBasina;
    };
    // 780 / 260 is 3 but 779 gives 2; 200 would give 0 and is raised to 1; 2600 would give 10 and
    // is held at the limit of 6.
    const Durum durumlar[] = {
        {1000, 6, 3, 12, 3}, {780, 6, 3, 12, 3}, {779, 6, 3, 12, 2}, {300, 6, 3, 12, 1}, {200, 6, 3, 12, 1},
        {1560, 6, 6, 14, 6}, {1559, 6, 6, 14, 5}, {800, 6, 6, 14, 3}, {2600, 6, 6, 14, 6},
    };
    for (const Durum& d : durumlar) {
        const QList<QRect> r = ozetYerlesimi(d.genislik, d.adet, OzetDuzeni{.birim = 260, .enFazla = d.enFazla, .aralik = d.aralik, .yukseklik = 80});
        ASSERT_EQ(r.size(), d.adet);
        int ilkSatirda = 0;
        // Each comparison adds 1 or 0, which counts the cards sharing the first card's top.
        for (const QRect& k : r) ilkSatirda += k.top() == r.first().top();
        EXPECT_EQ(ilkSatirda, d.satirBasina) << d.genislik;
        // The unit of 260 sets only how many cards fit, not their width: at 1560 six cards share
        // 1560 - 5 * 14 = 1490, about 248 each.
        const double w = double(d.genislik - (d.satirBasina - 1) * d.aralik) / d.satirBasina;
        for (const QRect& k : r) EXPECT_NEAR(k.width(), w, 1.0) << d.genislik;
        if (d.satirBasina > 1) { EXPECT_EQ(r[1].left() - r[0].right() - 1, d.aralik) << d.genislik; }
        if (d.satirBasina < d.adet) { EXPECT_EQ(r[d.satirBasina].top(), 80 + d.aralik) << d.genislik; }
    }
}

TEST(RaporOzet, FigureShrinksToFitAndRowGrowsWithLines)
{
    RaporOzet ozet({{k("Stok değeri (maliyet)"), k("123.456.789.012,00 ₺"), k("eldeki × ortalama alış"), k("inventory"), Qt::red},
                    {k("B"), k("1,00 ₺"), {}, {}, Qt::blue},
                    {k("C"), k("2,00 ₺"), {}, {}, Qt::blue},
                    {k("D"), k("3,00 ₺"), {}, {}, Qt::blue}});
    ozet.resize(400, ozet.heightForWidth(400));
    ozet.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ozet));
    EXPECT_EQ(ozet.heightForWidth(1000), RaporOzet::kartYuksekligi);
    // At 400 the four cards stand two by two, so the height is two cards and the gap of 10 between
    // the lines.
    EXPECT_EQ(ozet.heightForWidth(400), 2 * RaporOzet::kartYuksekligi + 10);
    OzetKartiKutusu* uzun = ozet.kutular().first();
    OzetKartiKutusu* kisa = ozet.kutular().at(1);
    // Both cards are on the first line and equally wide, so the length of the text alone makes the
    // difference.
    EXPECT_LT(uzun->degerBoyu(), kisa->degerBoyu());
    QFont f = uzun->font();
    f.setPixelSize(qRound(uzun->degerBoyu()));
    f.setBold(true);
    // The figure is measured in bold at the size the card reports, and has to fit the card's width
    // less 28, with one pixel of slack.
    EXPECT_LE(QFontMetricsF(f).horizontalAdvance(uzun->kart().deger), uzun->width() - 28 + 1);

    // New figures land on the same cards.
    ozet.setKartlar({{k("A"), k("9,00 ₺"), {}, {}, Qt::green}});
    // Going from four cards to one also lays the row out again: the card left takes the whole 400.
    ASSERT_EQ(ozet.kutular().size(), 1);
    EXPECT_EQ(ozet.kutular().first()->width(), 400);
    EXPECT_EQ(ozet.kartlar().first().deger, k("9,00 ₺"));
}

enum class Bolum { borclu, alacakli, sifir };

// The selector is a template over the caller's own choice type. A press only reports the value;
// the checked segment moves when the caller passes the new selection to guncelle.
TEST(RaporSekme, ReportsAnotherChoiceAndLeavesTheSelectionToTheCaller)
{
    QList<Bolum> gelen;
    RaporSekme<Bolum> sekme({{Bolum::borclu, k("Borçlu cariler"), 12, k("south_west")},
                             {Bolum::alacakli, k("Alacaklı cariler"), 3, k("north_east")},
                             {Bolum::sifir, k("Bakiyesiz"), 0, k("check_circle")}},
                            Bolum::borclu, [&](Bolum b) { gelen.append(b); });
    sekme.resize(700, 60);
    sekme.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&sekme));
    const QList<QAbstractButton*> d = sekme.dugmeler();
    ASSERT_EQ(d.size(), 3);
    EXPECT_EQ(d[0]->text(), k("Borçlu cariler (12)"));
    EXPECT_EQ(d[2]->text(), k("Bakiyesiz (0)"));
    EXPECT_TRUE(d[0]->isChecked());

    testortam::tikla(d[0]);  // the selected one: nothing to report
    EXPECT_TRUE(gelen.isEmpty());
    testortam::tikla(d[1]);
    EXPECT_EQ(gelen, QList<Bolum>{Bolum::alacakli});
    // The press was reported, but the caller has not answered yet, so the old segment stays
    // checked.
    EXPECT_TRUE(d[0]->isChecked());
    EXPECT_FALSE(d[1]->isChecked());

    sekme.guncelle({{Bolum::borclu, k("Borçlu cariler"), 11, k("south_west")},
                    {Bolum::alacakli, k("Alacaklı cariler"), 4, k("north_east")},
                    {Bolum::sifir, k("Bakiyesiz"), 0, k("check_circle")}},
                   Bolum::alacakli);
    EXPECT_EQ(sekme.dugmeler().size(), 3);
    // `d` was taken before the update, so these checks also need guncelle to keep the same buttons
    // and change them in place.
    EXPECT_TRUE(d[1]->isChecked());
    EXPECT_FALSE(d[0]->isChecked());
    EXPECT_EQ(d[1]->text(), k("Alacaklı cariler (4)"));

    // The keyboard picks a segment too.
    d[2]->setFocus();
    testortam::tusaBas(d[2], Qt::Key_Space);
    EXPECT_EQ(gelen.last(), Bolum::sifir);
}

}  // namespace
