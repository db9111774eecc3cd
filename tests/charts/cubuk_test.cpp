/*
 * Checks the two bar charts, grouped and stacked, and the base class they share. Free functions
 * for widths, heights, slots and slices are compared with worked numbers first. The widget tests
 * then click through the drawing child and read the header, the bar rectangles and the target
 * looks. Target looks hold what the bars are heading for, while the bar rectangles follow the
 * running animation, so the two agree only once it has ended.
 */
#include "library/widgets/grafik/cubuk.grafik.h"
#include "library/widgets/grafik/grafik.kart.h"
#include "library/widgets/grafik/grafik.ortak.h"

#include <QElapsedTimer>
#include <QVariantAnimation>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The index becomes a month of 2024, so n must not exceed 12; a thirteenth month would be an
// invalid date.
QStringList aylar(int n)
{
    QStringList l;
    for (int i = 0; i < n; ++i) l.append(ayKisa(QDate(2024, i + 1, 1)));
    return l;
}

// Clicks the horizontal middle of a slot, 5 below the top of the plot, where a short bar does not
// reach. The event goes to the drawing child, whose coordinates the plot area uses. The chart
// needs at least one category, as the plot width is divided by their number.
void tikla(CubukGrafikTemel& g, int slot)
{
    const QRectF plot = g.plotAlani();
    const double w = plot.width() / double(g.kategoriSayisi());
    QTest::mouseClick(g.cizim(), Qt::LeftButton, {}, QPoint(int(w * slot + w / 2), int(plot.top() + 5)));
}

// Reads the texts from the legend's child widgets in the order of the child list, which the tests
// expect to be the series order.
QStringList lejantMetinleri(CubukGrafikTemel& g)
{
    QStringList l;
    for (auto* e : g.lejant()->findChildren<GrafikLejant*>()) l.append(e->metin());
    return l;
}

}  // namespace

TEST(CubukGeometri, GenisliklerVeEnAzYukseklikler)
{
    const struct {
        double slot, gruplu, yigilmis;
    } genislik[] = {{20, 6, 11}, {100, 22, 34}, {10, 6, 8}, {40, 13, 22}, {60, 22, 33}};
    // Grouped bars stay between 6 and 22 wide: slots of 10 and 20 both give 6, 60 and 100 both
    // give 22. Stacked bars take 0.55 of the slot (20 gives 11, 40 gives 22) between 8 and 34.
    for (const auto& d : genislik) {
        EXPECT_DOUBLE_EQ(grupluCubukGenisligi(d.slot), d.gruplu) << d.slot;
        EXPECT_DOUBLE_EQ(yigilmisCubukGenisligi(d.slot), d.yigilmis) << d.slot;
    }
    EXPECT_DOUBLE_EQ(grupluCubukYuksekligi(0, 1, 150), 2);
    EXPECT_DOUBLE_EQ(grupluCubukYuksekligi(-50, 100, 150), 2);
    // 0.1 of 100 on a height of 150 would be 0.15, so the minimum of 2 applies, as it does for
    // zero and negative amounts.
    EXPECT_DOUBLE_EQ(grupluCubukYuksekligi(0.1, 100, 150), 2);
    EXPECT_DOUBLE_EQ(grupluCubukYuksekligi(3000, 3000, 150), 150);
    EXPECT_DOUBLE_EQ(yigilmisCubukYuksekligi(0, 1, 150), 2);
    EXPECT_DOUBLE_EQ(yigilmisCubukYuksekligi(-4, 10, 150), 2);
    // A stacked bar that holds something is at least 3 high, while an empty one is 2, so a tiny
    // total differs from none.
    EXPECT_DOUBLE_EQ(yigilmisCubukYuksekligi(0.01, 100, 150), 3);
    EXPECT_DOUBLE_EQ(yigilmisCubukYuksekligi(50, 100, 150), 75);

    const auto slotlar = cubukSlotlari(4, QSizeF(400, 200), 12, 15);
    ASSERT_EQ(slotlar.size(), 4);
    EXPECT_EQ(slotlar[1].slot, QRectF(100, 0, 100, 200));
    EXPECT_DOUBLE_EQ(slotlar[1].barBolgesi.top(), 12 + 2);
    // From the top: 12 for the figure, a gap of 2, the bars, a gap of 6, then 15 for the label.
    // That leaves 165 of 200.
    EXPECT_DOUBLE_EQ(slotlar[1].barBolgesi.height(), 200 - 12 - 2 - 6 - 15);
    EXPECT_DOUBLE_EQ(slotlar[1].etiket.bottom(), 200);
    EXPECT_TRUE(cubukSlotlari(0, QSizeF(400, 200), 12, 15).isEmpty());

    EXPECT_EQ(cubukSlotIndeksi(0, 400, 4), 0);
    EXPECT_EQ(cubukSlotIndeksi(99.9, 400, 4), 0);
    // Slots include their left edge but not their right one, so 100 belongs to the second slot and
    // 400 to none. Unlike the line chart, a position outside is not clamped.
    EXPECT_EQ(cubukSlotIndeksi(100, 400, 4), 1);
    EXPECT_EQ(cubukSlotIndeksi(399, 400, 4), 3);
    EXPECT_EQ(cubukSlotIndeksi(400, 400, 4), std::nullopt);
    EXPECT_EQ(cubukSlotIndeksi(10, 400, 0), std::nullopt);

    // Two bars centred, 3 apart, on the bottom of the region.
    const auto yer = grupluCubukYerleri(QRectF(100, 14, 100, 163), {22, 40, {}, 0}, {22, 80, {}, 0});
    // The pair is 22 + 3 + 22 = 47 wide, so it starts 23.5 left of the centre at 150. The second
    // bar starts 25 further, at 151.5. Both stand on 14 + 163 = 177.
    EXPECT_EQ(yer[0], QRectF(150 - 23.5, 177 - 40, 22, 40));
    EXPECT_EQ(yer[1], QRectF(150 + 1.5, 177 - 80, 22, 80));
}

