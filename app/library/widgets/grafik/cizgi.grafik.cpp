/*
 * Turns dated amounts into a line chart with a header, a filled curve and axis labels, and lets
 * the mouse pick a point. Free functions do the geometry, and the widget feeds them its data and
 * size. plot_ caches the rendered curve: setVeri and sec drop it when amounts or selection change,
 * and paintEvent refills it through plotCiz. Mouse events lead to sec, which stores the raw index,
 * while painting and header text read it through secili().
 */
#include "library/widgets/grafik/cizgi.grafik.h"

#include "library/bicim/islemler.h"
#include "library/widgets/grafik/grafik.ortak.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace {

// Leaves room for the selection marker: its radius is 6, so at the largest amount it still ends 2
// pixels below the top edge.
constexpr double ustBosluk = 8;

QFont eksenFontu() { return grafikFontu(10.5); }

}  // namespace

QList<QPointF> cizgiNoktalari(const QList<double>& degerler, const QSizeF& plot)
{
    QList<QPointF> noktalar;
    const qsizetype n = degerler.size();
    // One point would make n - 1 zero in the x formula below.
    if (n < 2) return noktalar;
    const double m = olcekTepesi(degerler);
    const double w = plot.width(), h = plot.height();
    noktalar.reserve(n);
    // With a scale top of 100 and a 300 × 170 plot, the amounts 0, 50, 100 give (0, 170), (150,
    // 89), (300, 8).
    for (qsizetype i = 0; i < n; ++i)
        noktalar.append({w * double(i) / double(n - 1), (h - ustBosluk) * (1 - degerler[i] / m) + ustBosluk});
    return noktalar;
}

QPainterPath cizgiEgrisi(const QList<QPointF>& noktalar)
{
    QPainterPath yol;
    if (noktalar.isEmpty()) return yol;
    yol.moveTo(noktalar.first());
    for (qsizetype i = 1; i < noktalar.size(); ++i) {
        const QPointF& p = noktalar[i - 1];
        const QPointF& q = noktalar[i];
        const double m = (p.x() + q.x()) / 2;
        // Both control points sit at the middle x, at the heights of their own ends, so the curve
        // stays between the two amounts and does not overshoot.
        yol.cubicTo(QPointF(m, p.y()), QPointF(m, q.y()), q);
    }
    return yol;
}

QList<int> cizgiEtiketIndeksleri(qsizetype n)
{
    QList<int> liste;
    if (n < 2) return liste;
    // For n = 7 this gives 0, 3, 6. For n = 2 the middle and the last are both 1, and the contains
    // check drops the repeat.
    for (int i : {0, int(n / 2), int(n - 1)})
        if (!liste.contains(i)) liste.append(i);
    return liste;
}

std::optional<int> cizgiSecimIndeksi(double x, double genislik, qsizetype n)
{
    if (n <= 1) return std::nullopt;
    if (!(genislik > 0) || !std::isfinite(x)) return 0;
    // Limiting the ratio before rounding keeps a far-off x within what lround can return. With
    // width 300 and n = 4, x = 140 gives 1.4 and picks 1, while x = 150 gives 1.5 and picks 2.
    const double oran = std::clamp(x / genislik, -1.0, 2.0);
    const long i = std::lround(oran * double(n - 1));  // halves away from zero
    return int(std::clamp<long>(i, 0, long(n - 1)));
}

QList<double> yayilmisKonumlar(const QList<double>& genislikler, double toplamGenislik)
{
    QList<double> x;
    const qsizetype n = genislikler.size();
    if (n == 0) return x;
    double toplam = 0;
    for (double g : genislikler) toplam += g;
    // Widths 30, 40, 30 over 300 leave gaps of 100 and start at 0, 130, 270, so the last item ends
    // on the right edge. A single item stays at 0.
    const double ara = n > 1 ? (toplamGenislik - toplam) / double(n - 1) : 0;
    double konum = 0;
    for (double g : genislikler) {
        x.append(konum);
        konum += g + ara;
    }
    return x;
}

