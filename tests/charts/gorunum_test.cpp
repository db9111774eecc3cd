// Pictures of the charts for a person to look at: run with --gtest_also_run_disabled_tests and
// WIDGET_RESIM_DIZINI set to a folder; each chart lands there in its card at two widths.
#include "library/widgets/grafik/cizgi.grafik.h"
#include "library/widgets/grafik/cubuk.grafik.h"
#include "library/widgets/grafik/grafik.kart.h"
#include "library/widgets/grafik/grafik.ortak.h"
#include "library/widgets/grafik/halka.grafik.h"
#include "library/widgets/grafik/karsilastirma.cubugu.h"

#include <QDir>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Takes a function that makes the chart, not the chart itself, because each page is destroyed with
// its contents after its picture and the next width needs a new one. The optional second function
// acts on the chart once it is on screen, for instance to select a point.
void kaydet(const std::function<QWidget*()>& grafik, const QString& ad, const std::function<void(QWidget*)>& sonra = {})
{
    // The fallback folder applies when the variable is not set.
    const QString dizin = qEnvironmentVariable("WIDGET_RESIM_DIZINI", QStringLiteral("/tmp"));
    for (const QSize boyut : {QSize(360, 240), QSize(800, 400)}) {
        QWidget sayfa;
        sayfa.setAutoFillBackground(true);
        QPalette p = sayfa.palette();
        p.setColor(QPalette::Window, QColor(0xF5, 0xF5, 0xF5));
        sayfa.setPalette(p);
        auto* duzen = new QVBoxLayout(&sayfa);
        duzen->setContentsMargins(8, 8, 8, 8);
        // The pointer is kept so that the later step can reach the chart inside its card.
        QWidget* g = grafik();
        duzen->addWidget(new GrafikKart(ad, g));
        // Takes up the spare height below the card on a page taller than its content.
        duzen->addStretch();
        // Some charts need more height when they are narrower, so the height is asked for at the
        // real page width. The size hint does only when no item depends on the width.
        const int gereken = duzen->hasHeightForWidth() ? duzen->totalHeightForWidth(boyut.width()) : sayfa.sizeHint().height();
        // The given height is a minimum: the page grows rather than cut off a tall chart.
        sayfa.resize(boyut.width(), std::max(boyut.height(), gereken));
        sayfa.show();
        // A timeout is recorded as a failure, but the run goes on and still takes the picture.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&sayfa));
        // Comes after the window is shown, because clicks are computed from the plot area, which
        // needs the final layout.
        if (sonra) sonra(g);
        QTest::qWait(600);  // past any animation
        // The name joins chart and width, as in halka-360.png and halka-800.png, so a new run
        // replaces the earlier pictures.
        sayfa.grab().save(QDir(dizin).filePath(QStringLiteral("%1-%2.png").arg(ad).arg(boyut.width())));
    }
}

// As the index becomes a month number, n can be at most 12.
QStringList ayEtiketleri(int n)
{
    QStringList l;
    for (int i = 0; i < n; ++i) l.append(ayKisa(QDate(2024, i + 1, 1)));
    return l;
}

}  // namespace

