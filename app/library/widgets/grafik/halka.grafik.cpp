/*
 * Computes and paints a ring chart with its total in the middle and a legend beside or below it.
 * Free functions turn amounts into slices and a width into block positions; the widget uses that
 * same layout for its height, its legend rows and its painting, so the three agree. Amounts are
 * kept twice: as given for the texts, and with negatives set to zero for the ring. The ring is
 * cached in a pixmap, which setVeri drops when the drawn amounts change and the next paint builds
 * again.
 */
#include "library/widgets/grafik/halka.grafik.h"

#include "library/widgets/grafik/grafik.ortak.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace {

constexpr double boslukRad = 0.025;
constexpr double enKisaRad = 0.001;
constexpr double kareBoyu = 10;
constexpr double satirBoslugu = 4;
constexpr double ara = 8;

QFont lejantFontu() { return grafikFontu(12.5); }
QFont tutarFontu() { return grafikFontu(12.5, QFont::DemiBold); }

}  // namespace

QList<HalkaDilim> halkaDilimleri(const QList<double>& degerler)
{
    double toplam = 0;
    int pozitif = 0;
    for (double d : degerler) {
        if (d > 0) {
            toplam += d;
            ++pozitif;
        }
    }
    QList<HalkaDilim> dilimler;
    // Stops before the division by the total below; the caller then draws the plain circle.
    if (!(toplam > 0)) return dilimler;
    double bas = -std::numbers::pi / 2;
    for (qsizetype i = 0; i < degerler.size(); ++i) {
        const double a = degerler[i];
        // Skipped items still use up their index, so the colour of a slice matches its legend row.
        if (!(a > 0)) continue;
        const double tarama = a / toplam * 2 * std::numbers::pi;
        // With two or more slices each gives up 0.025 rad at its end as a gap, but keeps at least
        // 0.001 so that a tiny share still has an arc. A single slice closes the full circle.
        const double cizilen = pozitif >= 2 ? std::max(tarama - boslukRad, enKisaRad) : tarama;
        dilimler.append({i, bas, tarama, cizilen, paletRengi(i)});
        // Advances by the full share, not the shortened arc, so the gaps do not shift later
        // slices. For 3, 0, 1 the shares are 4.712 and 1.571 rad, with indices 0 and 2.
        bas += tarama;
    }
    return dilimler;
}

QRectF halkaElipsi(const QSizeF& tuval)
{
    const double s = halkaKalinligi(tuval.width());
    // The pen reaches half its width to both sides of the path. A canvas of 150 has a 24 stroke,
    // so the ellipse runs from 12 to 138 and the outer edge from 0 to 150.
    return QRectF(QPointF(s / 2, s / 2), QPointF(tuval.width() - s / 2, tuval.height() - s / 2));
}

HalkaYerlesim halkaYerlesim(double genislik, double yukseklik, const QSizeF& lejant)
{
    HalkaYerlesim y;
    if (halkaYanYana(genislik)) {
        // The legend gets what the ring and the 20 gap leave: at width 360 with a ring of 150 that
        // is at most 190. The lower of the two blocks is centred against the taller one.
        const double lejantGenislik = std::max(0.0, std::min(lejant.width(), genislik - yukseklik - 20));
        y.yukseklik = std::max(yukseklik, lejant.height());
        y.halka = QRectF(0, (y.yukseklik - yukseklik) / 2, yukseklik, yukseklik);
        y.lejant = QRectF(yukseklik + 20, (y.yukseklik - lejant.height()) / 2, lejantGenislik, lejant.height());
    } else {
        const double lejantGenislik = std::min(lejant.width(), genislik);
        y.halka = QRectF((genislik - yukseklik) / 2, 0, yukseklik, yukseklik);
        // The gap of 12 is added only when there is a legend, so a chart without rows is exactly
        // as high as its ring.
        const double ust = lejant.height() > 0 ? yukseklik + 12 : yukseklik;
        y.lejant = QRectF((genislik - lejantGenislik) / 2, ust, lejantGenislik, lejant.height());
        y.yukseklik = ust + lejant.height();
    }
    return y;
}

HalkaGrafik::HalkaGrafik(const QStringList& etiketler, const QList<double>& degerler, double yukseklik, QWidget* parent)
    : QWidget(parent), yukseklik_(yukseklik)
{
    QSizePolicy sp(QSizePolicy::Expanding, QSizePolicy::Preferred);
    sp.setHeightForWidth(true);
    setSizePolicy(sp);
    setVeri(etiketler, degerler);
}