QString cizgiEksenEtiketi(const QDate& tarih)
{
    return QString::number(tarih.day()) + QLatin1Char(' ') + ayKisa(tarih);
}

CizgiGrafik::CizgiGrafik(const QList<QDate>& tarihler, const QList<double>& degerler, const QColor& renk,
                         double yukseklik, QWidget* parent)
    : QWidget(parent), renk_(renk), yukseklik_(yukseklik)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setVeri(tarihler, degerler);
}

void CizgiGrafik::setVeri(const QList<QDate>& tarihler, const QList<double>& degerler)
{
    // Has to compare before degerler_ is overwritten. A null pixmap makes the next paintEvent
    // render the plot again.
    if (degerler != degerler_) plot_ = QPixmap();
    tarihler_ = tarihler;
    degerler_ = degerler;
    yukseklikAyarla();
    update();
}

std::optional<int> CizgiGrafik::secili() const
{
    // A date is needed for the header, so only the common part of the lists counts.
    return gecerliSecim(secili_, std::min(degerler_.size(), tarihler_.size()));
}

QString CizgiGrafik::baslikMetni() const
{
    // secili() has checked the index against both lists, so both lookups below are in range.
    if (const auto i = secili())
        return Islemler::tarihFormat(tarihler_[*i]) + QStringLiteral(":  ") + paraEtiketi(degerler_[*i]);
    double toplam = 0;
    for (double d : degerler_) toplam += d;
    return QStringLiteral("Toplam: ") + paraEtiketi(toplam);
}

QRectF CizgiGrafik::plotAlani() const
{
    return QRectF(0, baslikYuksekligi + aralik, width(), yukseklik_);
}

QStringList CizgiGrafik::eksenEtiketleri() const
{
    QStringList l;
    // A missing date yields an empty string instead of being skipped, so the labels keep their
    // order and spread.
    for (int i : cizgiEtiketIndeksleri(degerler_.size()))
        l.append(i < tarihler_.size() ? cizgiEksenEtiketi(tarihler_[i]) : QString());
    return l;
}

void CizgiGrafik::yukseklikAyarla()
{
    int h = int(std::ceil(baslikYuksekligi + aralik + yukseklik_));
    // Below two points there are no axis labels, so no row is reserved for them. setVeri calls
    // this because new data can cross that limit.
    if (degerler_.size() >= 2) h += aralik + int(std::ceil(QFontMetricsF(eksenFontu()).height()));
    setFixedHeight(h);
}

QSize CizgiGrafik::sizeHint() const
{
    return {320, height()};
}

QSize CizgiGrafik::minimumSizeHint() const
{
    return {40, height()};
}

