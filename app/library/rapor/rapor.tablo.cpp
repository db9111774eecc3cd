/*
 * Shows report rows as a sortable table, as cards when the widget is narrow, or as a centred text
 * when there are no rows. goster() takes the data, works out the least column widths and the row
 * order, and hands both to the model, which finds a data row through a list of indexes and makes
 * the rows of a source on demand. The delegate paints from those rows, and the header and the
 * table lines take their columns from the same kolonAraliklari(), which keeps them aligned. A
 * header click or key leads to _sirala(); larger sorts run on a worker, and a running number drops
 * an order that a later request has overtaken.
 */
#include "library/rapor/rapor.tablo.h"

#include "library/widgets/kademeli.liste.h"

#include "library/rapor/rapor.renk.h"
#include "library/theme/ikon.h"
#include "library/theme/tema.cizim.h"
#include "library/theme/tema.metin.h"
#include "library/theme/tema.renk.h"
#include "library/kit/ipucu.h"

#include <QApplication>
#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>
#include <numeric>

namespace {

constexpr int yanBosluk = 12;    // left and right inside a line
constexpr int hucreAraligi = 8;  // after each cell
constexpr int tekSatir = 38;
constexpr int ciftSatir = 50;
constexpr int baslikYuksekligi = 40;
constexpr int kartAraligi = 8;
constexpr int kartIci = 12;

// One value for every table in the process. Up to and including this many rows are sorted at once;
// 4001 rows go to a worker.
int arkaPlanEsigi = 4000;

// What a cell sorts by: metin tells which of the other two fields counts.
struct Anahtar {
    bool metin = false;
    double sayi = 0;
    QString yazi;
};

// An explicit sort value wins over the shown text. Without one the text is lowered, so "Ab" and
// "ab" tie. A missing cell counts as an empty text, which in ascending order stands after the
// numbers and before the other texts.
Anahtar anahtari(const RaporHucre* h)
{
    if (!h) return {true, 0, QString()};
    if (h->siralama) {
        if (const double* d = std::get_if<double>(&*h->siralama)) return {false, *d, QString()};
        return {true, 0, std::get<QString>(*h->siralama)};
    }
    return {true, 0, h->metin.toLower()};
}

// The source's value is taken as it is; unlike a cell's shown text, it is not lowered here.
Anahtar anahtari(const RaporSiraDegeri& d)
{
    if (const double* n = std::get_if<double>(&d)) return {false, *n, QString()};
    return {true, 0, std::get<QString>(d)};
}

// Numbers first, by value; texts by their character codes.
bool kucuk(const Anahtar& a, const Anahtar& b)
{
    // Once the kinds differ, only the kind decides: the number 5 against the text "1" gives true
    // and the reverse gives false, so mixed columns still have one consistent order.
    if (a.metin != b.metin) return !a.metin;
    if (!a.metin) return a.sayi < b.sayi;
    return a.yazi < b.yazi;
}

// Painting, column measuring and the cut-text check all use these two fonts. Measuring with
// another font would cut texts that were counted as fitting.
QFont hucreFontu(const QFont& taban, bool kalin) { return Tema::yazi(taban, 13, kalin ? QFont::Bold : QFont::Normal); }
QFont altFontu(const QFont& taban) { return Tema::yazi(taban, 11.5); }

// The items of a card after its first line: "Title: " and the text, flowing and wrapping.
struct KartOgesi {
    // alan is relative to the card's upper left corner; kartCiz() moves it to where the card
    // stands.
    int kolon = 0;
    QRect alan;
};
struct KartDuzeni {
    int yukseklik = 0;  // of the card itself
    int ogelerY = 0;
    QList<KartOgesi> ogeler;
};

constexpr int ogeYuksekligi = 18;

QFont kartBaslikFontu(const QFont& taban) { return Tema::yazi(taban, 14, QFont::Bold); }
QFont kartEtiketFontu(const QFont& taban) { return Tema::yazi(taban, 12); }
QFont kartDegerFontu(const QFont& taban, bool kalin) { return Tema::yazi(taban, 12.5, kalin ? QFont::Bold : QFont::Medium); }

// The parts must add up to what kartCiz() draws: label, icon of 14 with a gap of 3, value. The
// total row is measured in bold because it is drawn in bold.
int ogeGenisligi(const QFont& taban, const RaporKolon& k, const RaporHucre& h, bool toplam)
{
    int w = QFontMetrics(kartEtiketFontu(taban)).horizontalAdvance(k.baslik + QStringLiteral(": "));
    if (!h.ikon.isEmpty()) w += 14 + 3;
    w += QFontMetrics(kartDegerFontu(taban, h.kalin || toplam)).horizontalAdvance(h.metin);
    return w + 1;
}

// sizeHint() takes the height from here and kartCiz() the positions, so one calculation serves
// both. With a width of 300 the inside is 276 and the items start at 12 + 20 + 6 = 38. Items 150
// and 120 wide do not share a line, as 166 + 120 exceeds 276, so the second drops by 22 and the
// card is 38 + 22 + 18 + 12 = 90 high.
KartDuzeni kartDuzeni(const QFont& taban, const QList<RaporKolon>& kolonlar, const RaporSatir& s, int genislik, bool toplam)
{
    KartDuzeni d;
    // The floor keeps the item widths positive while the view is still very narrow.
    const int ic = std::max(40, genislik - 2 * kartIci);
    int y = kartIci + 20;
    const bool altVar = !s.hucreler.isEmpty() && !s.hucreler[0].alt.isEmpty();
    if (altVar) y += 17;
    y += 6;
    d.ogelerY = y;
    int x = 0, satirY = 0;
    bool ogeVar = false;
    for (const int k : RaporTablo::kartKolonlari(s, kolonlar.size())) {
        const RaporHucre& h = s.hucreler[k];
        // An item wider than the card is held to the inner width, and its value is then fitted
        // into what remains.
        const int w = std::min(ic, ogeGenisligi(taban, kolonlar[k], h, toplam));
        // The first item never wraps, however wide, or an empty line would stand above it.
        if (ogeVar && x + w > ic) {
            x = 0;
            satirY += ogeYuksekligi + 4;
        }
        d.ogeler.append({k, QRect(kartIci + x, y + satirY, w, ogeYuksekligi)});
        x += w + 16;
        ogeVar = true;
    }
    // A card without items gives back the 6 pixels kept above them: 38 - 6 + 12 - 2 = 42.
    d.yukseklik = ogeVar ? y + satirY + ogeYuksekligi + kartIci : y - 6 + kartIci - 2;
    return d;
}

}  // namespace

