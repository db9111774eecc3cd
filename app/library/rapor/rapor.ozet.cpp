/*
 * Lays out summary cards in a grid that wraps to the available width, and paints each card by
 * hand. A free function turns width, card count and layout settings into rectangles; the row
 * widget uses it both to report its height and to place its cards, so the two agree. Before each
 * such call the row raises the least card width to what its texts need, which can lower the number
 * of cards per line. Each card then picks the size of its figure from the width it was given. New
 * cards therefore have to go through the row's setter, which measures and places them again.
 */
#include "library/rapor/rapor.ozet.h"

#include "library/rapor/rapor.renk.h"
#include "library/theme/tema.cizim.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

// Left and right margin inside a card; measuring and painting both use it, so text that was
// measured to fit also fits when drawn.
constexpr int icBosluk = 14;
constexpr qreal enBuyukDeger = 21;
constexpr qreal enKucukDeger = 9;

// Measuring and drawing the figure share this font, otherwise the size found would not match the
// text painted.
QFont degerFontu(const QFont& taban, qreal piksel) { return Tema::yazi(taban, piksel, QFont::Bold); }

}  // namespace

QList<QRect> ozetYerlesimi(int genislik, int adet, int kartYuksekligi)
{
    OzetDuzeni d;
    d.yukseklik = kartYuksekligi;
    return ozetYerlesimi(genislik, adet, d);
}

QList<QRect> ozetYerlesimi(int genislik, int adet, const OzetDuzeni& d)
{
    QList<QRect> r;
    // No cards or no width gives an empty list, which callers must expect before they take the
    // last rectangle.
    if (adet <= 0 || genislik <= 0) return r;
    const int aralik = d.aralik;
    const int kartYuksekligi = d.yukseklik;
    int n = 0;
    // With birim 200 and enFazla 4, a width of 700 gives 3 columns. Here n may exceed the number
    // of cards and leave columns empty, while the rule below stops at adet. The loop after it
    // drops columns until a card reaches enAzKart or one column is left: three cards in 520 are
    // 166.7 wide, so a least width of 180 leaves two of 255.
    if (d.birim > 0) n = std::clamp(genislik / d.birim, 1, d.enFazla > 0 ? d.enFazla : adet);
    else n = genislik >= 900 ? adet : std::min(adet, genislik >= 520 ? 3 : 2);
    while (n > 1 && double(genislik - (n - 1) * aralik) / n < d.enAzKart) --n;
    const double w = double(genislik - (n - 1) * aralik) / n;
    for (int i = 0; i < adet; ++i) {
        const int sutun = i % n, satir = i / n;
        // Both edges are rounded from the exact position, so errors do not add up. Three cards in
        // 520 start at 0, 177 and 353 and are 167, 166 and 167 wide, with the last ending exactly
        // at 520.
        const int x = int(std::lround(sutun * (w + aralik)));
        const int sag = int(std::lround(sutun * (w + aralik) + w));
        r.append(QRect(x, satir * (kartYuksekligi + aralik), sag - x, kartYuksekligi));
    }
    return r;
}

OzetKartiKutusu::OzetKartiKutusu(OzetKarti kart, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ozetKarti"));
    // The corners outside the rounded box are not painted, so the background behind them has to be
    // drawn first.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setKart(kart);
}

void OzetKartiKutusu::setDuzen(const OzetDuzeni& d)
{
    duzen_ = d;
    update();
}

// Painted text is invisible to screen readers, hence the accessible name and description. The card
// just repaints itself; a longer text gets a wider card when the row lays out again.
void OzetKartiKutusu::setKart(const OzetKarti& kart)
{
    kart_ = kart;
    setAccessibleName(kart_.etiket + QStringLiteral(": ") + kart_.deger);
    setAccessibleDescription(kart_.alt);
    setToolTip(kart_.alt.isEmpty() ? QString() : kart_.etiket + QStringLiteral("\n") + kart_.alt);
    update();
}