// The prefix makes gtest skip this test unless asked. No check looks at the pictures; apart from
// the window check they are left to the eye.
TEST(DISABLED_GrafikGorunum, Hepsi)
{
    // Five legend rows but three slices: the zero and the negative amount take no part of the
    // ring.
    kaydet([] { return new HalkaGrafik({"Nakit", "Kredi kartı", "Havale", "Çek", "İade"}, {12500, 8300.5, 4100, 0, -900}); },
           QStringLiteral("halka"));
    kaydet([] { return new HalkaGrafik({}, {}); }, QStringLiteral("halka-bos"));
    kaydet([] {
        return new KarsilastirmaCubugu(QStringLiteral("Alacak (müşteri)"), QStringLiteral("Borç (tedarikçi)"), 300, 100,
                                       GrafikRenk::teal, GrafikRenk::kirmiziAccent);
    },
           QStringLiteral("karsilastirma"));
    // A negative first side: the second takes the whole bar, and the net of −400 is against.
    kaydet([] {
        return new KarsilastirmaCubugu(QStringLiteral("Alacak (müşteri)"), QStringLiteral("Borç (tedarikçi)"), -100, 300,
                                       GrafikRenk::teal, GrafikRenk::kirmiziAccent);
    },
           QStringLiteral("karsilastirma-aleyh"));
    QList<QDate> gunler;
    QList<double> tutarlar;
    for (int i = 0; i < 14; ++i) {
        gunler.append(QDate(2024, 1, 1).addDays(i));
        // The middle term repeats 0, 2, 4, 1, 3 while the last one climbs, which gives 1000, 2750,
        // 4500, 2250 and so on: a rising zigzag that is the same in each run.
        tutarlar.append(1000 + 800 * ((i * 7) % 5) + 150 * i);
    }
    // Capturing by reference is fine here, because kaydet calls the function before it returns.
    kaydet([&] { return new CizgiGrafik(gunler, tutarlar, GrafikRenk::lacivert); }, QStringLiteral("cizgi"));
    kaydet([&] { return new CizgiGrafik(gunler, tutarlar, GrafikRenk::lacivert); }, QStringLiteral("cizgi-secili"),
           [](QWidget* g) {
               // The middle of 14 points lies between indices 6 and 7, so one of these is
               // selected. The cast relies on the function above making a CizgiGrafik.
               const QPoint orta = static_cast<CizgiGrafik*>(g)->plotAlani().center().toPoint();
               QTest::mousePress(g, Qt::LeftButton, {}, orta);
               QTest::mouseRelease(g, Qt::LeftButton, {}, orta);
           });
    // 1250000 sets the scale, so 150000 reaches just 12 % of the height and the zeros show the
    // smallest bars.
    kaydet([] {
        return new GrupluCubukGrafik(ayEtiketleri(6), {150000, 0, 82000, 1250000, 40000, 99999},
                                     {120000, 30000, 0, 900000, 65000, 100000}, GrafikRenk::lacivert, GrafikRenk::turuncu,
                                     QStringLiteral("Satış"), QStringLiteral("Alış"));
    },
           QStringLiteral("gruplu"));
    kaydet(
        [] {
            // Same data as the picture before, so the two differ by the selection alone.
            return new GrupluCubukGrafik(ayEtiketleri(6), {150000, 0, 82000, 1250000, 40000, 99999},
                                         {120000, 30000, 0, 900000, 65000, 100000}, GrafikRenk::lacivert,
                                         GrafikRenk::turuncu, QStringLiteral("Satış"), QStringLiteral("Alış"));
        },
        QStringLiteral("gruplu-secili"),
        [](QWidget* g) {
            auto* c = static_cast<CubukGrafikTemel*>(g);
            const QRectF plot = c->plotAlani();
            const double w = plot.width() / double(c->kategoriSayisi());
            // Hits the middle of the fourth slot, the month with the largest amounts. The click
            // goes to the drawing child, not to the chart, unlike with the line chart.
            QTest::mouseClick(c->cizim(), Qt::LeftButton, {}, QPoint(int(w * 3 + w / 2), int(plot.center().y())));
        });
    const QList<QColor> renkler{GrafikRenk::teal, GrafikRenk::turuncu, GrafikRenk::lacivert};
    const QStringList adlar{QStringLiteral("Faturalandı"), QStringLiteral("Onaylandı"), QStringLiteral("Bekliyor"),
                            QStringLiteral("Diğer")};
    kaydet(
        [&] {
            // The second and fifth months are empty, and the last series stops after four months.
            // The fourth month holds all four series, 4 + 1 + 1 + 1 = 7, and is the one clicked
            // below.
            return new YigilmisCubukGrafik(ayEtiketleri(6), {{3, 0, 1, 4, 0, 2}, {1, 0, 2.5, 1, 0, 0}, {2, 0, 0, 1, 0, 3}, {0, 0, 0, 1}},
                                           renkler, adlar, [](int i) { return QStringLiteral("Ay %1: 4 teklif").arg(i + 1); });
        },
        QStringLiteral("yigilmis"),
        [](QWidget* g) {
            auto* c = static_cast<CubukGrafikTemel*>(g);
            const QRectF plot = c->plotAlani();
            const double w = plot.width() / double(c->kategoriSayisi());
            QTest::mouseClick(c->cizim(), Qt::LeftButton, {}, QPoint(int(w * 3 + w / 2), int(plot.center().y())));
        });
}