// ---------------------------------------------------------------------------------------------

class RaporTabloDelegate : public QStyledItemDelegate {
public:
    RaporTabloDelegate(RaporTablo* tablo, RaporTabloModeli* model) : QStyledItemDelegate(tablo), tablo_(tablo), model_(model) {}

    // The view row held down by the mouse, or -1. The table's event filter sets it, and paint()
    // only reads it.
    int basili = -1;

    QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex& i) const override
    {
        // Table lines share one height, which the list's uniform item sizes depend on. One
        // two-line row therefore makes every line tall.
        if (!tablo_->kartModu()) return {10, model_->ciftSatirli() ? ciftSatir : tekSatir};
        bool toplam = false;
        const RaporSatir* s = model_->satir(i.row(), &toplam);
        if (!s) return {10, 10};
        const int w = tablo_->liste()->viewport()->width();
        // The gap between cards is part of the item, so kartCiz() has to take the same amount off
        // the bottom again.
        return {10, kartDuzeni(o.font, model_->veri().kolonlar, *s, w, toplam).yukseklik + kartAraligi};
    }

    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override
    {
        bool toplam = false;
        const RaporSatir* s = model_->satir(i.row(), &toplam);
        if (!s) return;
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        // The total row gives no sign of being tappable even if it carries an action, in step with
        // dokun(), which ignores it.
        const bool dokunulur = bool(s->onTap) && !toplam;
        const bool ustunde = dokunulur && (o.state & QStyle::State_MouseOver);
        const bool odakli = (o.state & QStyle::State_HasFocus) && tablo_->liste()->hasFocus();
        const bool basik = dokunulur && basili == i.row();
        if (tablo_->kartModu()) kartCiz(p, o, *s, toplam, ustunde, odakli, basik);
        else satirCiz(p, o, *s, i.row(), toplam, ustunde, odakli, basik);
        p->restore();
    }

    bool helpEvent(QHelpEvent* e, QAbstractItemView* v, const QStyleOptionViewItem& o, const QModelIndex& i) override
    {
        // Only the table lines have tips of their own; cards go to the default handling.
        if (e->type() != QEvent::ToolTip || tablo_->kartModu()) return QStyledItemDelegate::helpEvent(e, v, o, i);
        bool toplam = false;
        const RaporSatir* s = model_->satir(i.row(), &toplam);
        const QString ipucu = s ? ikonIpucu(*s, o, toplam, e->pos()) : QString();
        // Moving to a place without a tip takes down the earlier one, which would otherwise go on
        // describing another cell.
        if (ipucu.isEmpty()) QToolTip::hideText();
        else QToolTip::showText(e->globalPos(), Kit::duzIpucu(ipucu), v);
        return true;
    }

    // The cell's marker icon: where it stands in a line drawn at `r`.
    QRect ikonAlani(const RaporHucre& h, const RaporKolon& k, const QRect& hucre, const QFont& taban, bool toplam) const
    {
        if (h.ikon.isEmpty()) return {};
        const QFont f = hucreFontu(taban, h.kalin || toplam);
        // The text is held to the cell less 19 pixels (icon 15, gap 4), so in a numeric column a
        // long text cannot push the icon out at the left.
        const int metinW = std::min(QFontMetrics(f).horizontalAdvance(h.metin), std::max(0, hucre.width() - 19));
        const int cifte = 15 + 4 + metinW;
        // In numeric columns icon and text stand together at the right edge. For a cell from 0 to
        // 100 and a text 40 wide the pair takes 59, so the icon starts at 41 and the text at 60.
        const int x = k.sayisal ? hucre.right() + 1 - cifte : hucre.left();
        const int ustY = h.alt.isEmpty() ? hucre.center().y() - 7 : hucre.top() + (hucre.height() / 2 - 16) + 1;
        return QRect(x, ustY, 15, 15);
    }

