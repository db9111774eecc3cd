/*
 * Lays out, animates and paints bar charts with two bars per category or one stacked bar. Free
 * functions compute slots, bar sizes and segments; the base class owns selection, animation and
 * the drawing child, and the two subclasses supply target looks, boxes and painting through
 * virtual methods. New data, a tap or a resize leads to hedefleriKur, which stores start looks in
 * bas_ and end looks in hedef_. The animation then moves ilerleme_ from 0 to 1, and ciz paints the
 * blend that gorunumler returns. Subclass constructors must call yenidenKur themselves, since the
 * base constructor cannot reach their overrides.
 */
#include "library/widgets/grafik/cubuk.grafik.h"

#include "library/bicim/islemler.h"
#include "library/widgets/grafik/akis.duzeni.h"
#include "library/widgets/grafik/grafik.kart.h"
#include "library/widgets/grafik/grafik.ortak.h"

#include <QEasingCurve>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <cmath>

namespace {

constexpr double figurAraligi = 2;
constexpr double etiketAraligi = 6;

// Rectangle with rounded top corners and square bottom corners.
QPainterPath ustuYuvarlak(const QRectF& r, double yaricap)
{
    QPainterPath yol;
    // The radius shrinks to fit small bars: a requested 4 becomes 3 on a bar 6 wide and 2 on a bar
    // 2 high, so the corner curves do not cross.
    const double rr = std::min({yaricap, r.width() / 2, r.height()});
    yol.moveTo(r.bottomLeft());
    yol.lineTo(r.left(), r.top() + rr);
    yol.quadTo(r.topLeft(), QPointF(r.left() + rr, r.top()));
    yol.lineTo(r.right() - rr, r.top());
    yol.quadTo(r.topRight(), QPointF(r.right(), r.top() + rr));
    yol.lineTo(r.bottomRight());
    yol.closeSubpath();
    return yol;
}

QColor opak(QColor c, double oran)
{
    // Scales the alpha the colour already has, so a translucent series colour stays translucent in
    // proportion.
    c.setAlphaF(c.alphaF() * oran);
    return c;
}

QColor renkAra(const QColor& a, const QColor& b, double t)
{
    // An invalid colour means the box has none of its own, as with stacked bars. It is not
    // blended, since its components would add black; two invalid colours give an invalid result.
    if (!a.isValid()) return b;
    if (!b.isValid()) return a;
    auto k = [t](double x, double y) { return x + (y - x) * t; };
    return QColor::fromRgbF(float(k(a.redF(), b.redF())), float(k(a.greenF(), b.greenF())), float(k(a.blueF(), b.blueF())),
                            float(k(a.alphaF(), b.alphaF())));
}

}  // namespace

// Splits the plot into n equal columns and stacks figure, bar region and label in each. For 12
// categories on 360 × 200 with text heights 12 and 14, a column is 30 wide and the bar region is
// 200 - 12 - 2 - 6 - 14 = 166 high.
QList<CubukSlot> cubukSlotlari(qsizetype n, const QSizeF& plot, double figurYuksekligi, double etiketYuksekligi)
{
    QList<CubukSlot> slotlar;
    if (n <= 0) return slotlar;
    const double w = plot.width() / double(n);
    const double h = plot.height();
    const double bolge = std::max(0.0, h - figurYuksekligi - figurAraligi - etiketAraligi - etiketYuksekligi);
    // The parts sit at the bottom of the column; the bar region takes what is left.
    const double ust = h - (figurYuksekligi + figurAraligi + bolge + etiketAraligi + etiketYuksekligi);
    for (qsizetype i = 0; i < n; ++i) {
        CubukSlot s;
        const double x = w * double(i);
        s.slot = QRectF(x, 0, w, h);
        s.figur = QRectF(x, ust, w, figurYuksekligi);
        s.barBolgesi = QRectF(x, s.figur.bottom() + figurAraligi, w, bolge);
        s.etiket = QRectF(x, s.barBolgesi.bottom() + etiketAraligi, w, etiketYuksekligi);
        slotlar.append(s);
    }
    return slotlar;
}