TEST(YigilmisDilimler, SiraAgirlikVeRenk)
{
    const QList<QColor> renkler{Qt::red, Qt::green, Qt::blue};
    const auto d = yigilmisDilimler({1, 0, -2, 3}, renkler);
    // Zero and negative parts give no slice, but the others keep their original series index, from
    // which the colour is taken.
    ASSERT_EQ(d.size(), 2);
    EXPECT_EQ(d[0].seri, 0);
    // Weights are the amounts times 1000, rounded to whole numbers in the layout's terms: 1
    // becomes 1000.
    EXPECT_EQ(d[0].agirlik, 1000);
    EXPECT_EQ(d[1].seri, 3);
    EXPECT_EQ(d[1].renk, QColor(Qt::red));  // fourth series, three colours: the first again
    const auto yer = yigilmisDilimYerleri(QRectF(0, 0, 20, 100), d);
    ASSERT_EQ(yer.size(), 2);
    // The weights 1000 and 3000 split the height of 100 into 25 and 75.
    EXPECT_EQ(yer[0], QRectF(0, 75, 20, 25));  // first series at the bottom
    EXPECT_EQ(yer[1], QRectF(0, 0, 20, 75));

    EXPECT_EQ(yigilmisSayi(12), QStringLiteral("12"));
    EXPECT_EQ(yigilmisSayi(2.5), QStringLiteral("2.5"));
    // Halves round up: 2.25 is exact in binary, and rounding to even would give 2.2. Whole numbers
    // get no decimals, and large ones no exponent.
    EXPECT_EQ(yigilmisSayi(2.25), QStringLiteral("2.3"));
    EXPECT_EQ(yigilmisSayi(1e6), QStringLiteral("1000000"));
}