private:
    QString ikonIpucu(const RaporSatir& s, const QStyleOptionViewItem& o, bool toplam, const QPoint& pos) const
    {
        const QList<RaporKolon>& kolonlar = model_->veri().kolonlar;
        // The cells are worked out as satirCiz() does it; the two must stay alike or the tips will
        // belong to the wrong place.
        const auto araliklar = RaporTablo::kolonAraliklari(kolonlar, o.rect.width());
        // Both limits are needed, since a row may carry fewer cells than there are columns.
        for (qsizetype k = 0; k < kolonlar.size() && k < s.hucreler.size(); ++k) {
            const QRect hucre(o.rect.left() + araliklar[k].first, o.rect.top(), araliklar[k].second - araliklar[k].first - hucreAraligi,
                              o.rect.height());
            const RaporHucre& h = s.hucreler[k];
            const QRect ik = ikonAlani(h, kolonlar[k], hucre, o.font, toplam);
            // The icon is tested before the text, with 3 pixels of slack around it, so its own tip
            // wins over that of a cut text.
            if (!ik.isNull() && ik.adjusted(-3, -3, 3, 3).contains(pos)) return h.ipucu;
            // A text cut to its column shows whole under the pointer.
            if (hucre.contains(pos)) {
                const int yer = hucre.width() - (h.ikon.isEmpty() ? 0 : 19);
                const bool kesik = QFontMetrics(hucreFontu(o.font, h.kalin || toplam)).horizontalAdvance(h.metin) > yer
                                   || (!h.alt.isEmpty() && QFontMetrics(altFontu(o.font)).horizontalAdvance(h.alt) > yer);
                if (kesik) return h.alt.isEmpty() ? h.metin : h.metin + QStringLiteral("\n") + h.alt;
                return {};
            }
        }
        return {};
    }

    void satirCiz(QPainter* p, const QStyleOptionViewItem& o, const RaporSatir& s, int sira, bool toplam, bool ustunde,
                  bool odakli, bool basik) const
    {
        const QRect r = o.rect;
        // The stripes follow the position on screen and not the data row, so they still alternate
        // after a sort.
        QColor zemin = toplam ? Tema::alfa(RaporRenk::lacivert, 0.08) : (sira % 2 == 1 ? RaporRenk::serit : Tema::Palet::kart);
        // The total's tint is translucent and needs an opaque ground beneath it.
        if (toplam) p->fillRect(r, Tema::Palet::kart);
        p->fillRect(r, zemin);
        if (basik) p->fillRect(r, Tema::alfa(RaporRenk::lacivert, 0.12));
        else if (ustunde) p->fillRect(r, Tema::alfa(RaporRenk::lacivert, 0.04));
        if (odakli && !toplam) p->fillRect(r, Tema::alfa(RaporRenk::lacivert, 0.07));
        p->setPen(QPen(RaporRenk::cizgi, 1));
        // The half pixel centres a pen of width 1 on a pixel, which keeps the lines sharp under
        // antialiasing. No upper edge is drawn: the line above, or the header, supplies it.
        p->drawLine(QPointF(r.left() + 0.5, r.top()), QPointF(r.left() + 0.5, r.bottom() + 1));
        p->drawLine(QPointF(r.right() + 0.5, r.top()), QPointF(r.right() + 0.5, r.bottom() + 1));
        p->drawLine(QPointF(r.left(), r.bottom() + 0.5), QPointF(r.right() + 1, r.bottom() + 0.5));

        const QList<RaporKolon>& kolonlar = model_->veri().kolonlar;
        const auto araliklar = RaporTablo::kolonAraliklari(kolonlar, r.width());
        for (qsizetype k = 0; k < kolonlar.size() && k < s.hucreler.size(); ++k) {
            // The column's range includes the gap after it; taking hucreAraligi off keeps
            // neighbouring texts apart.
            const QRect hucre(r.left() + araliklar[k].first, r.top(), araliklar[k].second - araliklar[k].first - hucreAraligi,
                              r.height());
            hucreCiz(p, o.font, s.hucreler[k], kolonlar[k], hucre, toplam);
        }
    }

    void hucreCiz(QPainter* p, const QFont& taban, const RaporHucre& h, const RaporKolon& k, const QRect& hucre, bool toplam) const
    {
        if (hucre.width() <= 0) return;
        const QFont f = hucreFontu(taban, h.kalin || toplam);
        const bool altVar = !h.alt.isEmpty();
        const int metinH = 18;
        const QRect ustSatir = altVar ? QRect(hucre.left(), hucre.top() + hucre.height() / 2 - 17, hucre.width(), metinH)
                                      : QRect(hucre.left(), hucre.center().y() - metinH / 2, hucre.width(), metinH);
        QRect metinAlani = ustSatir;
        const Qt::Alignment hiza = (k.sayisal ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
        if (!h.ikon.isEmpty()) {
            const QRect ik = ikonAlani(h, k, hucre, taban, toplam);
            // Only the horizontal place comes from ikonAlani(); the height is taken from the main
            // text's own line, so the icon is centred on it.
            const QRect ikonKutusu(ik.left(), ustSatir.center().y() - 7, 15, 15);
            Tema::ikonCiz(*p, ikonKutusu, h.ikon, RaporRenk::uyari, 15);
            if (k.sayisal) metinAlani.setRight(ustSatir.right());
            else metinAlani.setLeft(ikonKutusu.right() + 1 + 4);
            if (k.sayisal) metinAlani.setLeft(ikonKutusu.right() + 1 + 4);
        }
        p->setPen(h.renk ? *h.renk : RaporRenk::metin);
        Tema::tekSatirCiz(*p, metinAlani, h.metin, f, hiza);
        if (altVar) {
            p->setPen(RaporRenk::ikincil);
            Tema::tekSatirCiz(*p, QRect(hucre.left(), ustSatir.bottom() + 1, hucre.width(), 16), h.alt, altFontu(taban), hiza);
        }
    }

    void kartCiz(QPainter* p, const QStyleOptionViewItem& o, const RaporSatir& s, bool toplam, bool ustunde, bool odakli,
                 bool basik) const
    {
        const QList<RaporKolon>& kolonlar = model_->veri().kolonlar;
        const QRect kart = o.rect.adjusted(0, 0, 0, -kartAraligi);
        const QRectF kutu = QRectF(kart).adjusted(0.5, 0.5, -0.5, -0.5);
        p->setPen(QPen(odakli ? RaporRenk::lacivert : RaporRenk::cizgi, 1));
        p->setBrush(Tema::Palet::kart);
        p->drawRoundedRect(kutu, 12, 12);
        if (toplam || ustunde || basik) {
            p->setPen(Qt::NoPen);
            // One tint at a time: the total's comes before the pressed one, and that before the
            // one under the pointer.
            p->setBrush(Tema::alfa(RaporRenk::lacivert, toplam ? 0.08 : basik ? 0.12 : 0.04));
            p->drawRoundedRect(kutu, 12, 12);
        }
        if (s.hucreler.isEmpty()) return;
        // The first cell is the card's heading, drawn without its column title; the others follow
        // as titled items.
        const RaporHucre& ilk = s.hucreler[0];
        int x = kart.left() + kartIci;
        const int y = kart.top() + kartIci;
        if (!ilk.ikon.isEmpty()) {
            Tema::ikonCiz(*p, QRectF(x, y + 2, 16, 16), ilk.ikon, RaporRenk::uyari, 16);
            x += 20;
        }
        p->setPen(ilk.renk ? *ilk.renk : RaporRenk::metin);
        Tema::tekSatirCiz(*p, QRect(x, y, kart.right() - kartIci - x, 20), ilk.metin, kartBaslikFontu(o.font));
        if (!ilk.alt.isEmpty()) {
            p->setPen(RaporRenk::ikincil);
            Tema::tekSatirCiz(*p, QRect(kart.left() + kartIci, y + 20, kart.width() - 2 * kartIci, 17), ilk.alt, altFontu(o.font));
        }
        // Laid out again for the item's width. It has to be the width sizeHint() measured with, or
        // the items could wrap into more lines than the card has room for.
        const KartDuzeni d = kartDuzeni(o.font, kolonlar, s, o.rect.width(), toplam);
        for (const KartOgesi& og : d.ogeler) {
            const QRect a = og.alan.translated(kart.left(), kart.top());
            const RaporHucre& h = s.hucreler[og.kolon];
            const QString etiket = kolonlar[og.kolon].baslik + QStringLiteral(": ");
            const QFont ef = kartEtiketFontu(o.font);
            p->setPen(RaporRenk::ikincil);
            p->setFont(ef);
            // A label longer than its item is held to the item's width, which leaves nothing for
            // the value.
            const int ew = std::min(a.width(), QFontMetrics(ef).horizontalAdvance(etiket));
            p->drawText(QRect(a.left(), a.top(), ew, a.height()), Qt::AlignLeft | Qt::AlignVCenter, etiket);
            int dx = a.left() + ew;
            if (!h.ikon.isEmpty()) {
                Tema::ikonCiz(*p, QRectF(dx, a.top() + 2, 14, 14), h.ikon, RaporRenk::uyari, 14);
                // 14 for the icon and 3 for the gap, the same 17 that ogeGenisligi() counted.
                dx += 17;
            }
            p->setPen(h.renk ? *h.renk : RaporRenk::metin);
            Tema::tekSatirCiz(*p, QRect(dx, a.top(), a.right() + 1 - dx, a.height()), h.metin, kartDegerFontu(o.font, h.kalin || toplam));
        }
    }

    RaporTablo* tablo_;
    RaporTabloModeli* model_;
};