std::optional<int> cubukSlotIndeksi(double x, double genislik, qsizetype n)
{
    // The range is half open: x equal to the width belongs to no slot.
    if (n <= 0 || !(genislik > 0) || x < 0 || x >= genislik) return std::nullopt;
    // With width 360 and 12 slots, x = 95 gives 95 / 30 and slot 3. The clamp covers a quotient
    // that rounds up to n just below the right edge.
    return int(std::clamp<qsizetype>(qsizetype(std::floor(x / (genislik / double(n)))), 0, n - 1));
}

CubukGorunum cubukAra(const CubukGorunum& a, const CubukGorunum& b, double t)
{
    // The ends return the stored looks themselves, so a finished animation shows the target
    // without rounding residue. In between, a height going from 40 to 100 is 55 at t = 0.25.
    if (t >= 1) return b;
    if (t <= 0) return a;
    return {a.genislik + (b.genislik - a.genislik) * t, a.yukseklik + (b.yukseklik - a.yukseklik) * t,
            renkAra(a.renk, b.renk, t), a.cerceve + (b.cerceve - a.cerceve) * t};
}

double grupluCubukGenisligi(double slotGenisligi)
{
    // Two such bars and their gap of 3 leave 5.5 pixels free on either side: a slot of 30 gives
    // bars of 8. Slots of 20 and 80 would give 3 and 33, which the limits turn into 6 and 22.
    return std::clamp((slotGenisligi - 14) / 2, 6.0, 22.0);
}

double grupluCubukYuksekligi(double tutar, double tepe, double bolgeYuksekligi)
{
    const double oran = tutar / tepe;
    // A negative or NaN ratio counts as 0, and the minimum of 2 pixels keeps a stub visible for
    // it. An amount of 50 with top 200 in a region of 166 gives 41.5.
    return std::max(2.0, (oran > 0 ? oran : 0.0) * bolgeYuksekligi);
}

QList<QRectF> grupluCubukYerleri(const QRectF& bolge, const CubukGorunum& a, const CubukGorunum& b)
{
    // The 3 is the gap between the bars and must match the one in the second rectangle, or the
    // pair is no longer centred.
    const double toplam = a.genislik + 3 + b.genislik;
    const double sol = bolge.center().x() - toplam / 2;
    return {QRectF(sol, bolge.bottom() - a.yukseklik, a.genislik, a.yukseklik),
            QRectF(sol + a.genislik + 3, bolge.bottom() - b.yukseklik, b.genislik, b.yukseklik)};
}

double yigilmisCubukGenisligi(double slotGenisligi)
{
    // A slot of 30 gives 16.5; the bar stays between 8 and 34 pixels.
    return std::clamp(0.55 * slotGenisligi, 8.0, 34.0);
}

double yigilmisCubukYuksekligi(double toplam, double tepe, double bolgeYuksekligi)
{
    const double h = toplam / tepe * bolgeYuksekligi;
    // A positive total gets at least 3 pixels and an empty one 2, so a tiny amount still stands a
    // little higher than none. A non-finite height counts as 0.
    return std::max(toplam > 0 ? 3.0 : 2.0, std::isfinite(h) ? h : 0.0);
}

QList<YigilmisDilim> yigilmisDilimler(const QList<double>& tutarlar, const QList<QColor>& renkler)
{
    QList<YigilmisDilim> d;
    for (qsizetype s = 0; s < tutarlar.size(); ++s) {
        // Written as a negated comparison so that NaN is skipped together with zero and negative
        // amounts.
        if (!(tutarlar[s] > 0)) continue;
        const qint64 w = std::llround(tutarlar[s] * 1000);
        // Amounts under half a thousandth round to weight 0 and get no segment.
        if (w <= 0) continue;
        // Index and colour come from the series position, not the segment position, so a skipped
        // series does not shift the colours of those after it.
        d.append({int(s), w, renkler.isEmpty() ? GrafikRenk::gri200 : renkler[s % renkler.size()]});
    }
    return d;
}