void HalkaGrafik::setVeri(const QStringList& etiketler, const QList<double>& degerler)
{
    QList<double> cizilen;
    cizilen.reserve(degerler.size());
    // Only this copy loses its negatives; the total and the legend go on reading the amounts as
    // given.
    for (double d : degerler) cizilen.append(d < 0 ? 0.0 : d);
    // The ring is drawn again only for other amounts.
    if (cizilen != cizilen_) halka_ = QPixmap();
    etiketler_ = etiketler;
    degerler_ = degerler;
    cizilen_ = cizilen;
    // New texts can change the legend's size, and with it the size hint and the height for a given
    // width.
    updateGeometry();
    update();
}

QString HalkaGrafik::toplamMetni() const
{
    double t = 0;
    // Sums the signed amounts, so 100 and −30 show 70 while the ring is drawn from 100 and 0.
    for (double d : degerler_) t += d;
    return kisaTutar(t);
}

qsizetype HalkaGrafik::satirSayisi() const
{
    // The shorter list sets the limit, which keeps the indexing of both lists in range.
    return std::min(etiketler_.size(), degerler_.size());
}

double HalkaGrafik::satirYuksekligi() const
{
    const double metin = std::max(QFontMetricsF(lejantFontu()).height(), QFontMetricsF(tutarFontu()).height());
    return std::max(kareBoyu, metin) + 2 * satirBoslugu;
}

QSizeF HalkaGrafik::lejantDogalBoyu() const
{
    const QFontMetricsF fe(lejantFontu()), ft(tutarFontu());
    double w = 0;
    // Has to add up the same parts as lejantSatirlari, or rows would be shortened at their natural
    // width.
    for (qsizetype i = 0; i < satirSayisi(); ++i)
        w = std::max(w, kareBoyu + ara + fe.horizontalAdvance(etiketler_[i]) + ara + ft.horizontalAdvance(paraEtiketi(degerler_[i])));
    return {std::ceil(w), satirSayisi() * satirYuksekligi()};
}

HalkaYerlesim HalkaGrafik::yerlesim(double genislik) const
{
    return halkaYerlesim(genislik, yukseklik_, lejantDogalBoyu());
}

QList<HalkaGrafik::LejantSatiri> HalkaGrafik::lejantSatirlari(double genislik) const
{
    const HalkaYerlesim y = yerlesim(genislik);
    const QFontMetricsF fe(lejantFontu()), ft(tutarFontu());
    const double sh = satirYuksekligi();
    QList<LejantSatiri> satirlar;
    for (qsizetype i = 0; i < satirSayisi(); ++i) {
        LejantSatiri s;
        const double ust = y.lejant.top() + i * sh;
        const double orta = ust + sh / 2;
        const double x = y.lejant.left();
        s.kare = QRectF(x, orta - kareBoyu / 2, kareBoyu, kareBoyu);
        s.tutar = paraEtiketi(degerler_[i]);
        const double tutarW = ft.horizontalAdvance(s.tutar);
        // The label gives way when the row is too narrow.
        const double etiketSiniri = std::max(0.0, y.lejant.width() - kareBoyu - 2 * ara - tutarW);
        const double etiketW = std::min(fe.horizontalAdvance(etiketler_[i]), etiketSiniri);
        // The extra half pixel keeps a label that just fits from being elided through rounding.
        s.etiket = fe.elidedText(etiketler_[i], Qt::ElideRight, etiketW + 0.5);
        s.etiketAlani = QRectF(x + kareBoyu + ara, ust + satirBoslugu, etiketW, sh - 2 * satirBoslugu);
        // The amount follows its label directly and keeps its full width. In a legend of 190 with
        // an amount of 60, the label may take 190 − 10 − 16 − 60 = 104.
        s.tutarAlani = QRectF(s.etiketAlani.right() + ara, ust + satirBoslugu, tutarW, sh - 2 * satirBoslugu);
        s.tutarRengi = degerler_[i] < 0 ? GrafikRenk::kirmizi : GrafikRenk::koyuMetin;
        satirlar.append(s);
    }
    return satirlar;
}

int HalkaGrafik::heightForWidth(int w) const
{
    return int(std::ceil(yerlesim(w).yukseklik));
}

