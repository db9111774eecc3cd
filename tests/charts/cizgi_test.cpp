/*
 * Checks the line chart from its plain geometry functions up to the live widget. The first tests
 * pass fixed amounts and plot sizes to the functions that place points, labels and selections, and
 * compare the results. The later ones build a widget, send it mouse events and read back the
 * header, the selected index and the count of plot drawings. Steps inside a widget test depend on
 * their order, since the selection left by one step shapes what the next expects.
 */
#include "library/widgets/grafik/cizgi.grafik.h"
#include "library/widgets/grafik/grafik.ortak.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

// Gives n consecutive days from 1 January 2024, so index i is day i + 1 of the month as long as n
// is at most 31; 0 gives an empty list.
QList<QDate> gunler(int n)
{
    QList<QDate> l;
    for (int i = 0; i < n; ++i) l.append(QDate(2024, 1, 1).addDays(i));
    return l;
}

}  // namespace

TEST(CizgiNoktalari, KenarlarOlcekVeSifir)
{
    const QSizeF plot(300, 170);
    EXPECT_TRUE(cizgiNoktalari({}, plot).isEmpty());
    // One point has no neighbour to draw a line to, so it yields nothing, just like an empty
    // series.
    EXPECT_TRUE(cizgiNoktalari({5}, plot).isEmpty());

    auto n = cizgiNoktalari({0, 50, 100}, plot);
    ASSERT_EQ(n.size(), 3);
    EXPECT_EQ(n[0], QPointF(0, 170));       // zero on the bottom edge
    EXPECT_EQ(n[1], QPointF(150, 89));      // (170 − 8) × ½ + 8
    EXPECT_EQ(n[2], QPointF(300, 8));       // the largest 8 below the top

    // Largest 0.5: the scale top is 1, so it lies halfway.
    n = cizgiNoktalari({0.5, 0}, plot);
    EXPECT_DOUBLE_EQ(n[0].y(), 89);
    // Below zero lies below the bottom edge.
    n = cizgiNoktalari({-1, 1}, plot);
    // The scale starts at 0, not at the smallest amount: −1 against a top of 1 goes a full 162
    // down from the bottom edge, to 332.
    EXPECT_DOUBLE_EQ(n[0].y(), 170 + 162);

    // The curve is level at every point: control points share the y of their end.
    const QPainterPath yol = cizgiEgrisi(cizgiNoktalari({0, 100}, plot));
    // One moveTo plus one cubicTo: QPainterPath stores a cubic as three elements, two control
    // points and the end. Both control points sit at x = 150, halfway between the two ends.
    ASSERT_EQ(yol.elementCount(), 4);
    EXPECT_EQ(QPointF(yol.elementAt(1)), QPointF(150, 170));
    EXPECT_EQ(QPointF(yol.elementAt(2)), QPointF(150, 8));
    EXPECT_EQ(QPointF(yol.elementAt(3)), QPointF(300, 8));
}

TEST(CizgiEtiketleri, UcNoktaHerBiriBirKez)
{
    EXPECT_EQ(cizgiEtiketIndeksleri(0), QList<int>{});
    EXPECT_EQ(cizgiEtiketIndeksleri(1), QList<int>{});
    EXPECT_EQ(cizgiEtiketIndeksleri(2), (QList<int>{0, 1}));
    // First, n / 2 in whole numbers, and last. For 14 that is 0, 7, 13; for 2 the middle (1) is
    // also the last and must appear once.
    EXPECT_EQ(cizgiEtiketIndeksleri(3), (QList<int>{0, 1, 2}));
    EXPECT_EQ(cizgiEtiketIndeksleri(14), (QList<int>{0, 7, 13}));
    EXPECT_EQ(cizgiEtiketIndeksleri(15), (QList<int>{0, 7, 14}));
    EXPECT_EQ(cizgiEksenEtiketi(QDate(2024, 1, 5)), QStringLiteral("5 Oca"));

    const auto x = yayilmisKonumlar({30, 40, 50}, 300);
    // The texts take 30 + 40 + 50 = 120 of 300, which leaves two gaps of 90: the second starts at
    // 30 + 90 = 120, the third at 120 + 40 + 90 = 250.
    EXPECT_EQ(x, (QList<double>{0, 120, 250}));
    EXPECT_EQ(yayilmisKonumlar({30, 50}, 300), (QList<double>{0, 250}));
}

TEST(CizgiSecim, EnYakinNoktaYarimlarYukari)
{
    const struct {
        double x;
        int n;
        // On a width of 100, five points are 25 apart. 12.5 is half a step and goes up to 1, 37.5
        // is 1.5 steps and goes to 2. Positions outside clamp to the nearest end, and with fewer
        // than two points there is no index.
        std::optional<int> beklenen;
    } durumlar[] = {
        {0, 5, 0},      {12.4, 5, 0},  {12.5, 5, 1},  {37.5, 5, 2},  {100, 5, 4},
        {-30, 5, 0},    {250, 5, 4},   {50, 2, 1},    {49.9, 2, 0},  {10, 1, std::nullopt},
        {10, 0, std::nullopt},
    };
    for (const auto& d : durumlar) EXPECT_EQ(cizgiSecimIndeksi(d.x, 100, d.n), d.beklenen) << d.x << " n=" << d.n;
}