// Shares the bar height by weight: weights 1000 and 3000 in a bar 80 high give 20 at the bottom
// and 60 above. The result runs parallel to dilimler, or is empty when there is no weight to
// divide by.
QList<QRectF> yigilmisDilimYerleri(const QRectF& cubuk, const QList<YigilmisDilim>& dilimler)
{
    QList<QRectF> yerler;
    double toplam = 0;
    for (const auto& d : dilimler) toplam += double(d.agirlik);
    if (!(toplam > 0)) return yerler;
    double alt = cubuk.bottom();
    for (const auto& d : dilimler) {
        const double h = cubuk.height() * double(d.agirlik) / toplam;
        yerler.append(QRectF(cubuk.left(), alt - h, cubuk.width(), h));
        alt -= h;
    }
    return yerler;
}

QString yigilmisSayi(double x)
{
    // Infinity equals its own floor, so the isfinite check keeps it out of the whole-number
    // branch.
    if (std::isfinite(x) && std::floor(x) == x) return (x < 0 ? QStringLiteral("-") : QString()) + sabitOndalik(x, 0, QLatin1Char('.'));
    return (x < 0 ? QStringLiteral("-") : QString()) + sabitOndalik(x, 1, QLatin1Char('.'));
}

// ---------------------------------------------------------------------------------------------

class CubukGrafikTemel::Cizim : public QWidget {
public:
    explicit Cizim(CubukGrafikTemel* sahip) : QWidget(sahip), sahip_(sahip)
    {
        setObjectName(QStringLiteral("cizim"));
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    QSize sizeHint() const override { return {320, height()}; }
    QSize minimumSizeHint() const override { return {0, height()}; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        sahip_->ciz(p);
    }
    void mousePressEvent(QMouseEvent* e) override
    {
        // Pressing another button clears the pending slot and so cancels a tap in progress.
        basilan_ = e->button() == Qt::LeftButton ? sahip_->plotAlaniSlotu(e->position()) : std::nullopt;
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        if (e->button() != Qt::LeftButton || !basilan_) return;
        const auto birakilan = sahip_->plotAlaniSlotu(e->position());
        // basilan_ holds a value here, so equality means birakilan does too and can be
        // dereferenced. Releasing over another slot or outside the plot selects nothing.
        if (birakilan == basilan_) sahip_->dokun(*birakilan);
        basilan_.reset();
    }

private:
    CubukGrafikTemel* sahip_;
    // Slot of the left press still waiting for its release; empty when no tap is pending.
    std::optional<int> basilan_;
};

CubukGrafikTemel::CubukGrafikTemel(const QStringList& etiketler, double yukseklik, int lejantSatirAraligi, QWidget* parent)
    : QWidget(parent), etiketler_(etiketler), yukseklik_(yukseklik)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto* dikey = new QVBoxLayout(this);
    dikey->setContentsMargins(0, 0, 0, 0);
    dikey->setSpacing(0);
    cizim_ = new Cizim(this);
    // The height covers header, gap and plot, so the child does not stretch and plotAlani can use
    // fixed vertical positions.
    cizim_->setFixedHeight(int(std::ceil(baslikYuksekligi + aralik + yukseklik_)));
    dikey->addWidget(cizim_);
    dikey->addSpacing(10);
    lejant_ = new QWidget(this);
    lejant_->setObjectName(QStringLiteral("lejant"));
    lejantDuzeni_ = new AkisDuzeni(14, lejantSatirAraligi, lejant_);
    QSizePolicy sp(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // The legend wraps its entries, so its height depends on the width the layout gives it.
    sp.setHeightForWidth(true);
    lejant_->setSizePolicy(sp);
    dikey->addWidget(lejant_);

    animasyon_ = new QVariantAnimation(this);
    animasyon_->setDuration(animasyonMs);
    animasyon_->setStartValue(0.0);
    animasyon_->setEndValue(1.0);
    // Ease-out cubic: the Bézier (0.215, 0.61), (0.355, 1.0).
    QEasingCurve egri(QEasingCurve::BezierSpline);
    egri.addCubicBezierSegment(QPointF(0.215, 0.61), QPointF(0.355, 1.0), QPointF(1, 1));
    animasyon_->setEasingCurve(egri);
    // ilerleme_ holds the eased value, not elapsed time, so gorunumler can blend with it directly.
    connect(animasyon_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        ilerleme_ = v.toDouble();
        cizim_->update();
    });
}