QSize HalkaGrafik::sizeHint() const
{
    const QSizeF l = lejantDogalBoyu();
    // At least 360 wide, so the hint always describes the side-by-side layout, with room for the
    // unshortened legend.
    const int w = int(std::ceil(std::max(360.0, yukseklik_ + 20 + l.width())));
    return {w, heightForWidth(w)};
}

QSize HalkaGrafik::minimumSizeHint() const
{
    return {int(std::ceil(yukseklik_)), int(std::ceil(yukseklik_))};
}

void HalkaGrafik::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const HalkaYerlesim y = yerlesim(width());

    const qreal dpr = devicePixelRatioF();
    const QSize boy = (y.halka.size() * dpr).toSize();
    // The size is compared in device pixels, so moving to a screen with another scale redraws the
    // ring, while resizing the widget only moves it.
    if (halka_.isNull() || halka_.size() != boy) {
        halka_ = QPixmap(boy);
        // Must be set before the painter opens, so that it draws in logical units.
        halka_.setDevicePixelRatio(dpr);
        halka_.fill(Qt::transparent);
        QPainter hp(&halka_);
        hp.setRenderHint(QPainter::Antialiasing);
        const QSizeF tuval = y.halka.size();
        const QRectF elips = halkaElipsi(tuval);
        // Flat caps end exactly at the arc's angles; other caps would reach into the narrow gaps.
        QPen kalem(GrafikRenk::gri200, halkaKalinligi(tuval.width()), Qt::SolidLine, Qt::FlatCap);
        const QList<HalkaDilim> dilimler = halkaDilimleri(cizilen_);
        if (dilimler.isEmpty()) {
            hp.setPen(kalem);
            hp.drawEllipse(elips);
        }
        for (const HalkaDilim& d : dilimler) {
            kalem.setColor(d.renk);
            hp.setPen(kalem);
            // Qt counts degrees anticlockwise; ours run clockwise.
            const double basDerece = -d.baslangic * 180 / std::numbers::pi;
            // The first slice starts at −π/2, which becomes 90°, Qt's top; the negated sweep then
            // runs clockwise.
            const double taramaDerece = -d.cizilen * 180 / std::numbers::pi;
            QPainterPath yol;
            // Without this move arcTo would first draw a line from the path's origin to the arc.
            yol.arcMoveTo(elips, basDerece);
            yol.arcTo(elips, basDerece, taramaDerece);
            hp.drawPath(yol);
        }
        ++cizimSayisi_;
    }
    p.drawPixmap(y.halka.topLeft(), halka_);

    // The total in the middle.
    const QFont ustFont = grafikFontu(10.5), altFont = grafikFontu(15, QFont::Bold);
    const QFontMetricsF fu(ustFont), fa(altFont);
    // Both lines are centred as one block on the ring's middle.
    const double blok = fu.height() + fa.height();
    const double ust = y.halka.center().y() - blok / 2;
    p.setFont(ustFont);
    p.setPen(GrafikRenk::gri600);
    p.drawText(QRectF(y.halka.left(), ust, y.halka.width(), fu.height()), Qt::AlignCenter, QStringLiteral("Toplam"));
    p.setFont(altFont);
    p.setPen(GrafikRenk::koyuMetin);
    p.drawText(QRectF(y.halka.left(), ust + fu.height(), y.halka.width(), fa.height()), Qt::AlignCenter, toplamMetni());

    const QList<LejantSatiri> satirlar = lejantSatirlari(width());
    for (qsizetype i = 0; i < satirlar.size(); ++i) {
        const LejantSatiri& s = satirlar[i];
        p.setPen(Qt::NoPen);
        // Row i takes the same palette index as slice i in halkaDilimleri.
        p.setBrush(paletRengi(i));
        p.drawRoundedRect(s.kare, 3, 3);
        p.setFont(lejantFontu());
        p.setPen(GrafikRenk::gri700);
        // One spare pixel on the right keeps fractional text widths from being clipped.
        p.drawText(s.etiketAlani.adjusted(0, 0, 1, 0), Qt::AlignVCenter | Qt::AlignLeft, s.etiket);
        p.setFont(tutarFontu());
        p.setPen(s.tutarRengi);
        p.drawText(s.tutarAlani.adjusted(0, 0, 1, 0), Qt::AlignVCenter | Qt::AlignLeft, s.tutar);
    }
}