qreal OzetKartiKutusu::degerBoyu() const
{
    // 52 is the 40-pixel icon square and the 12-pixel gap beside it in kareliCiz. A card 200 wide
    // leaves 172 for the figure, or 120 next to the square.
    const qreal yer = width() - 2 * icBosluk - (duzen_.kareIkon && duzen_.degerUstte ? 52 : 0);
    // Tries half-pixel steps downwards and stops at the smallest size even if the figure is still
    // too wide.
    qreal p = enBuyukDeger;
    while (p > enKucukDeger && QFontMetricsF(degerFontu(font(), p)).horizontalAdvance(kart_.deger) > yer) p -= 0.5;
    return p;
}

int OzetKartiKutusu::metinGenisligi() const
{
    // Only the plain card: the squared ones cut their label by design of their narrow grids.
    if (duzen_.kareIkon) return 0;
    // The fonts and the 24 pixels for the icon repeat those in paintEvent and have to change with
    // them.
    const int etiket = QFontMetrics(Tema::yazi(font(), 12.5, QFont::Medium)).horizontalAdvance(kart_.etiket) + (kart_.ikon.isEmpty() ? 0 : 24);
    const int alt = QFontMetrics(Tema::yazi(font(), 11.5)).horizontalAdvance(kart_.alt);
    return 2 * icBosluk + std::max(etiket, alt) + 2;
}

void OzetKartiKutusu::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF kutu = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(RaporRenk::cizgi, 1));
    p.setBrush(Qt::white);
    p.drawRoundedRect(kutu, 12, 12);

    const QColor renk = kart_.renk.isValid() ? kart_.renk : RaporRenk::lacivert;
    if (duzen_.kareIkon) {
        kareliCiz(p, renk);
        return;
    }
    const int x = icBosluk, w = width() - 2 * icBosluk;
    // The lines add up from here: label at 12, figure at 36, explanation from 66 to 82, inside the
    // default height of 92.
    int y = 12;
    // Label line: the small icon, then the label cut to one line.
    if (!kart_.ikon.isEmpty()) {
        Tema::ikonCiz(p, QRectF(x, y, 18, 18), kart_.ikon, renk, 16);
    }
    const int etiketX = kart_.ikon.isEmpty() ? x : x + 24;
    p.setPen(RaporRenk::ikincil);
    Tema::tekSatirCiz(p, QRect(etiketX, y, x + w - etiketX, 18), kart_.etiket, Tema::yazi(font(), 12.5, QFont::Medium));
    y += 24;
    // The figure, shrunk to the width.
    const QFont df = degerFontu(font(), degerBoyu());
    p.setFont(df);
    p.setPen(renk);
    const int dh = 28;
    p.drawText(QRect(x, y, w, dh), Qt::AlignLeft | Qt::AlignVCenter, kart_.deger);
    y += dh + 2;
    if (!kart_.alt.isEmpty()) {
        p.setPen(RaporRenk::ikincil);
        Tema::tekSatirCiz(p, QRect(x, y, w, 16), kart_.alt, Tema::yazi(font(), 11.5));
    }
}

void OzetKartiKutusu::kareliCiz(QPainter& p, const QColor& renk)
{
    const int x = icBosluk, w = width() - 2 * icBosluk;
    const int kare = 40;
    if (duzen_.degerUstte) {
        // The icon square at the left, the figure and under it the label beside it.
        const int ky = (height() - kare) / 2;
        p.setPen(Qt::NoPen);
        p.setBrush(Tema::alfa(renk, 0.10));
        p.drawRoundedRect(QRectF(x, ky, kare, kare), 10, 10);
        Tema::ikonCiz(p, QRectF(x, ky, kare, kare), kart_.ikon, renk, 22);
        const int tx = x + kare + 12, tw = x + w - tx;
        p.setPen(RaporRenk::metin);
        // The figure is capped at 18 to suit its 26-pixel line. The explanation is not drawn in
        // this form and remains in the tooltip.
        Tema::tekSatirCiz(p, QRect(tx, height() / 2 - 24, tw, 26), kart_.deger, degerFontu(font(), std::min<qreal>(degerBoyu(), 18)));
        p.setPen(RaporRenk::ikincil);
        Tema::tekSatirCiz(p, QRect(tx, height() / 2 + 2, tw, 18), kart_.etiket, Tema::yazi(font(), 12.5));
        return;
    }
    // The icon square and the title beside it; the figure below, the explanation under it.
    int y = 14;
    const int kucukKare = 32;
    p.setPen(Qt::NoPen);
    p.setBrush(Tema::alfa(renk, 0.10));
    p.drawRoundedRect(QRectF(x, y, kucukKare, kucukKare), 8, 8);
    Tema::ikonCiz(p, QRectF(x, y, kucukKare, kucukKare), kart_.ikon, renk, 18);
    p.setPen(RaporRenk::ikincil);
    Tema::tekSatirCiz(p, QRect(x + kucukKare + 10, y, w - kucukKare - 10, kucukKare), kart_.etiket, Tema::yazi(font(), 13, QFont::Medium));
    y += kucukKare + 8;
    p.setFont(degerFontu(font(), degerBoyu()));
    p.setPen(renk);
    p.drawText(QRect(x, y, w, 28), Qt::AlignLeft | Qt::AlignVCenter, kart_.deger);
    y += 30;
    p.setPen(RaporRenk::ikincil);
    Tema::tekSatirCiz(p, QRect(x, y, w, 16), kart_.alt, Tema::yazi(font(), 11.5));
}