QRectF CubukGrafikTemel::plotAlani() const
{
    return QRectF(0, baslikYuksekligi + aralik, cizim_->width(), yukseklik_);
}

QList<CubukSlot> CubukGrafikTemel::slotlar() const
{
    // The label row is measured with the font of a selected label, so selecting a slot does not
    // change the layout.
    return cubukSlotlari(etiketler_.size(), plotAlani().size(), QFontMetricsF(figurFontu()).height(),
                         QFontMetricsF(etiketFontu(true)).height());
}

QList<CubukGorunum> CubukGrafikTemel::gorunumler(int i) const
{
    QList<CubukGorunum> g;
    if (i < 0 || i >= hedef_.size()) return g;
    for (qsizetype k = 0; k < hedef_[i].size(); ++k)
        g.append(cubukAra(bas_[i][k], hedef_[i][k], ilerleme_));
    return g;
}

QList<CubukGorunum> CubukGrafikTemel::hedefGorunumler(int i) const
{
    return i >= 0 && i < hedef_.size() ? hedef_[i] : QList<CubukGorunum>();
}

QList<QRectF> CubukGrafikTemel::cubukYerleri(int i) const
{
    const QList<CubukSlot> s = slotlar();
    if (i < 0 || i >= s.size()) return {};
    return yerler(s[i], gorunumler(i));
}

bool CubukGrafikTemel::animasyonSuruyor() const
{
    return animasyon_->state() == QAbstractAnimation::Running;
}

void CubukGrafikTemel::yenidenKur()
{
    hedefleriKur(true);
}

// Computes new targets for the slots and decides where the boxes start from. With animation they
// start from the look on screen, even in mid-move: a bar going from 40 to 100 that is halfway
// starts at 70 for its next target.
void CubukGrafikTemel::hedefleriKur(bool animasyonlu)
{
    const QList<CubukSlot> s = slotlar();
    QList<QList<CubukGorunum>> yeniBas, yeniHedef;
    // Only boxes already on screen move; new ones and a first appearance show their look at once.
    const bool hareket = animasyonlu && kuruldu_ && isVisible();
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QList<CubukGorunum> h = hedefler(int(i), s[i]);
        QList<CubukGorunum> b = h;
        if (hareket && i < hedef_.size()) {
            // gorunumler still reads the old bas_, hedef_ and ilerleme_ here, so these must not be
            // replaced before the loop ends.
            const QList<CubukGorunum> simdi = gorunumler(int(i));
            for (qsizetype k = 0; k < b.size() && k < simdi.size(); ++k) b[k] = simdi[k];
        }
        yeniBas.append(b);
        yeniHedef.append(h);
    }
    // When starts and targets are equal there is nothing to move, and the animation is not
    // started.
    const bool degisti = yeniBas != yeniHedef;
    bas_ = yeniBas;
    hedef_ = yeniHedef;
    kuruldu_ = kuruldu_ || isVisible();
    animasyon_->stop();
    if (hareket && degisti) {
        // Set by hand so that a paint before the first tick shows the starting looks and not the
        // targets.
        ilerleme_ = 0;
        animasyon_->start();
    } else {
        // stop() leaves the progress where it was, so without this an interrupted move would leave
        // a partial value behind.
        ilerleme_ = 1;
    }
    cizim_->update();
}

void CubukGrafikTemel::lejantKur(const QList<std::pair<QColor, QString>>& girdiler)
{
    lejantDuzeni_->temizle();
    for (const auto& [renk, metin] : girdiler) lejantDuzeni_->addWidget(new GrafikLejant(renk, metin, lejant_));
    lejantDuzeni_->invalidate();
    // Tells the outer layout to ask for the legend's size again after its entries changed.
    lejant_->updateGeometry();
}

void CubukGrafikTemel::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // A new size moves the bars at once; only new data animates.
    hedefleriKur(false);
}

void CubukGrafikTemel::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // The pending resize of a first show arrives before the widget counts as visible; from
    // here on the bars are on screen and later data moves them.
    kuruldu_ = true;
}

