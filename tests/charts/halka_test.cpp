/*
 * Checks the ring chart, the two-sided comparison bar, and the card and legend entries around the
 * charts. Slices and weights are tested as plain functions with worked numbers, then the widgets
 * built on them are asked for their texts, colours and layout at given widths. A common thread is
 * the negative amount: it is drawn as nothing but keeps its sign in texts and totals. A drawing
 * counter shows when the ring is painted again.
 */
#include "library/widgets/grafik/halka.grafik.h"
#include "library/widgets/grafik/karsilastirma.cubugu.h"
#include "library/widgets/grafik/grafik.kart.h"
#include "library/widgets/grafik/grafik.ortak.h"

#include <QLabel>
#include <gtest/gtest.h>

#include <numbers>

namespace {
constexpr double pi = std::numbers::pi;
}

TEST(HalkaDilimleri, PaylarBosluklarVeRenkler)
{
    // Two equal amounts: two slices of π − 0.025, from the top clockwise, navy then teal.
    auto d = halkaDilimleri({50, 50});
    ASSERT_EQ(d.size(), 2);
    // Angles are in radians and grow clockwise from three o'clock, so −π/2 is the top.
    EXPECT_DOUBLE_EQ(d[0].baslangic, -pi / 2);
    EXPECT_DOUBLE_EQ(d[0].cizilen, pi - 0.025);
    EXPECT_DOUBLE_EQ(d[1].baslangic, pi / 2);
    EXPECT_DOUBLE_EQ(d[1].cizilen, pi - 0.025);
    EXPECT_EQ(d[0].renk, GrafikRenk::lacivert);
    EXPECT_EQ(d[1].renk, GrafikRenk::teal);

    // A negative amount is drawn as 0: one slice over the whole circle, no gap.
    d = halkaDilimleri({100, 0});
    ASSERT_EQ(d.size(), 1);
    // A lone slice must close the circle, so the 0.025 gap is left out.
    EXPECT_DOUBLE_EQ(d[0].cizilen, 2 * pi);

    // Zero items keep their palette position, so the slice colours match the legend.
    d = halkaDilimleri({0, 0, 30});
    ASSERT_EQ(d.size(), 1);
    // The index refers to the input list, not to the list of slices.
    EXPECT_EQ(d[0].indeks, 2);
    EXPECT_EQ(d[0].renk, GrafikRenk::turuncu);
    EXPECT_DOUBLE_EQ(d[0].cizilen, 2 * pi);

    // A tiny share is drawn 0.001 long and the next slice still starts a full sweep later.
    d = halkaDilimleri({1e-6, 1000});
    ASSERT_EQ(d.size(), 2);
    // The share is about 6.3e-9 radians, and taking off the gap of 0.025 would make it negative,
    // hence the floor.
    EXPECT_DOUBLE_EQ(d[0].cizilen, 0.001);
    EXPECT_DOUBLE_EQ(d[1].baslangic, -pi / 2 + d[0].tarama);
    // tarama is the true share, which moves the start of the next slice; cizilen is the part that
    // gets painted.
    EXPECT_LT(d[0].tarama, 0.001);

    // Eight items: the eighth takes navy again.
    d = halkaDilimleri({1, 1, 1, 1, 1, 1, 1, 1});
    ASSERT_EQ(d.size(), 8);
    EXPECT_EQ(d[7].renk, GrafikRenk::lacivert);
    // The sweeps add up to one full turn from −π/2, that is 1.5π. The tolerance covers the
    // rounding of repeated additions.
    EXPECT_NEAR(d[7].baslangic + d[7].tarama, 1.5 * pi, 1e-12);

    EXPECT_TRUE(halkaDilimleri({}).isEmpty());
    // With no positive amount there is no sum to divide by, and the result is empty.
    EXPECT_TRUE(halkaDilimleri({0, -5}).isEmpty());
}

TEST(HalkaDilimleri, ElipsDisKenariKareyeDeger)
{
    EXPECT_DOUBLE_EQ(halkaKalinligi(150), 24);
    // A pen paints half its width on each side of the path. Moving the path in by 24 / 2 = 12 puts
    // the outer edge right on the 150 square.
    EXPECT_EQ(halkaElipsi(QSizeF(150, 150)), QRectF(12, 12, 126, 126));
}