// ---------------------------------------------------------------------------------------------

void RaporTabloModeli::kur(RaporTabloVerisi veri, QList<int> sira)
{
    beginResetModel();
    veri_ = std::move(veri);
    sira_ = std::move(sira);
    // Rows made so far belong to the former source. Pointers handed out by satir() end here as
    // well, so nobody may keep one across a kur().
    yapilan_.clear();
    // For a source its own flag is believed, because looking for second lines would mean making
    // every row.
    cift_ = veri_.satirlar.isEmpty() && veri_.kaynak.ciftSatirli;
    for (const RaporSatir& s : std::as_const(veri_.satirlar)) {
        for (const RaporHucre& h : s.hucreler)
            if (!h.alt.isEmpty()) {
                cift_ = true;
                break;
            }
        if (cift_) break;
    }
    endResetModel();
}

int RaporTabloModeli::rowCount(const QModelIndex& parent) const
{
    // Without data rows there is no total row either, even if one was given.
    if (parent.isValid() || RaporTablo::satirSayisi(veri_) == 0) return 0;
    // The total is not part of sira_; it is the one view row after the last sorted one, which is
    // why sorting never moves it.
    return int(sira_.size()) + (veri_.toplam ? 1 : 0);
}

// Turns a view row into its data and returns null outside the range. toplam is written on every
// call, so a caller need not reset it between calls.
const RaporSatir* RaporTabloModeli::satir(int row, bool* toplam) const
{
    if (toplam) *toplam = false;
    if (row < 0) return nullptr;
    const qsizetype adet = RaporTablo::satirSayisi(veri_);
    if (row < sira_.size()) {
        const int k = sira_[row];
        if (k < 0 || k >= adet) return nullptr;
        if (!veri_.satirlar.isEmpty()) return &veri_.satirlar[k];
        auto yeri = yapilan_.find(k);
        // A source's row is made when first asked for and then kept until the next kur(), so
        // repeated painting does not ask the source again.
        if (yeri == yapilan_.end()) yeri = yapilan_.emplace(k, veri_.kaynak.satir(k)).first;
        return &yeri->second;
    }
    if (row == sira_.size() && veri_.toplam && adet > 0) {
        if (toplam) *toplam = true;
        return &*veri_.toplam;
    }
    return nullptr;
}

QVariant RaporTabloModeli::data(const QModelIndex& index, int role) const
{
    // The delegate reads rows through satir(); this role handling only gives the line as one text,
    // such as "A | 12".
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole) return {};
    const RaporSatir* s = satir(index.row());
    if (!s) return {};
    QStringList l;
    for (const RaporHucre& h : s->hucreler) l.append(h.metin);
    return l.join(QStringLiteral(" | "));
}

// ---------------------------------------------------------------------------------------------

RaporTabloBasligi::RaporTabloBasligi(RaporTablo* tablo) : QWidget(tablo), tablo_(tablo)
{
    setObjectName(QStringLiteral("raporTabloBasligi"));
    // The header takes the focus as one widget; odak_ remembers which column the keys act on.
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAccessibleName(QStringLiteral("Sıralama"));
}

QSize RaporTabloBasligi::sizeHint() const { return {400, baslikYuksekligi}; }