void CizgiGrafik::plotCiz(QPainter& p, const QSizeF& boy) const
{
    const double w = boy.width(), h = boy.height();
    p.setPen(QPen(GrafikRenk::gri200, 1));
    for (double y : {0.0, h / 3, 2 * h / 3, h}) p.drawLine(QPointF(0, y), QPointF(w, y));

    const QList<QPointF> noktalar = cizgiNoktalari(degerler_, boy);
    if (noktalar.isEmpty()) return;
    const QPainterPath egri = cizgiEgrisi(noktalar);

    // The curve ends at the right edge, so going to both bottom corners and closing encloses the
    // area below it. It is filled before the line is drawn, which keeps the line on top.
    QPainterPath alan = egri;
    alan.lineTo(w, h);
    alan.lineTo(0, h);
    alan.closeSubpath();
    QLinearGradient gecis(0, 0, 0, h);
    QColor ust = renk_, alt = renk_;
    ust.setAlphaF(0.28);
    alt.setAlphaF(0.02);
    gecis.setColorAt(0, ust);
    gecis.setColorAt(1, alt);
    p.setPen(Qt::NoPen);
    p.setBrush(gecis);
    p.drawPath(alan);

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(renk_, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(egri);

    if (const auto i = secili()) {
        // In range, because secili() is below the number of amounts and there is one point per
        // amount.
        const QPointF n = noktalar[*i];
        QColor cizgi = renk_;
        cizgi.setAlphaF(0.35);
        p.setPen(QPen(cizgi, 1));
        p.drawLine(QPointF(n.x(), 0), QPointF(n.x(), h));
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        // The white disc shows as a 1.5 pixel ring around the coloured one drawn next.
        p.drawEllipse(n, 6, 6);
        p.setBrush(renk_);
        p.drawEllipse(n, 4.5, 4.5);
    }
}

void CizgiGrafik::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    const bool secimVar = secili().has_value();
    p.setFont(grafikFontu(11.5, secimVar ? QFont::DemiBold : QFont::Medium));
    p.setPen(secimVar ? GrafikRenk::koyuMetin : GrafikRenk::gri600);
    const QRectF baslik(0, 0, width(), baslikYuksekligi);
    p.drawText(baslik, Qt::AlignVCenter | Qt::AlignLeft,
               p.fontMetrics().elidedText(baslikMetni(), Qt::ElideRight, width()));

    // The plot is kept between paints and drawn again only for other amounts or another selection.
    const QRectF plot = plotAlani();
    const qreal dpr = devicePixelRatioF();
    // The pixmap is sized in device pixels: a 300 × 170 plot at ratio 2 needs 600 × 340. Comparing
    // this size also catches a resize or a move to a screen with another ratio.
    const QSize boy = (plot.size() * dpr).toSize();
    if (plot_.isNull() || plot_.size() != boy) {
        plot_ = QPixmap(boy);
        // With the ratio set, plotCiz can work in the widget's logical coordinates.
        plot_.setDevicePixelRatio(dpr);
        plot_.fill(Qt::transparent);
        // This painter ends with the block, before plot_ is itself drawn onto the widget.
        QPainter pp(&plot_);
        pp.setRenderHint(QPainter::Antialiasing);
        plotCiz(pp, plot.size());
        ++cizimSayisi_;
    }
    p.drawPixmap(plot.topLeft(), plot_);

    const QList<int> indeksler = cizgiEtiketIndeksleri(degerler_.size());
    if (indeksler.isEmpty()) return;
    const QStringList etiketler = eksenEtiketleri();
    const QFont f = eksenFontu();
    const QFontMetricsF fm(f);
    QList<double> genislikler;
    for (const QString& e : etiketler) genislikler.append(fm.horizontalAdvance(e));
    const QList<double> xler = yayilmisKonumlar(genislikler, width());
    p.setFont(f);
    p.setPen(GrafikRenk::gri600);
    const double y = plot.bottom() + aralik;
    for (qsizetype k = 0; k < etiketler.size(); ++k)
        p.drawText(QRectF(xler[k], y, genislikler[k] + 1, fm.height()), Qt::AlignLeft | Qt::AlignTop, etiketler[k]);
}

// Takes x in widget coordinates, which equal plot coordinates because plotAlani starts at 0.
// Dragging within the reach of the same point changes nothing and keeps the cached plot.
void CizgiGrafik::sec(double x)
{
    const auto i = cizgiSecimIndeksi(x, width(), degerler_.size());
    if (!i) return;
    if (secili_ != i) {
        secili_ = i;
        plot_ = QPixmap();
        update();
    }
}

void CizgiGrafik::mousePressEvent(QMouseEvent* e)
{
    // Presses on the header or the axis labels go to the base class and start no drag.
    if (e->button() != Qt::LeftButton || !plotAlani().contains(e->position())) {
        QWidget::mousePressEvent(e);
        return;
    }
    surukleniyor_ = true;
    sec(e->position().x());
}

void CizgiGrafik::mouseMoveEvent(QMouseEvent* e)
{
    // The plot area is not checked here: a drag beyond the left or right edge is clamped to the
    // first or last point by cizgiSecimIndeksi.
    if (surukleniyor_ && (e->buttons() & Qt::LeftButton)) sec(e->position().x());
}

void CizgiGrafik::mouseReleaseEvent(QMouseEvent* e)
{
    // Ends the drag but leaves the selection, so the header keeps showing the picked point.
    surukleniyor_ = false;
    QWidget::mouseReleaseEvent(e);
}