TEST(HalkaGrafik, OrtaToplamNegatifDahilVeLejant)
{
    HalkaGrafik g({QStringLiteral("Nakit"), QStringLiteral("İade")}, {100, -40});
    // The centre adds the signed amounts, 100 − 40, while the ring draws 100 and 0. The two
    // therefore need not agree.
    EXPECT_EQ(g.toplamMetni(), QStringLiteral("60"));
    EXPECT_EQ(g.cizilenler(), (QList<double>{100, 0}));
    const auto satirlar = g.lejantSatirlari(500);
    ASSERT_EQ(satirlar.size(), 2);
    EXPECT_EQ(satirlar[0].tutar, QStringLiteral("100,00 ₺"));
    EXPECT_EQ(satirlar[0].tutarRengi, GrafikRenk::koyuMetin);
    EXPECT_EQ(satirlar[1].tutar, QStringLiteral("-40,00 ₺"));
    EXPECT_EQ(satirlar[1].tutarRengi, GrafikRenk::kirmizi);

    HalkaGrafik bos({}, {});
    EXPECT_EQ(bos.toplamMetni(), QStringLiteral("0"));
    EXPECT_TRUE(bos.lejantSatirlari(500).isEmpty());
    // Without legend rows only the ring's 150 remains.
    EXPECT_EQ(bos.heightForWidth(500), 150);
}

TEST(HalkaGrafik, DuzenGenislige360taGecer)
{
    HalkaGrafik g({QStringLiteral("Nakit"), QStringLiteral("Kredi kartı"), QStringLiteral("Havale")}, {10, 20, 30});
    const HalkaYerlesim dar = g.yerlesim(359);
    // Below 360 the ring is centred over the legend: (359 − 150) / 2 = 104.5, with the legend 12
    // under it.
    EXPECT_DOUBLE_EQ(dar.halka.left(), (359 - 150) / 2.0);
    EXPECT_DOUBLE_EQ(dar.halka.top(), 0);
    EXPECT_DOUBLE_EQ(dar.lejant.top(), 150 + 12);
    EXPECT_NEAR(dar.lejant.center().x(), 359 / 2.0, 1e-9);

    const HalkaYerlesim genis = g.yerlesim(360);
    EXPECT_DOUBLE_EQ(genis.halka.left(), 0);
    // From 360 on the legend stands 20 to the right of the ring, and both are centred on the same
    // height.
    EXPECT_DOUBLE_EQ(genis.lejant.left(), 150 + 20);
    EXPECT_NEAR(genis.lejant.center().y(), genis.halka.center().y(), 1e-9);
    // Side by side the taller part decides the height; stacked, both heights and the gap add up.
    EXPECT_LT(genis.yukseklik, dar.yukseklik);

    // A row too narrow for its label shortens the label, never the amount.
    HalkaGrafik uzun({QString(60, QLatin1Char('x'))}, {1234.5});
    const auto satir = uzun.lejantSatirlari(380).first();
    // U+2026 is the ellipsis that marks a shortened text.
    EXPECT_TRUE(satir.etiket.endsWith(QChar(0x2026)));
    EXPECT_EQ(satir.tutar, QStringLiteral("1.234,50 ₺"));
    // One pixel of slack for rounding text widths.
    EXPECT_LE(satir.tutarAlani.right(), 380 + 1);
}

TEST(HalkaGrafik, AyniTutarlarHalkayiYenidenCizmez)
{
    HalkaGrafik g({QStringLiteral("a"), QStringLiteral("b")}, {1, 2});
    g.resize(400, g.heightForWidth(400));
    g.grab();
    const int ilk = g.halkaCizimSayisi();
    EXPECT_GE(ilk, 1);
    // Only the labels change here. They belong to the legend, so the ring must not be painted
    // again.
    g.setVeri({QStringLiteral("A"), QStringLiteral("B")}, {1, 2});
    g.grab();
    EXPECT_EQ(g.halkaCizimSayisi(), ilk);
    g.setVeri({QStringLiteral("A"), QStringLiteral("B")}, {1, 3});
    g.grab();
    // A changed amount alters the slices and costs exactly one more drawing.
    EXPECT_EQ(g.halkaCizimSayisi(), ilk + 1);
}