TEST(GrupluCubukGrafik, FigurYukseklikVeBaslik)
{
    GrupluCubukGrafik g(aylar(3), {1500, 0, 100}, {3000, 0, 50}, GrafikRenk::lacivert, GrafikRenk::turuncu,
                        QStringLiteral("Satış"), QStringLiteral("Alış"));
    g.resize(300, 400);
    g.show();  // the drawing child gets its width from the layout
    // Figures over the bars are shortened, 1500 to 1,5 B; the header of a selected month writes
    // amounts in full.
    EXPECT_EQ(g.figurMetni(0), QStringLiteral("1,5 B"));
    EXPECT_EQ(g.figurMetni(1), QStringLiteral("0"));
    EXPECT_EQ(g.baslikMetni(), QStringLiteral("Ayrıntı için bir aya dokunun"));
    EXPECT_EQ(lejantMetinleri(g), (QStringList{"Satış", "Alış"}));

    const double bolge = g.slotlar()[0].barBolgesi.height();
    auto yer = g.cubukYerleri(0);
    ASSERT_EQ(yer.size(), 2);
    // Both series share one scale, so 1500 is half as high as 3000.
    EXPECT_DOUBLE_EQ(yer[1].height(), 2 * yer[0].height());
    EXPECT_DOUBLE_EQ(yer[1].height(), bolge);  // 3000 is the largest amount
    EXPECT_DOUBLE_EQ(yer[0].width(), 22);      // slot 100 wide
    yer = g.cubukYerleri(1);
    EXPECT_DOUBLE_EQ(yer[0].height(), 2);
    EXPECT_DOUBLE_EQ(yer[1].height(), 2);
    // All bars at 82 % while nothing is selected.
    EXPECT_NEAR(g.hedefGorunumler(0)[0].renk.alphaF(), 0.82, 0.005);

    tikla(g, 0);
    EXPECT_EQ(g.secili(), 0);
    EXPECT_EQ(g.baslikMetni(), QStringLiteral("Oca:  Satış 1.500,00 ₺  •  Alış 3.000,00 ₺"));
    // The target look changes as soon as the click is handled, so no wait for the animation is
    // needed.
    EXPECT_DOUBLE_EQ(g.hedefGorunumler(0)[0].renk.alphaF(), 1.0);
    EXPECT_NEAR(g.hedefGorunumler(1)[0].renk.alphaF(), 0.82, 0.005);
}

TEST(CubukGrafik, DokunmaSecerVeKaldirir)
{
    GrupluCubukGrafik g(aylar(6), QList<double>(6, 1), QList<double>(6, 2), GrafikRenk::lacivert, GrafikRenk::turuncu,
                        QStringLiteral("Satış"), QStringLiteral("Alış"));
    g.resize(600, 400);
    g.show();
    tikla(g, 2);
    EXPECT_EQ(g.secili(), 2);
    // A second click on the selected slot clears the selection; a click on another slot moves it
    // directly.
    tikla(g, 2);
    EXPECT_EQ(g.secili(), std::nullopt);
    tikla(g, 2);
    tikla(g, 4);
    EXPECT_EQ(g.secili(), 4);
    // The empty top of a slot counts as the slot too; the header line does not.
    QTest::mouseClick(g.cizim(), Qt::LeftButton, {}, QPoint(50, 5));
    // At x = 50 the first slot would have been selected, as slots are 100 wide.
    EXPECT_EQ(g.secili(), 4);

    // A rebuild with fewer categories: no selection shown, the hint again; it comes back later.
    g.setVeri(aylar(3), {1, 1, 1}, {1, 1, 1});
    EXPECT_EQ(g.secili(), std::nullopt);
    EXPECT_EQ(g.baslikMetni(), QStringLiteral("Ayrıntı için bir aya dokunun"));
    g.setVeri(aylar(6), QList<double>(6, 1), QList<double>(6, 1));
    // The index 4 was kept while three categories were shown, and is valid again with six.
    EXPECT_EQ(g.secili(), 4);

    GrupluCubukGrafik bos({}, {}, {}, GrafikRenk::lacivert, GrafikRenk::turuncu, QStringLiteral("Satış"),
                          QStringLiteral("Alış"));
    bos.resize(300, 300);
    // No categories means no slots and no division by their number; the legend still names both
    // series.
    EXPECT_TRUE(bos.slotlar().isEmpty());
    EXPECT_EQ(lejantMetinleri(bos), (QStringList{"Satış", "Alış"}));
}