std::optional<int> CubukGrafikTemel::plotAlaniSlotu(const QPointF& p) const
{
    const QRectF plot = plotAlani();
    if (!plot.contains(p)) return std::nullopt;
    // contains accepts a point on the right edge, but cubukSlotIndeksi then returns none for it.
    return cubukSlotIndeksi(p.x() - plot.left(), plot.width(), etiketler_.size());
}

void CubukGrafikTemel::dokun(int i)
{
    // Tapping the selected slot clears the selection. The comparison uses secimGecerli, so an old
    // index beyond the present labels counts as no selection.
    secili_ = secimGecerli() == i ? std::nullopt : std::optional<int>(i);
    // Targets depend on the selection, through opacity or outline, so a tap is animated like a
    // data change.
    yenidenKur();
}

void CubukGrafikTemel::ciz(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const double w = cizim_->width();
    p.setFont(baslikFontu());
    p.setPen(baslikRengi());
    p.drawText(QRectF(0, 0, w, baslikYuksekligi), Qt::AlignVCenter | Qt::AlignLeft,
               p.fontMetrics().elidedText(baslikMetni(), Qt::ElideRight, int(w)));

    const QRectF plot = plotAlani();
    // The header above is drawn in widget coordinates. From here on the origin is the plot corner,
    // which the slot rectangles expect.
    p.translate(plot.topLeft());
    const QList<CubukSlot> s = slotlar();
    const auto secim = secimGecerli();
    for (qsizetype i = 0; i < s.size(); ++i) {
        const CubukSlot& slot = s[i];
        const QString figur = figurMetni(int(i));
        if (!figur.isEmpty()) {
            p.setFont(figurFontu());
            p.setPen(figurRengi());
            p.drawText(slot.figur, Qt::AlignCenter,
                       p.fontMetrics().elidedText(figur, Qt::ElideRight, int(slot.figur.width())));
        }
        const QList<CubukGorunum> g = gorunumler(int(i));
        // Boxes come from the blended looks of this moment, so the same paint code serves both the
        // moving and the resting state.
        cubukCiz(p, int(i), yerler(slot, g), g);
        const bool bu = secim == i;
        p.setFont(etiketFontu(bu));
        p.setPen(bu ? GrafikRenk::lacivert : GrafikRenk::gri700);
        p.drawText(slot.etiket, Qt::AlignCenter,
                   p.fontMetrics().elidedText(etiketler_[i], Qt::ElideRight, int(slot.etiket.width())));
    }
}

// ---------------------------------------------------------------------------------------------

GrupluCubukGrafik::GrupluCubukGrafik(const QStringList& etiketler, const QList<double>& seriA, const QList<double>& seriB,
                                     const QColor& renkA, const QColor& renkB, const QString& adA, const QString& adB,
                                     double yukseklik, QWidget* parent)
    : CubukGrafikTemel(etiketler, yukseklik, 0, parent), seriA_(seriA), seriB_(seriB), renkA_(renkA), renkB_(renkB),
      adA_(adA), adB_(adB)
{
    QList<std::pair<QColor, QString>> l;
    l.append({renkA_, adA_});
    l.append({renkB_, adB_});
    // The legend is built once here; setVeri leaves names and colours as they are.
    lejantKur(l);
    yenidenKur();
}

void GrupluCubukGrafik::setVeri(const QStringList& etiketler, const QList<double>& seriA, const QList<double>& seriB)
{
    // The labels come first because yenidenKur takes the number of slots from them.
    setEtiketler(etiketler);
    seriA_ = seriA;
    seriB_ = seriB;
    yenidenKur();
}

double GrupluCubukGrafik::tepe() const
{
    QList<double> hepsi;
    // Both series share one scale, so their bars can be compared. Values beyond the last label are
    // left out.
    for (qsizetype i = 0; i < kategoriSayisi(); ++i) hepsi << a(int(i)) << b(int(i));
    return olcekTepesi(hepsi);
}

QString GrupluCubukGrafik::baslikMetni() const
{
    const auto i = secimGecerli();
    if (!i) return QStringLiteral("Ayrıntı için bir aya dokunun");
    return etiketler_[*i] + QStringLiteral(":  ") + adA_ + QLatin1Char(' ') + Islemler::fiyatFormat(a(*i))
           + QStringLiteral(" ₺  •  ") + adB_ + QLatin1Char(' ') + Islemler::fiyatFormat(b(*i)) + QStringLiteral(" ₺");
}