// The width is that of the list's viewport and not the header's own, so a vertical scroll bar does
// not put the titles out of line with the columns.
QRect RaporTabloBasligi::hucre(int i) const
{
    const QList<RaporKolon>& kolonlar = tablo_->veri().kolonlar;
    if (i < 0 || i >= kolonlar.size()) return {};
    const int w = tablo_->liste()->viewport()->width();
    const auto a = RaporTablo::kolonAraliklari(kolonlar, w);
    // The whole cell is the tap target, its gap included.
    const int sol = i == 0 ? 0 : a[i].first;
    const int sag = i == kolonlar.size() - 1 ? w : a[i + 1].first;
    return QRect(sol, 0, sag - sol, height());
}

int RaporTabloBasligi::kolonAt(const QPoint& p) const
{
    for (int i = 0; i < tablo_->veri().kolonlar.size(); ++i)
        if (hucre(i).contains(p)) return i;
    // Reached for points beyond the last column, such as the strip above the scroll bar.
    return -1;
}

void RaporTabloBasligi::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const int w = tablo_->liste()->viewport()->width();
    const QRectF band(0.5, 0.5, w - 1, height());
    QPainterPath yol;
    // Upper corners curved, the lower edge open onto the first line.
    yol.moveTo(band.left(), band.bottom());
    yol.lineTo(band.left(), band.top() + 10);
    yol.quadTo(band.left(), band.top(), band.left() + 10, band.top());
    yol.lineTo(band.right() - 10, band.top());
    yol.quadTo(band.right(), band.top(), band.right(), band.top() + 10);
    yol.lineTo(band.right(), band.bottom());
    p.fillPath(yol, Tema::Palet::kart);
    p.fillPath(yol, Tema::alfa(RaporRenk::lacivert, 0.06));
    p.setPen(QPen(RaporRenk::cizgi, 1));
    p.drawPath(yol);
    p.drawLine(QPointF(band.left(), band.bottom()), QPointF(band.right(), band.bottom()));

    const QList<RaporKolon>& kolonlar = tablo_->veri().kolonlar;
    const auto a = RaporTablo::kolonAraliklari(kolonlar, w);
    const QFont f = Tema::yazi(font(), 12.5, QFont::Bold);
    const QFontMetrics fm(f);
    for (int i = 0; i < kolonlar.size(); ++i) {
        const RaporKolon& k = kolonlar[i];
        const QRect h(a[i].first, 0, a[i].second - a[i].first - hucreAraligi, height());
        const bool sirali = tablo_->siraliKolon() == i;
        // Room for the arrow: 14 for the icon and 2 before it. Taking it off before eliding keeps
        // a long title from running under the arrow.
        const int okW = sirali ? 16 : 0;
        const QString metin = fm.elidedText(k.baslik, Qt::ElideRight, std::max(0, h.width() - okW));
        const int mw = fm.horizontalAdvance(metin);
        // A numeric title ends where its figures end, arrow included. In a cell from 0 to 100 a
        // title 40 wide starts at 100 - 16 - 40 = 44, and the arrow fills 86 to 100.
        const int x = k.sayisal ? h.right() + 1 - okW - mw : h.left();
        p.setFont(f);
        p.setPen(RaporRenk::metin);
        p.drawText(QRect(x, 0, mw + 1, height()), Qt::AlignLeft | Qt::AlignVCenter, metin);
        if (sirali)
            Tema::ikonCiz(p, QRectF(x + mw + 2, height() / 2.0 - 7, 14, 14),
                          tablo_->artanSira() ? QStringLiteral("arrow_upward") : QStringLiteral("arrow_downward"), RaporRenk::lacivert, 14);
        if (hasFocus() && i == odak_) {
            p.setPen(QPen(RaporRenk::lacivert, 1.5));
            p.setBrush(Qt::NoBrush);
            p.drawRoundedRect(QRectF(hucre(i)).adjusted(2, 4, -2, -4), 6, 6);
        }
    }
}

void RaporTabloBasligi::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton) return;
    const int i = kolonAt(e->position().toPoint());
    if (i < 0) return;
    // The keyboard column follows the click, so the arrow keys go on from the column just used.
    odak_ = i;
    tablo_->_sirala(i);
}

void RaporTabloBasligi::keyPressEvent(QKeyEvent* e)
{
    // The column count is read at each key, as new data may have fewer columns than odak_ points
    // to; the sort keys then do nothing. Left and Right stop at the ends and do not wrap.
    const int n = int(tablo_->veri().kolonlar.size());
    switch (e->key()) {
    case Qt::Key_Left:
        if (odak_ > 0) --odak_;
        update();
        return;
    case Qt::Key_Right:
        if (odak_ < n - 1) ++odak_;
        update();
        return;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (odak_ >= 0 && odak_ < n) tablo_->_sirala(odak_);
        return;
    default: QWidget::keyPressEvent(e);
    }
}

void RaporTabloBasligi::focusInEvent(QFocusEvent* e)
{
    QWidget::focusInEvent(e);
    // The frame around the keyboard column depends on the focus, so gaining or losing it needs a
    // repaint.
    update();
}

void RaporTabloBasligi::focusOutEvent(QFocusEvent* e)
{
    QWidget::focusOutEvent(e);
    update();
}

// ---------------------------------------------------------------------------------------------

namespace {

// Sorts on a worker; the order comes back on the table's thread through a watcher the table
// owns, so nothing arrives once the table is gone.
void arkadaSirala(RaporTablo* tablo, std::function<QList<int>()> is, std::function<void(QList<int>)> bitti)
{
    auto* izleyici = new QFutureWatcher<QList<int>>(tablo);
    // Connected before the future is set, so that a sort which ends at once is still reported. The
    // table as context makes the callback run on its thread.
    QObject::connect(izleyici, &QFutureWatcher<QList<int>>::finished, tablo, [izleyici, bitti = std::move(bitti)] {
        bitti(izleyici->result());
        // The watcher is still sending its signal here, so it can only be deleted later.
        izleyici->deleteLater();
    });
    izleyici->setFuture(QtConcurrent::run(std::move(is)));
}

}  // namespace