TEST(YigilmisCubukGrafik, ToplamlarFigurlerVeBaslik)
{
    const QList<QColor> renkler{GrafikRenk::teal, GrafikRenk::turuncu, GrafikRenk::lacivert};
    // Rows are series, columns are months. The last two rows are shorter than the three months,
    // and the missing entries count as 0. The totals are 12, 0 and 2.5.
    YigilmisCubukGrafik g(aylar(3), {{10, 0, 1}, {2, 0, 1.5}, {0, 0}, {0}}, renkler,
                          {QStringLiteral("Faturalandı"), QStringLiteral("Onaylandı"), QStringLiteral("Bekliyor"),
                           QStringLiteral("Diğer")},
                          [](int i) { return QStringLiteral("Ay %1").arg(i); });
    g.resize(300, 400);
    g.show();
    EXPECT_EQ(g.figurMetni(0), QStringLiteral("12"));
    // An empty month has no figure at all, whereas the grouped chart writes 0.
    EXPECT_EQ(g.figurMetni(1), QString());
    EXPECT_EQ(g.figurMetni(2), QStringLiteral("2.5"));
    EXPECT_EQ(g.baslikMetni(), QStringLiteral("Ayrıntı için bir çubuğa dokunun"));
    EXPECT_DOUBLE_EQ(g.cubukYerleri(1)[0].height(), 2);
    // 12 is the largest total and fills the whole bar region.
    EXPECT_DOUBLE_EQ(g.cubukYerleri(0)[0].height(), g.slotlar()[0].barBolgesi.height());
    EXPECT_DOUBLE_EQ(g.cubukYerleri(0)[0].width(), 34);
    EXPECT_TRUE(g.dilimler(1).isEmpty());

    const auto legend = g.lejant()->findChildren<GrafikLejant*>();
    ASSERT_EQ(legend.size(), 4);
    // Three colours for four series: the legend wraps round just as the slices do.
    EXPECT_EQ(legend[3]->renk(), GrafikRenk::teal);

    tikla(g, 2);
    // The header text comes from the callback, which receives the zero-based index of the month.
    EXPECT_EQ(g.baslikMetni(), QStringLiteral("Ay 2"));
    EXPECT_DOUBLE_EQ(g.hedefGorunumler(2)[0].cerceve, 1.5);
    EXPECT_DOUBLE_EQ(g.hedefGorunumler(0)[0].cerceve, 0);
}

TEST(CubukGrafik, AnimasyonIlkGorunusteYokSonraVar)
{
    GrupluCubukGrafik g(aylar(2), {100, 50}, {100, 50}, GrafikRenk::lacivert, GrafikRenk::turuncu,
                        QStringLiteral("Satış"), QStringLiteral("Alış"));
    g.resize(300, 400);
    g.show();
    EXPECT_FALSE(g.animasyonSuruyor());
    const double once = g.cubukYerleri(1)[0].height();

    g.setVeri(aylar(2), {100, 100}, {100, 50});
    // The second data set moves one bar from half to full height, so the animation runs straight
    // after setVeri.
    EXPECT_TRUE(g.animasyonSuruyor());
    const double hedef = g.hedefGorunumler(1)[0].yukseklik;
    EXPECT_DOUBLE_EQ(g.cubukYerleri(1)[0].height(), once);  // starts at the old look
    // Ease-out: past the linear midpoint at half time. The animation is put at its half by hand,
    // as a loaded machine's event loop can lag any wait behind the animation's clock.
    auto* animasyon = g.findChild<QVariantAnimation*>();
    // Stops the test here if there is no animation, as the next line uses the pointer.
    ASSERT_NE(animasyon, nullptr);
    // Setting the time updates the animated value within the call, so the height can be read
    // without the event loop.
    animasyon->setCurrentTime(CubukGrafikTemel::animasyonMs / 2);
    const double arada = g.cubukYerleri(1)[0].height();
    EXPECT_GT(arada, once + (hedef - once) * 0.6);
    EXPECT_LT(arada, hedef);
    // The wait is capped at two seconds: an animation that does not end fails the check below
    // instead of hanging the test.
    QElapsedTimer t;
    t.start();
    while (g.animasyonSuruyor() && t.elapsed() < 2000) QTest::qWait(20);
    EXPECT_FALSE(g.animasyonSuruyor());
    EXPECT_DOUBLE_EQ(g.cubukYerleri(1)[0].height(), hedef);

    // Same data again: nothing to move.
    g.setVeri(aylar(2), {100, 100}, {100, 50});
    EXPECT_FALSE(g.animasyonSuruyor());
}