TEST(CizgiGrafik, BasmaSuruklemeVeBaslik)
{
    CizgiGrafik g(gunler(14), {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 1234.5}, GrafikRenk::lacivert);
    // The widget sets its own height; the test changes just the width, which fixes the point
    // spacing at 400 / 13.
    g.resize(400, g.height());
    g.show();
    // 1 to 13 add up to 91, plus 1234.5 makes 1325.5. With nothing selected the header shows this
    // sum.
    EXPECT_EQ(g.baslikMetni(), QStringLiteral("Toplam: 1.325,50 ₺"));
    EXPECT_EQ(g.eksenEtiketleri(), (QStringList{"1 Oca", "8 Oca", "14 Oca"}));
    EXPECT_EQ(g.plotAlani(), QRectF(0, 24, 400, 170));

    const int y = 24 + 85;
    // The press selects at once, before any release.
    QTest::mousePress(&g, Qt::LeftButton, {}, QPoint(0, y));
    EXPECT_EQ(g.secili(), 0);
    EXPECT_EQ(g.baslikMetni(), QStringLiteral("01.01.2024:  1,00 ₺"));
    // A drag is a move with no changed button but the left one held. sendEvent delivers it at
    // once, so the selection can be read on return.
    QMouseEvent hareket(QEvent::MouseMove, QPointF(399, y), g.mapToGlobal(QPointF(399, y)), Qt::NoButton,
                        Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&g, &hareket);
    // 399 / (400 / 13) is about 12.97, which rounds to the last index.
    EXPECT_EQ(g.secili(), 13);
    // Leaving the plot on the right keeps the last point; the release changes nothing.
    QMouseEvent disari(QEvent::MouseMove, QPointF(900, y), g.mapToGlobal(QPointF(900, y)), Qt::NoButton,
                       Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&g, &disari);
    EXPECT_EQ(g.secili(), 13);
    QTest::mouseRelease(&g, Qt::LeftButton, {}, QPoint(399, y));
    EXPECT_EQ(g.secili(), 13);
    EXPECT_EQ(g.baslikMetni(), QStringLiteral("14.01.2024:  1.234,50 ₺"));

    // Fewer points after a rebuild: the total again; a longer series brings the point back.
    g.setVeri(gunler(3), {1, 2, 3});
    // The index 13 is remembered but reported as no selection while it lies outside the three
    // points.
    EXPECT_EQ(g.secili(), std::nullopt);
    EXPECT_EQ(g.baslikMetni(), QStringLiteral("Toplam: 6,00 ₺"));
    // Parentheses matter: braces would make a list of the two values 14 and 1.
    g.setVeri(gunler(14), QList<double>(14, 1.0));
    EXPECT_EQ(g.secili(), 13);

    // A press on the header line is not on the plot.
    g.setVeri(gunler(3), {1, 2, 3});
    QTest::mouseClick(&g, Qt::LeftButton, {}, QPoint(399, 5));
    // Had the press counted, x = 399 would have selected index 2.
    EXPECT_EQ(g.secili(), std::nullopt);
}

TEST(CizgiGrafik, BirVeyaHicNoktaDokunmaYok)
{
    CizgiGrafik bos({}, {}, GrafikRenk::lacivert);
    bos.resize(300, bos.height());
    EXPECT_EQ(bos.height(), 18 + 6 + 170);  // no axis labels
    EXPECT_EQ(bos.baslikMetni(), QStringLiteral("Toplam: 0,00 ₺"));
    // The point lies inside the plot area, so it is the lack of points that prevents a selection.
    QTest::mouseClick(&bos, Qt::LeftButton, {}, QPoint(100, 100));
    EXPECT_EQ(bos.secili(), std::nullopt);

    CizgiGrafik tek(gunler(1), {42}, GrafikRenk::lacivert);
    tek.resize(300, tek.height());
    EXPECT_EQ(tek.baslikMetni(), QStringLiteral("Toplam: 42,00 ₺"));
    QTest::mouseClick(&tek, Qt::LeftButton, {}, QPoint(100, 100));
    EXPECT_EQ(tek.secili(), std::nullopt);
    EXPECT_TRUE(tek.eksenEtiketleri().isEmpty());

    CizgiGrafik iki(gunler(2), {1, 2}, GrafikRenk::lacivert);
    // From two points on, a label line comes below the plot. Its height depends on the font, so
    // only a lower bound is checked.
    EXPECT_GT(iki.height(), 18 + 6 + 170 + 6);
}

TEST(CizgiGrafik, PlotYalnizVeriVeyaSecimDegisinceCizilir)
{
    CizgiGrafik g(gunler(4), {1, 2, 3, 4}, GrafikRenk::lacivert);
    g.resize(300, g.height());
    g.grab();
    // The number of drawings so far is taken as a base, because the first display may need more
    // than one.
    const int ilk = g.plotCizimSayisi();
    // New lists with equal contents must not trigger a redraw: the comparison is by value.
    g.setVeri(gunler(4), {1, 2, 3, 4});
    g.grab();
    EXPECT_EQ(g.plotCizimSayisi(), ilk);
    // Four points on 300 are 100 apart; 150 is 1.5 steps and selects index 2, which costs exactly
    // one redraw.
    QTest::mousePress(&g, Qt::LeftButton, {}, QPoint(150, 100));
    g.grab();
    EXPECT_EQ(g.plotCizimSayisi(), ilk + 1);
    QTest::mouseRelease(&g, Qt::LeftButton, {}, QPoint(150, 100));
    g.grab();
    EXPECT_EQ(g.plotCizimSayisi(), ilk + 1);
}