RaporTablo::RaporTablo(QWidget* parent)
    : QWidget(parent), yigin_(new QStackedWidget(this)), tabloSayfasi_(new QWidget), baslik_(nullptr), liste_(new KademeliListe),
      model_(new RaporTabloModeli(this)), delegate_(nullptr), bos_(new QWidget), bosMetni_(new QLabel)
{
    setObjectName(QStringLiteral("raporTablo"));
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(yigin_);

    auto* tl = new QVBoxLayout(tabloSayfasi_);
    tl->setContentsMargins(0, 0, 0, 0);
    tl->setSpacing(0);
    baslik_ = new RaporTabloBasligi(this);
    // The header is made with the table because it needs it for data and sorting; its place on
    // screen is the table page, which can be swapped for the empty text.
    baslik_->setParent(tabloSayfasi_);
    tl->addWidget(baslik_);
    liste_->setObjectName(QStringLiteral("raporTabloListesi"));
    liste_->setModel(model_);
    delegate_ = new RaporTabloDelegate(this, model_);
    liste_->setItemDelegate(delegate_);
    liste_->setFrameShape(QFrame::NoFrame);
    liste_->setSelectionMode(QAbstractItemView::NoSelection);
    liste_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    liste_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    liste_->verticalScrollBar()->setSingleStep(24);
    liste_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    liste_->setMouseTracking(true);
    // Right for table lines only; gorunumuSec() turns it off for cards, whose heights differ.
    liste_->setUniformItemSizes(true);
    liste_->setResizeMode(QListView::Adjust);
    liste_->viewport()->setAutoFillBackground(false);
    liste_->setAutoFillBackground(false);
    // The viewport receives the mouse and resize events, the list itself the keys and the focus,
    // so both are watched.
    liste_->viewport()->installEventFilter(this);
    liste_->installEventFilter(this);
    connect(liste_, &QListView::clicked, this, &RaporTablo::dokun);
    tl->addWidget(liste_, 1);
    yigin_->addWidget(tabloSayfasi_);

    bos_->setObjectName(QStringLiteral("raporTabloBos"));
    auto* bl = new QVBoxLayout(bos_);
    bl->setContentsMargins(40, 40, 40, 40);
    bl->addStretch(1);
    auto* ikon = new QLabel;
    ikon->setAlignment(Qt::AlignCenter);
    ikon->setPixmap(Ikon::pixmap(QStringLiteral("inbox"), RaporRenk::gri, 56, devicePixelRatioF()));
    bl->addWidget(ikon);
    bosMetni_->setObjectName(QStringLiteral("raporTabloBosMetni"));
    bosMetni_->setAlignment(Qt::AlignCenter);
    bosMetni_->setTextFormat(Qt::PlainText);
    bosMetni_->setWordWrap(true);
    Tema::uygula(bosMetni_, Tema::MetinRolu::Bos);
    bl->addWidget(bosMetni_);
    bl->addStretch(1);
    yigin_->addWidget(bos_);
    // No data has come yet, so the empty page is chosen first.
    gorunumuSec();
}

RaporTablo::~RaporTablo() = default;

void RaporTablo::setArkaPlanEsigi(int satir) { arkaPlanEsigi = satir; }

int RaporTablo::metinGenisligi(const QFont& taban, const QString& metin, bool ikonlu)
{
    // Measured in bold, so that a bold cell or the total row fits too. A text 60 wide asks for 60
    // + 8 + 2 = 70, and for 89 with an icon.
    return QFontMetrics(hucreFontu(taban, true)).horizontalAdvance(metin) + (ikonlu ? 19 : 0) + hucreAraligi + 2;
}

// Gives each column's start and end, the gap after it included. For a width of 316 and flex values
// 1 and 2, 300 is shared out: 12 to 112 and 112 to 312. The last text ends at 304, which leaves
// the margin of 12.
QList<std::pair<int, int>> RaporTablo::kolonAraliklari(const QList<RaporKolon>& kolonlar, int genislik)
{
    QList<std::pair<int, int>> r;
    int toplamFlex = 0;
    // A flex of 0 or less counts as 1, so the sum is 0 only when there are no columns.
    for (const RaporKolon& k : kolonlar) toplamFlex += std::max(1, k.flex);
    if (toplamFlex == 0) return r;
    // One gap is added back because the last column's gap may lie in the right margin.
    const int ic = std::max(0, genislik - 2 * yanBosluk + hucreAraligi);
    // Columns whose share is below their least width take it; the others give the difference in
    // proportion to what they have above their own least.
    if (std::any_of(kolonlar.cbegin(), kolonlar.cend(), [](const RaporKolon& k) { return k.enAz > 0; })) {
        QList<double> w;
        double eksik = 0, fazla = 0;
        for (const RaporKolon& k : kolonlar) {
            w.append(double(ic) * std::max(1, k.flex) / toplamFlex);
            if (w.last() < k.enAz) eksik += k.enAz - w.last();
            else fazla += w.last() - k.enAz;
        }
        // If nothing is short, or no column has anything to give, the plain shares stand. Two
        // shares of 150 with least widths 200 and 50 lack 50 and have 100 spare, so the second
        // gives half its spare: 200 and 100.
        if (eksik > 0 && fazla > 0) {
            const double oran = std::min(1.0, eksik / fazla);
            for (qsizetype i = 0; i < w.size(); ++i) {
                const int enAz = kolonlar[i].enAz;
                // When the spare width does not cover the lack, the givers go down to their least
                // and the others share what that frees. Shares of 150 with least widths 250 and
                // 100 lack 100 and have 50 spare, which gives 200 and 100.
                if (w[i] < enAz) w[i] = enAz - (eksik > fazla ? (enAz - w[i]) * (1 - fazla / eksik) : 0);
                else w[i] -= (w[i] - enAz) * oran;
            }
        }
        double x = 0;
        for (const double d : w) {
            // The running sum is rounded and not each width, so a column starts exactly where the
            // one before it ends and rounding errors do not add up.
            const int sol = yanBosluk + int(std::lround(x));
            x += d;
            r.append({sol, yanBosluk + int(std::lround(x))});
        }
        return r;
    }
    int birikmis = 0;
    for (const RaporKolon& k : kolonlar) {
        // Here too the ends come from the accumulated flex, so integer division leaves no holes
        // between columns.
        const int sol = yanBosluk + ic * birikmis / toplamFlex;
        birikmis += std::max(1, k.flex);
        const int sag = yanBosluk + ic * birikmis / toplamFlex;
        r.append({sol, sag});
    }
    return r;
}