RaporOzet::RaporOzet(QList<OzetKarti> kartlar, QWidget* parent) : RaporOzet(OzetDuzeni{}, std::move(kartlar), parent) {}

RaporOzet::RaporOzet(OzetDuzeni duzen, QList<OzetKarti> kartlar, QWidget* parent) : QWidget(parent), duzen_(duzen)
{
    setObjectName(QStringLiteral("raporOzet"));
    QSizePolicy sp(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // Without this flag a surrounding layout would not ask heightForWidth, and wrapped lines would
    // get no room.
    sp.setHeightForWidth(true);
    setSizePolicy(sp);
    setKartlar(kartlar);
}

// Cards are reused by position: going from five to three deletes the last two and refills the
// others. Pointers taken earlier from kutular() may then be dangling.
void RaporOzet::setKartlar(const QList<OzetKarti>& kartlar)
{
    while (kutular_.size() > kartlar.size()) delete kutular_.takeLast();
    for (qsizetype i = 0; i < kartlar.size(); ++i) {
        if (i < kutular_.size()) {
            kutular_[i]->setKart(kartlar[i]);
        } else {
            auto* k = new OzetKartiKutusu(kartlar[i], this);
            k->setDuzen(duzen_);
            // A child added to a parent that is already visible stays hidden until it is shown.
            k->show();
            kutular_.append(k);
        }
    }
    // New texts may need another number of cards per line, and so another height.
    updateGeometry();
    // Placed at once, since an unchanged size brings no resize event.
    yerlestir();
}

QList<OzetKarti> RaporOzet::kartlar() const
{
    QList<OzetKarti> l;
    for (const OzetKartiKutusu* k : kutular_) l.append(k->kart());
    return l;
}

OzetDuzeni RaporOzet::etkinDuzen() const
{
    OzetDuzeni d = duzen_;
    for (const OzetKartiKutusu* k : kutular_) d.enAzKart = std::max(d.enAzKart, k->metinGenisligi());
    return d;
}

int RaporOzet::heightForWidth(int w) const
{
    const QList<QRect> r = ozetYerlesimi(w, int(kutular_.size()), etkinDuzen());
    // Cards fill line by line, so the last one is on the lowest line. QRect::bottom() is one less
    // than top plus height, hence the 1: two lines of 92 with a gap of 10 give 194.
    return r.isEmpty() ? 0 : r.last().bottom() + 1;
}

QSize RaporOzet::sizeHint() const
{
    const int w = std::max(width(), 400);
    return {w, heightForWidth(w)};
}

QSize RaporOzet::minimumSizeHint() const { return {200, heightForWidth(std::max(width(), 200))}; }

void RaporOzet::resizeEvent(QResizeEvent*) { yerlestir(); }

void RaporOzet::yerlestir()
{
    const QList<QRect> r = ozetYerlesimi(width(), int(kutular_.size()), etkinDuzen());
    for (qsizetype i = 0; i < kutular_.size() && i < r.size(); ++i) kutular_[i]->setGeometry(r[i]);
    // Asks for a new height only when the present one is wrong; asking after each resize would
    // keep the layout busy for nothing.
    if (!r.isEmpty() && height() != r.last().bottom() + 1) updateGeometry();
}