QString GrupluCubukGrafik::figurMetni(int i) const
{
    // The figure above the column shows the first series alone; the second appears in the header
    // after a tap.
    return kisaTutar(a(i));
}

QList<CubukGorunum> GrupluCubukGrafik::hedefler(int i, const CubukSlot& slot) const
{
    const double w = grupluCubukGenisligi(slot.slot.width());
    const double m = tepe();
    const bool bu = secimGecerli() == i;
    // With no selection every slot has the lower opacity, and a tap raises the chosen one to full.
    const double opaklik = bu ? 1.0 : 0.82;
    return {CubukGorunum{w, grupluCubukYuksekligi(a(i), m, slot.barBolgesi.height()), opak(renkA_, opaklik), 0},
            CubukGorunum{w, grupluCubukYuksekligi(b(i), m, slot.barBolgesi.height()), opak(renkB_, opaklik), 0}};
}

QList<QRectF> GrupluCubukGrafik::yerler(const CubukSlot& slot, const QList<CubukGorunum>& g) const
{
    // Without two looks there are no boxes, and cubukCiz, which loops over the boxes, then draws
    // nothing.
    if (g.size() < 2) return {};
    return grupluCubukYerleri(slot.barBolgesi, g[0], g[1]);
}

void GrupluCubukGrafik::cubukCiz(QPainter& p, int, const QList<QRectF>& yerler, const QList<CubukGorunum>& g) const
{
    p.setPen(Qt::NoPen);
    for (qsizetype k = 0; k < yerler.size(); ++k) {
        p.setBrush(g[k].renk);
        p.drawPath(ustuYuvarlak(yerler[k], 4));
    }
}

QFont GrupluCubukGrafik::baslikFontu() const
{
    return secimGecerli() ? grafikFontu(11.5, QFont::DemiBold) : grafikFontu(11);
}

QColor GrupluCubukGrafik::baslikRengi() const
{
    return secimGecerli() ? GrafikRenk::koyuMetin : GrafikRenk::gri500;
}

QFont GrupluCubukGrafik::figurFontu() const { return grafikFontu(9.5); }
QColor GrupluCubukGrafik::figurRengi() const { return GrafikRenk::gri600; }

QFont GrupluCubukGrafik::etiketFontu(bool secili) const
{
    return grafikFontu(11, secili ? QFont::Bold : QFont::Medium);
}

// ---------------------------------------------------------------------------------------------

YigilmisCubukGrafik::YigilmisCubukGrafik(const QStringList& etiketler, const QList<QList<double>>& seriler,
                                         const QList<QColor>& renkler, const QStringList& seriAdlari,
                                         std::function<QString(int)> kategoriBasligi, double yukseklik, QWidget* parent)
    : CubukGrafikTemel(etiketler, yukseklik, 6, parent), seriler_(seriler), renkler_(renkler), seriAdlari_(seriAdlari),
      kategoriBasligi_(std::move(kategoriBasligi))
{
    QList<std::pair<QColor, QString>> l;
    // renk follows the same rule as yigilmisDilimler, so legend entries and segments match by
    // series index.
    for (qsizetype s = 0; s < seriAdlari_.size(); ++s) l.append({renk(s), seriAdlari_[s]});
    lejantKur(l);
    yenidenKur();
}

void YigilmisCubukGrafik::setVeri(const QStringList& etiketler, const QList<QList<double>>& seriler)
{
    setEtiketler(etiketler);
    // New series must keep the order of the names given to the constructor, since the legend is
    // not rebuilt here.
    seriler_ = seriler;
    yenidenKur();
}

QColor YigilmisCubukGrafik::renk(qsizetype s) const
{
    // Colours repeat when there are more series than colours: with 3 colours, series 4 takes
    // colour 1.
    return renkler_.isEmpty() ? GrafikRenk::gri200 : renkler_[s % renkler_.size()];
}

double YigilmisCubukGrafik::toplam(int i) const
{
    double t = 0;
    for (const auto& seri : seriler_)
        if (i < seri.size()) t += seri[i];
    return t;
}