QList<int> RaporTablo::kartKolonlari(const RaporSatir& satir, qsizetype kolonSayisi)
{
    QList<int> l;
    // Starts at 1 because the first cell is the card's heading. Cells without text are left out,
    // so a card shows no bare titles.
    for (qsizetype k = 1; k < kolonSayisi && k < satir.hucreler.size(); ++k)
        if (!satir.hucreler[k].metin.isEmpty()) l.append(int(k));
    return l;
}

namespace {

QList<int> anahtarlaSirala(const std::vector<Anahtar>& anahtarlar, bool artan)
{
    QList<int> sira(qsizetype(anahtarlar.size()));
    std::iota(sira.begin(), sira.end(), 0);
    // Equal keys keep the order the rows came in. Descending swaps the two sides instead of
    // reversing the list, so that holds in both directions.
    std::stable_sort(sira.begin(), sira.end(), [&](int a, int b) {
        return artan ? kucuk(anahtarlar[a], anahtarlar[b]) : kucuk(anahtarlar[b], anahtarlar[a]);
    });
    return sira;
}

}  // namespace

QList<int> RaporTablo::siraHesapla(const QList<RaporSatir>& satirlar, int kolon, bool artan)
{
    std::vector<Anahtar> anahtarlar;
    anahtarlar.reserve(satirlar.size());
    // A column outside the row gives a null cell, which sorts as an empty text.
    for (const RaporSatir& s : satirlar) anahtarlar.push_back(anahtari(kolon >= 0 && kolon < s.hucreler.size() ? &s.hucreler[kolon] : nullptr));
    return anahtarlaSirala(anahtarlar, artan);
}

QList<int> RaporTablo::siraHesapla(const RaporSatirKaynagi& kaynak, int kolon, bool artan)
{
    std::vector<Anahtar> anahtarlar;
    anahtarlar.reserve(size_t(kaynak.adet));
    // Only the sort values are asked for, so no row has to be made. On a large report this runs on
    // a worker, so siraDegeri must not touch widgets.
    for (qsizetype i = 0; i < kaynak.adet; ++i) anahtarlar.push_back(anahtari(kaynak.siraDegeri(i, kolon)));
    return anahtarlaSirala(anahtarlar, artan);
}

RaporSiraDegeri RaporTablo::siraDegeri(const RaporHucre& h)
{
    // The same key the table derives from a made cell, so a source that returns it sorts as its
    // finished rows would.
    const Anahtar a = anahtari(&h);
    if (a.metin) return a.yazi;
    return a.sayi;
}

// Finished rows win over a source when both are given; satir() in the model makes the same choice.
qsizetype RaporTablo::satirSayisi(const RaporTabloVerisi& veri)
{
    return veri.satirlar.isEmpty() ? veri.kaynak.adet : veri.satirlar.size();
}

void RaporTablo::goster(const QString& anahtar, RaporTabloVerisi veri)
{
    // Another key means another table and starts in the order given; the same key, as on a reload,
    // keeps the user's sorting. ilk_ covers a first call whose key equals the initial one.
    if (ilk_ || anahtar != anahtar_) {
        siraliKolon_.reset();
        artanSira_ = true;
        baslik_->update();
    }
    ilk_ = false;
    anahtar_ = anahtar;
    veri_ = std::move(veri);
    // Each column's least width from its widest text and the total row's.
    for (qsizetype i = 0; i < veri_.kolonlar.size(); ++i) {
        RaporKolon& k = veri_.kolonlar[i];
        // Numeric columns reserve room for an icon whether or not a cell has one.
        int enAz = k.enGenisMetin.isEmpty() ? 0 : metinGenisligi(font(), k.enGenisMetin, k.sayisal);
        // A name may be long beyond reason: it claims a fair width at most, the rest is cut and
        // shows whole under the pointer.
        if (!k.sayisal) enAz = std::min(enAz, 300);
        else if (veri_.toplam && i < veri_.toplam->hucreler.size() && !veri_.toplam->hucreler[i].metin.isEmpty())
            enAz = std::max(enAz, metinGenisligi(font(), veri_.toplam->hucreler[i].metin, !veri_.toplam->hucreler[i].ikon.isEmpty()));
        // Replaces whatever least width the caller had put in the column.
        k.enAz = enAz;
    }
    // A reload under the same key may bring fewer columns, and the sorted one may be gone.
    if (siraliKolon_ && *siraliKolon_ >= veri_.kolonlar.size()) siraliKolon_.reset();
    bosMetni_->setText(veri_.bosMetin);
    siralamayiUygula();
    gorunumuSec();
}

void RaporTablo::_sirala(int i)
{
    if (i < 0 || i >= veri_.kolonlar.size()) return;
    // The sorted column again turns the direction round. Another column starts with the largest
    // first if numeric and from the beginning of the alphabet if text.
    if (siraliKolon_ == i) {
        artanSira_ = !artanSira_;
    } else {
        siraliKolon_ = i;
        artanSira_ = !veri_.kolonlar[i].sayisal;
    }
    baslik_->update();
    siralamayiUygula();
}