TEST(KarsilastirmaCubugu, AgirliklarVeNetSatiri)
{
    const struct {
        double a, b;
        int agA, agB;
        const char* net;
        QColor renk;
    } durumlar[] = {
        {300, 100, 750, 250, "Net: 200,00 ₺ (lehimize)", GrafikRenk::teal},
        {0, 0, 0, 0, "Net: 0,00 ₺ (lehimize)", GrafikRenk::teal},
        {-100, 300, 0, 1500, "Net: -400,00 ₺ (aleyhimize)", GrafikRenk::kirmizi},
        {300, -100, 1500, 0, "Net: 400,00 ₺ (lehimize)", GrafikRenk::teal},
        {100, 0, 1000, 0, "Net: 100,00 ₺ (lehimize)", GrafikRenk::teal},
        {-50, -50, 0, 0, "Net: 0,00 ₺ (lehimize)", GrafikRenk::teal},
    };
    for (const auto& d : durumlar) {
        // Each side is its amount over the signed sum, times 1000, and at least 0: 300 of 400
        // gives 750. For −100 and 300 the sum is 200, so the weights are 0 and 1500. Only their
        // ratio matters for the widths, so a weight above 1000 does no harm.
        const auto w = karsilastirmaAgirliklari(d.a, d.b);
        EXPECT_EQ(w.a, d.agA) << d.a << " " << d.b;
        EXPECT_EQ(w.b, d.agB) << d.a << " " << d.b;
        EXPECT_EQ(karsilastirmaNetMetni(d.a, d.b), QString::fromUtf8(d.net));
        // The net is a − b, and a net of exactly zero counts as in favour, both in text and in
        // colour.
        EXPECT_EQ(karsilastirmaNetRengi(d.a, d.b), d.renk);
    }

    KarsilastirmaCubugu c(QStringLiteral("Alacak (müşteri)"), QStringLiteral("Borç (tedarikçi)"), 300, 100,
                          GrafikRenk::teal, GrafikRenk::kirmiziAccent);
    const auto [a, b] = c.parcalar(400);
    // 750 of 1000 on a width of 400 is 300.
    EXPECT_DOUBLE_EQ(a.width(), 300);
    EXPECT_DOUBLE_EQ(b.left(), 300);
    EXPECT_DOUBLE_EQ(b.width(), 100);
    EXPECT_EQ(c.tutarA()->text(), QStringLiteral("300,00 ₺"));
    EXPECT_EQ(c.tutarB()->text(), QStringLiteral("100,00 ₺"));
    EXPECT_EQ(c.netSatiri()->palette().color(QPalette::WindowText), GrafikRenk::teal);
    c.setDegerler(0, 0);
    const auto [a0, b0] = c.parcalar(400);
    // Two zero weights leave both parts empty rather than splitting the bar in half.
    EXPECT_TRUE(a0.isEmpty() && b0.isEmpty());
    EXPECT_EQ(c.tutarA()->text(), QStringLiteral("0,00 ₺"));
    c.setDegerler(-100, 300);
    const auto [a1, b1] = c.parcalar(400);
    EXPECT_TRUE(a1.isEmpty());
    // The only side with a weight takes the full width, although its weight is 1500.
    EXPECT_EQ(b1, QRectF(0, 0, 400, 14));
    // setDegerler must also renew the colour of the net line, not just its text.
    EXPECT_EQ(c.netSatiri()->palette().color(QPalette::WindowText), GrafikRenk::kirmizi);
}

TEST(GrafikKart, BaslikAksiyonVeLejantGenisligi)
{
    auto* icerik = new QLabel(QStringLiteral("Veri yok"));
    GrafikKart kart(QStringLiteral("Satışlar"), icerik);
    kart.resize(400, 200);
    // Showing the card runs its layout; before that the geometries read below are not settled.
    kart.show();
    EXPECT_EQ(kart.baslikEtiketi()->text(), QStringLiteral("Satışlar"));
    EXPECT_TRUE(kart.baslikEtiketi()->font().bold());
    EXPECT_EQ(kart.baslikEtiketi()->geometry().left(), 16);
    EXPECT_EQ(kart.baslikEtiketi()->geometry().top(), 14);
    EXPECT_EQ(kart.baslikEtiketi()->width(), 400 - 32);  // no action: the title takes the line
    // QRect::bottom() is the last row inside the rectangle, so 1 is added to reach the real edge
    // before the gap of 12.
    EXPECT_EQ(icerik->geometry().top(), kart.baslikEtiketi()->geometry().bottom() + 1 + 12);

    auto* aksiyon = new QLabel(QStringLiteral("Tümü"));
    GrafikKart kart2(QStringLiteral("Satışlar"), new QLabel(QStringLiteral("x")), aksiyon);
    kart2.resize(400, 200);
    kart2.show();
    // right() is likewise the last column inside: 400 wide less the margin of 16 ends at 383.
    EXPECT_EQ(aksiyon->geometry().right(), 400 - 16 - 1);
    EXPECT_LE(kart2.baslikEtiketi()->geometry().right(), aksiyon->geometry().left());

    GrafikLejant kisa(GrafikRenk::teal, QStringLiteral("Satış"));
    GrafikLejant uzun(GrafikRenk::teal, QStringLiteral("Satış ve hizmet gelirleri toplamı"));
    EXPECT_GT(uzun.sizeHint().width(), kisa.sizeHint().width());
    // The width is 15 plus the text. It is measured with the widget's own font, so the check holds
    // on machines with other fonts.
    EXPECT_EQ(kisa.sizeHint().width(), 15 + QFontMetrics(kisa.font()).horizontalAdvance(QStringLiteral("Satış")));
}