double YigilmisCubukGrafik::tepe() const
{
    QList<double> t;
    for (qsizetype i = 0; i < kategoriSayisi(); ++i) t.append(toplam(int(i)));
    return olcekTepesi(t);
}

QList<YigilmisDilim> YigilmisCubukGrafik::dilimler(int i) const
{
    QList<double> tutarlar;
    // Short series contribute 0 instead of being left out, which keeps list positions equal to
    // series indices.
    for (const auto& seri : seriler_) tutarlar.append(i < seri.size() ? seri[i] : 0.0);
    return yigilmisDilimler(tutarlar, renkler_);
}

QString YigilmisCubukGrafik::baslikMetni() const
{
    const auto i = secimGecerli();
    if (!i) return QStringLiteral("Ayrıntı için bir çubuğa dokunun");
    // Calling an empty std::function would throw, so a missing callback gives an empty header.
    return kategoriBasligi_ ? kategoriBasligi_(*i) : QString();
}

QString YigilmisCubukGrafik::figurMetni(int i) const
{
    const double t = toplam(i);
    return t > 0 ? yigilmisSayi(t) : QString();
}

QList<CubukGorunum> YigilmisCubukGrafik::hedefler(int i, const CubukSlot& slot) const
{
    const bool bu = secimGecerli() == i;
    // The colour stays invalid because the segments bring their own. Selection shows as an outline
    // whose width moves between 0 and 1.5.
    return {CubukGorunum{yigilmisCubukGenisligi(slot.slot.width()),
                         yigilmisCubukYuksekligi(toplam(i), tepe(), slot.barBolgesi.height()), QColor(), bu ? 1.5 : 0}};
}

QList<QRectF> YigilmisCubukGrafik::yerler(const CubukSlot& slot, const QList<CubukGorunum>& g) const
{
    if (g.isEmpty()) return {};
    const QRectF& b = slot.barBolgesi;
    return {QRectF(b.center().x() - g[0].genislik / 2, b.bottom() - g[0].yukseklik, g[0].genislik, g[0].yukseklik)};
}

void YigilmisCubukGrafik::cubukCiz(QPainter& p, int i, const QList<QRectF>& yerler, const QList<CubukGorunum>& g) const
{
    if (yerler.isEmpty()) return;
    const QRectF cubuk = yerler[0];
    const QPainterPath sekil = ustuYuvarlak(cubuk, 5);
    const QList<YigilmisDilim> d = toplam(i) > 0 ? dilimler(i) : QList<YigilmisDilim>();
    // Segments divide the box as it is now, so they grow with the bar during an animation, while
    // their shares follow the current data at once.
    const QList<QRectF> parcalar = yigilmisDilimYerleri(cubuk, d);
    p.save();
    // Segments are plain rectangles; the clip gives the stack its rounded top.
    p.setClipPath(sekil);
    p.setPen(Qt::NoPen);
    // With no segments the bar is a grey stub.
    if (parcalar.isEmpty()) p.fillRect(cubuk, GrafikRenk::gri200);
    for (qsizetype k = 0; k < parcalar.size(); ++k) p.fillRect(parcalar[k], d[k].renk);
    // Removes the clip before the outline, whose outer half lies outside the shape and would be
    // cut off.
    p.restore();
    if (g[0].cerceve > 0) {
        p.setPen(QPen(GrafikRenk::koyuMetin, g[0].cerceve));
        p.setBrush(Qt::NoBrush);
        p.drawPath(sekil);
    }
}

QFont YigilmisCubukGrafik::baslikFontu() const
{
    return grafikFontu(11.5, secimGecerli() ? QFont::DemiBold : QFont::Normal);
}

QColor YigilmisCubukGrafik::baslikRengi() const
{
    return secimGecerli() ? GrafikRenk::koyuMetin : GrafikRenk::gri500;
}

QFont YigilmisCubukGrafik::figurFontu() const { return grafikFontu(10, QFont::DemiBold); }
QColor YigilmisCubukGrafik::figurRengi() const { return GrafikRenk::gri700; }

QFont YigilmisCubukGrafik::etiketFontu(bool secili) const
{
    return grafikFontu(10.5, secili ? QFont::Bold : QFont::Medium);
}