QList<int> RaporTablo::duzSira() const
{
    QList<int> sira(satirSayisi(veri_));
    std::iota(sira.begin(), sira.end(), 0);
    return sira;
}

void RaporTablo::siralamayiUygula()
{
    // Taken before the branches, so that an order applied at once also overtakes a sort still
    // running on a worker.
    const int benim = ++nesil_;
    if (!siraliKolon_) {
        modeliKur(duzSira());
        return;
    }
    // Column and direction are copied, since the members may change while a worker is sorting.
    const int kolon = *siraliKolon_;
    const bool artan = artanSira_;
    std::function<QList<int>()> is;
    if (!veri_.satirlar.isEmpty() || !veri_.kaynak.siraDegeri) {
        // A source without sort keys is sorted by its made rows.
        QList<RaporSatir> satirlar = veri_.satirlar;
        // The rows are made here, on the calling thread, even when the sorting itself then goes to
        // a worker.
        if (satirlar.isEmpty()) {
            satirlar.reserve(veri_.kaynak.adet);
            for (qsizetype i = 0; i < veri_.kaynak.adet; ++i) satirlar.append(veri_.kaynak.satir(i));
        }
        is = [satirlar = std::move(satirlar), kolon, artan] { return siraHesapla(satirlar, kolon, artan); };
    } else {
        is = [kaynak = veri_.kaynak, kolon, artan] { return siraHesapla(kaynak, kolon, artan); };
    }
    if (satirSayisi(veri_) <= arkaPlanEsigi) {
        modeliKur(is());
        return;
    }
    // The rows on screen stay as they are until the new order is there.
    ++bekleyenSiralama_;
    arkadaSirala(this, std::move(is), [this, benim](QList<int> sira) {
        // Counted down for overtaken sorts too, so the number matches the workers still running.
        --bekleyenSiralama_;
        // Another request since then has its own order on the way or already shown; this one may
        // not even fit the present rows.
        if (benim == nesil_) modeliKur(std::move(sira));
    });
}

void RaporTablo::modeliKur(QList<int> sira)
{
    // Read before the model is reset, as the reset can move the list; the position is put back
    // afterwards.
    const int kaydirma = liste_->verticalScrollBar()->value();
    model_->kur(veri_, std::move(sira));
    liste_->verticalScrollBar()->setValue(kaydirma);
    Q_EMIT siraDegisti();
}

QList<RaporSatir> RaporTablo::_liste() const
{
    // Copies of the rows in the order shown. Only sira() is walked, so the total row is not among
    // them.
    QList<RaporSatir> l;
    l.reserve(model_->sira().size());
    for (qsizetype r = 0; r < model_->sira().size(); ++r)
        if (const RaporSatir* s = model_->satir(int(r))) l.append(*s);
    return l;
}

QRect RaporTablo::baslikHucresi(int i) const { return baslik_->hucre(i); }

void RaporTablo::gorunumuSec()
{
    if (satirSayisi(veri_) == 0) {
        // The card mode is left as it was; goster() comes here again once there are rows.
        yigin_->setCurrentWidget(bos_);
        return;
    }
    yigin_->setCurrentWidget(tabloSayfasi_);
    const bool kart = width() < kartEsigi;
    baslik_->setVisible(!kart);
    // This runs on every resize, and what follows resets the model, so it stops when the mode and
    // the list's layout already agree.
    if (kart == kartModu_ && liste_->layoutMode() == (kart ? QListView::Batched : QListView::SinglePass)) return;
    kartModu_ = kart;
    // Cards differ in height, so each has to be measured; laying them out in batches of 150 keeps
    // the window responding on a long report.
    liste_->setUniformItemSizes(!kart);
    liste_->setLayoutMode(kart ? QListView::Batched : QListView::SinglePass);
    liste_->setBatchSize(150);
    liste_->setSpacing(0);
    // The same data and order again: the reset makes the list drop the row heights of the other
    // mode.
    model_->kur(model_->veri(), model_->sira());
}

void RaporTablo::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    gorunumuSec();
}

void RaporTablo::dokun(const QModelIndex& i)
{
    bool toplam = false;
    const RaporSatir* s = model_->satir(i.row(), &toplam);
    // Clicks and keys both end here, so this is the one place that decides which rows react.
    if (!s || toplam || !s->onTap) return;
    // The action may show new rows, which replaces the one it belongs to.
    const std::function<void()> f = s->onTap;
    f();
}

bool RaporTablo::eventFilter(QObject* o, QEvent* e)
{
    if (o == liste_->viewport()) {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
            // A press outside the rows gives row -1, which marks nothing.
            delegate_->basili = liste_->indexAt(static_cast<QMouseEvent*>(e)->position().toPoint()).row();
            liste_->viewport()->update();
            break;
        case QEvent::MouseButtonRelease:
        case QEvent::Leave:
            if (delegate_->basili >= 0) {
                delegate_->basili = -1;
                liste_->viewport()->update();
            }
            break;
        case QEvent::Resize:
            // The header takes its widths from the viewport, which can change without the header
            // being resized, for instance when the scroll bar appears.
            baslik_->update();
            break;
        default: break;
        }
    } else if (o == liste_ && e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->key() == Qt::Key_Space) {
            dokun(liste_->currentIndex());
            // The key is used up here, so the list does not act on it as well.
            return true;
        }
    } else if (o == liste_ && e->type() == QEvent::FocusIn) {
        // With no current row the keys would have nothing to act on, so the first focus picks the
        // first row. A row chosen earlier is kept.
        if (!liste_->currentIndex().isValid() && model_->rowCount() > 0) liste_->setCurrentIndex(model_->index(0));
    }
    // The mouse events above are only observed and go on to the list, whose clicked signal depends
    // on them.
    return QWidget::eventFilter(o, e);
}
