/*
 * Lays out, measures and paints list rows as cards from the model's roles. One geometry routine,
 * yerlesimHesapla, serves measuring, painting, hit tests, tooltips and the panel's place, so what
 * is drawn and what is clicked agree. The outer margins of the first and last row are added in
 * sizeHint and taken off again in the layout; both sides must change together. Fonts, card faces
 * and tinted icons live in a cache made on first use by the const methods. A new look drops only
 * the fonts, since the pictures' keys carry the values they depend on.
 */
#include "library/widgets/liste.kart.delegate.h"

#include <QAbstractItemView>
#include <QFontMetricsF>
#include <QHash>
#include <QHelpEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>
#include <QToolTip>

#include "library/theme/corporate.theme.h"
#include "library/theme/tema.cizim.h"
#include "library/theme/tema.metin.h"
#include "library/widgets/widget.ikonlari.h"
#include "library/kit/ipucu.h"

#include <cmath>
#include <optional>

namespace {

// No answer from the model and an empty list differ: without an answer the row gets the chevron,
// with an empty list it gets nothing on the right and the text runs to the card's inner edge.
std::optional<QList<ListeKartSagOge>> sagOgeleri(const QModelIndex& index)
{
    const QVariant v = index.data(ListeKartRol::SagOgeler);
    if (!v.isValid())
        return std::nullopt;
    return v.value<QList<ListeKartSagOge>>();
}

// An empty string passes through here; yerlesimHesapla then treats it like a missing subtitle.
std::optional<QString> altYaziOku(const QModelIndex& index)
{
    const QVariant v = index.data(ListeKartRol::AltYazi);
    if (!v.isValid() || v.isNull())
        return std::nullopt;
    return v.toString();
}

constexpr int kRozetRolu = ListeKartRol::Rozet;
constexpr int kRozetRengiRolu = ListeKartRol::RozetRengi;
constexpr int kSolukRolu = ListeKartRol::Soluk;
constexpr int kAyiriciRolu = ListeKartRol::Ayirici;

bool ayiriciMi(const QModelIndex& index) { return index.data(kAyiriciRolu).toBool(); }

QFont pikselli(const QFont& taban, int piksel, std::optional<QFont::Weight> agirlik = std::nullopt)
{
    QFont f = taban;
    f.setPixelSize(piksel);
    if (agirlik) f.setWeight(*agirlik);
    return f;
}

// setPixelSize takes whole pixels only, while a point size keeps the fraction: 12.5 pixels become
// 9.375 points.
QFont altYaziFontuYap(const QFont& taban, qreal piksel)
{
    QFont f = taban;
    f.setPointSizeF(piksel * 0.75);  // logical pixels at 96 dpi
    return f;
}

// Negative whole numbers pass too: -3.0 is whole, 1.25 is not.
bool tamPiksel(qreal v) { return v == std::floor(v); }

}  // namespace

// All fonts and metrics derived from one base font and one look. The base font is kept so that
// yazilar() can tell when the set no longer fits the widget.
struct ListeKartDelegate::Yazilar {
    Yazilar(const QFont& t, const ListeKartGorunum& g)
        : taban(t), baslik(pikselli(t, g.baslikPx, QFont::DemiBold)), altYazi(altYaziFontuYap(t, g.altYaziPx)),
          deger(Tema::yazi(t, 14, QFont::Bold)), durum(Tema::yazi(t, 11)), rozet(pikselli(t, 11, QFont::DemiBold)),
          ayirici(pikselli(t, 12, QFont::DemiBold)), etiket(pikselli(t, 12)), etiketKalin(pikselli(t, 12, QFont::DemiBold)),
          baslikM(baslik), altYaziM(altYazi), degerM(deger), durumM(durum), rozetM(rozet), ayiriciM(ayirici), etiketM(etiket)
    {
    }
    QFont taban;
    QFont baslik, altYazi, deger, durum, rozet, ayirici, etiket, etiketKalin;
    // Must stay declared after the fonts: members are built in declaration order, and each metric
    // is made from a font above it.
    QFontMetricsF baslikM, altYaziM, degerM, durumM, rozetM, ayiriciM, etiketM;
};

struct ListeKartDelegate::Onbellek {
    // A card face: its size, the head's height (the hover shade stops there), the look.
    struct KartYuzuAnahtari {
        // Whole numbers lose nothing here, because kartYuzuCiz builds a key only for cards with
        // whole-pixel sizes and a whole pixel ratio. Whatever changes the drawn face has to be in
        // this key, or a card would get another one's picture.
        int genislik, yukseklik, bas;
        QRgb zemin, kenarRengi;
        int kenar4;  // the outline's width in quarter pixels
        int golge;
        int radius100;
        int dpr;
        bool operator==(const KartYuzuAnahtari&) const = default;
        friend size_t qHash(const KartYuzuAnahtari& a, size_t tohum = 0)
        {
            return qHashMulti(tohum, a.genislik, a.yukseklik, a.bas, a.zemin, a.kenarRengi, a.kenar4, a.golge, a.radius100, a.dpr);
        }
    };
    struct BoyaliIkonAnahtari {
        qint64 ikon;
        // Width and height packed in one number, 20 by 20 giving 20020; distinct as long as the
        // height stays below 1000.
        int boyut;
        QRgb renk;
        qreal dpr;
        bool operator==(const BoyaliIkonAnahtari&) const = default;
        friend size_t qHash(const BoyaliIkonAnahtari& a, size_t tohum = 0) { return qHashMulti(tohum, a.ikon, a.boyut, a.renk, a.dpr); }
    };
    std::optional<Yazilar> yazilar;
    QHash<KartYuzuAnahtari, QPixmap> yuzler;
    QHash<BoyaliIkonAnahtari, QPixmap> ikonlar;
};

ListeKartDelegate::ListeKartDelegate(QObject* parent, ListeKartGorunum gorunum)
    : QStyledItemDelegate(parent), g_(gorunum)
{
}

// Defined here, where Onbellek is complete: the header only declares it, and the unique_ptr needs
// the full type to delete it.
ListeKartDelegate::~ListeKartDelegate() = default;

void ListeKartDelegate::setGorunum(const ListeKartGorunum& g)
{
    g_ = g;
    if (onbellek_) onbellek_->yazilar.reset();  // the title and subtitle sizes are the look's
}

ListeKartDelegate::Onbellek& ListeKartDelegate::onbellek() const
{
    if (!onbellek_) onbellek_ = std::make_unique<Onbellek>();
    return *onbellek_;
}

// Without a widget the default font is the base. The reference holds until a call with another
// font or a new look replaces the set in place, so it must not be kept beyond the current paint or
// measurement.
const ListeKartDelegate::Yazilar& ListeKartDelegate::yazilar(const QWidget* w) const
{
    Onbellek& o = onbellek();
    const QFont taban = w ? w->font() : QFont();
    if (!o.yazilar || !(o.yazilar->taban == taban)) o.yazilar.emplace(taban, g_);
    return *o.yazilar;
}

bool ListeKartDelegate::ilkSatir(const QModelIndex& index) { return index.row() == 0; }

// A single row is both first and last and gets both outer margins. The model check covers an
// invalid index, which has none.
bool ListeKartDelegate::sonSatir(const QModelIndex& index)
{
    return index.model() && index.row() == index.model()->rowCount(index.parent()) - 1;
}

// Three forms, tried in this order: an icon is a square, larger when it carries an action; two
// lines of text take the wider line plus 2; a lone text becomes a pill with 16 added to its width
// and 4 to its height, so a text 40 wide gives 56. The paint code picks the form by the same order
// of tests. Without genislikle the text forms report width 0 and only their height counts.
QSizeF ListeKartDelegate::sagOgeBoyutu(const ListeKartSagOge& oge, const Yazilar& y, bool genislikle) const
{
    if (!oge.ikon.isNull()) {
        const qreal kutu = oge.eylem.isEmpty() ? g_.sagIkonBoyutu : g_.sagButonKutusu;
        return {kutu, kutu};
    }
    if (!oge.altMetin.isEmpty())
        return {genislikle ? std::max(y.degerM.horizontalAdvance(oge.metin), y.durumM.horizontalAdvance(oge.altMetin)) + 2 : 0,
                y.degerM.height() + 2 + y.durumM.height()};
    return {genislikle ? y.etiketM.horizontalAdvance(oge.metin) + 16 : 0, y.etiketM.height() + 4};
}

QStringList ListeKartDelegate::altYaziSatirlari(const QString& metin, const QFont& font, qreal genislik) const
{
    return Tema::satirlaraBol(metin, font, genislik, {.enFazla = g_.altYaziSatir});
}

// The callback is asked at the card's width, not the row's: a row of 400 with side margins of 12
// asks at 376. Negative answers count as closed. sizeHint adds this height and yerlesim takes it
// off again, so the callback has to answer the same for the same row and width until the row is
// measured again.
int ListeKartDelegate::panelYuksekligi(const QModelIndex& index, int satirGenisligi) const
{
    if (!panelYuksekligi_) return 0;
    return std::max(0, panelYuksekligi_(index, satirGenisligi - 2 * g_.disYatay));
}

ListeKartDelegate::Yerlesim ListeKartDelegate::yerlesim(const QRect& satir, const QModelIndex& index,
                                                        const QWidget* widget) const
{
    // An open row lays its head out as the closed card, in the row's top part.
    QRect bas = satir;
    // A row 260 high with a panel of 180 leaves 80 for the head. The bottom margins come out of
    // those 80, so the panel, starting at the head's lower edge, ends above them.
    bas.setHeight(satir.height() - panelYuksekligi(index, satir.width()));
    return yerlesimHesapla(bas, index, widget, false);
}

QRect ListeKartDelegate::panelAlani(const QRect& satir, const QModelIndex& index, const QWidget* widget) const
{
    const int h = panelYuksekligi(index, satir.width());
    if (h <= 0) return {};
    const QRectF kart = yerlesim(satir, index, widget).kart;
    return QRect(qRound(kart.left()), qRound(kart.bottom()), qRound(kart.width()), h);
}

// A closed row has no panel area, so its widget gets the whole row.
void ListeKartDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                             const QModelIndex& index) const
{
    const QRect r = panelAlani(option.rect, index, option.widget);
    editor->setGeometry(r.isValid() ? r : option.rect);
}

// Has to agree with the lines altYaziSatirlari cuts, or the row would be measured at another
// height than its text takes. With a limit of two, a text 300 wide in 200 counts as two lines, and
// so does one of 900, as the rest is cut. A line break or a higher limit needs the real layout.
int ListeKartDelegate::altYaziSatirSayisi(const QString& metin, const Yazilar& y, qreal genislik) const
{
    // Up to two lines a text without breaks takes one line exactly when it fits; measuring
    // its width is far cheaper than laying it out, and every row is measured on a reload.
    if (g_.altYaziSatir <= 2 && !metin.contains(u'\n')) {
        if (g_.altYaziSatir <= 1 || y.altYaziM.horizontalAdvance(metin) <= genislik) return 1;
        return 2;
    }
    return int(altYaziSatirlari(metin, y.altYazi, genislik).size());
}

// The avatar is set at the left, the right elements inwards from the right edge, and the text gets
// what remains; each is centred on the card's inner height. With olcum only the heights may be
// used: element widths can be 0, and the subtitle's lines are empty strings.
ListeKartDelegate::Yerlesim ListeKartDelegate::yerlesimHesapla(const QRect& satir, const QModelIndex& index,
                                                               const QWidget* widget, bool olcum) const
{
    Yerlesim y;
    QRectF r(satir);
    if (ilkSatir(index))
        r.setTop(r.top() + g_.listeUstBosluk);
    if (sonSatir(index))
        r.setBottom(r.bottom() - g_.listeAltBosluk);
    y.kart = r.adjusted(g_.disYatay, g_.disDikey, -g_.disYatay, -g_.disDikey);
    const QRectF ic = y.kart.adjusted(g_.icYatay, g_.icDikey, -g_.icYatay, -g_.icDikey);

    y.avatar = QRectF(ic.left(), ic.center().y() - g_.avatarCap / 2.0, g_.avatarCap, g_.avatarCap);

    const Yazilar& yz = yazilar(widget);
    const auto alt = altYaziOku(index);
    const bool altVar = alt && !alt->isEmpty();
    // For the heights alone the right elements' widths matter only to the subtitle's lines.
    const bool genislikle = !olcum || altVar;

    // Right elements from the right edge inwards.
    qreal sag = ic.right();
    const auto ogeler = sagOgeleri(index);
    QList<QSizeF> boyutlar;
    // One place for the chevron, which paint reads as the first element.
    if (!ogeler)
        boyutlar.append(QSizeF(g_.sagIkonBoyutu, g_.sagIkonBoyutu));
    else
        for (const auto& o : *ogeler)
            boyutlar.append(sagOgeBoyutu(o, yz, genislikle));
    QList<QRectF> sagRect;
    // Walks from the last element to the first but prepends, so the rectangles keep the model's
    // order; paint, eylemAt and helpEvent match them by position. With widths 24 and 50 and a
    // right edge at 380, the second takes 330 to 380 and, after the gap of 4, the first 302 to
    // 326.
    for (int i = int(boyutlar.size()) - 1; i >= 0; --i) {
        const QSizeF b = boyutlar[i];
        sagRect.prepend(QRectF(sag - b.width(), ic.center().y() - b.height() / 2, b.width(), b.height()));
        sag -= b.width() + (i > 0 ? 4 : 0);
    }
    y.sagOgeler = sagRect;

    const qreal metinSol = y.avatar.right() + g_.metinAraligi;
    const qreal metinSag = boyutlar.isEmpty() ? ic.right() : sag - g_.metinAraligi;
    // In a very narrow row the space between avatar and right elements can go negative; a floor of
    // 10 keeps the width usable for wrapping and eliding, though the text may then run under the
    // elements.
    const qreal genislik = qMax<qreal>(10, metinSag - metinSol);

    const QFontMetricsF& bfm = yz.baslikM;
    qreal yukseklik = bfm.height();
    if (altVar) {
        // Only the number of lines is read when measuring, so blanks stand in for them.
        if (olcum) y.altYaziSatirlari = QStringList(altYaziSatirSayisi(*alt, yz, genislik), QString());
        else y.altYaziSatirlari = altYaziSatirlari(*alt, yz.altYazi, genislik);
        yukseklik += g_.altYaziAraligi + y.altYaziSatirlari.size() * yz.altYaziM.lineSpacing();
    }
    // Title, gap and subtitle are centred as one block. With a title of 20, a gap of 2 and two
    // lines of 16 the block is 54 high; around a centre of 40 it starts at 13, and the subtitle
    // runs from 35 to 67.
    const qreal ust = ic.center().y() - yukseklik / 2;
    y.baslik = QRectF(metinSol, ust, genislik, bfm.height());
    if (!y.altYaziSatirlari.isEmpty())
        y.altYazi = QRectF(metinSol, y.baslik.bottom() + g_.altYaziAraligi, genislik,
                           yukseklik - bfm.height() - g_.altYaziAraligi);
    return y;
}

QSize ListeKartDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
    // The width decides how the subtitle wraps, so the viewport's is used where there is a view;
    // otherwise at least 300, as the option may come without a rectangle.
    const int genislik = view ? view->viewport()->width() : qMax(option.rect.width(), 300);
    if (ayiriciMi(index)) {
        // Of the 20 extra, paint uses 8 above and 4 below the title.
        int h = qCeil(yazilar(option.widget).ayiriciM.height()) + 20;
        if (ilkSatir(index)) h += g_.listeUstBosluk;
        if (sonSatir(index)) h += g_.listeAltBosluk;
        return QSize(genislik, h);
    }
    // Lay the row out at a generous height, then measure its text.
    const Yerlesim y = yerlesimHesapla(QRect(0, 0, genislik, 400), index, option.widget, true);
    const qreal metin = y.altYazi.isEmpty() ? y.baslik.height() : y.altYazi.bottom() - y.baslik.top();
    const qreal icerik = qMax<qreal>(g_.avatarCap, metin);
    // The taller of avatar and text plus padding, but not below the look's minimum: an avatar of
    // 40, text of 54 and padding of 10 give 74, which stands against a minimum of 72.
    qreal satir = qMax<qreal>(y.altYazi.isEmpty() ? g_.tekSatirMin : g_.ikiSatirMin, icerik + 2 * g_.icDikey);
    for (const QRectF& s : y.sagOgeler)
        satir = qMax(satir, s.height() + 2 * g_.icDikey);
    int h = qCeil(satir) + 2 * g_.disDikey;
    if (ilkSatir(index))
        h += g_.listeUstBosluk;
    if (sonSatir(index))
        h += g_.listeAltBosluk;
    // Added last, so the head of an open card keeps exactly its closed height.
    return QSize(genislik, h + panelYuksekligi(index, genislik));
}

void ListeKartDelegate::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (ayiriciMi(index)) {
        // A section row: its title in the secondary text colour, no card.
        p->save();
        p->setRenderHint(QPainter::TextAntialiasing);
        QRectF r(option.rect);
        if (ilkSatir(index)) r.setTop(r.top() + g_.listeUstBosluk);
        if (sonSatir(index)) r.setBottom(r.bottom() - g_.listeAltBosluk);
        r.adjust(g_.disYatay + 4, 8, -g_.disYatay, -4);
        const Yazilar& yz = yazilar(option.widget);
        p->setFont(yz.ayirici);
        p->setPen(g_.altYaziRenk);
        p->drawText(r, Qt::AlignLeft | Qt::AlignBottom,
                    yz.ayiriciM.elidedText(index.data(ListeKartRol::Baslik).toString(), Qt::ElideRight, r.width()));
        p->restore();
        return;
    }
    const Yerlesim y = yerlesim(option.rect, index, option.widget);
    const Yazilar& yz = yazilar(option.widget);
    // Selection is taken from the model's role; the view's own State_Selected is not looked at.
    const bool secili = index.data(ListeKartRol::Secili).toBool();
    const QColor koyu = CorporateTheme::primary;
    const qreal dpr = option.widget ? option.widget->devicePixelRatioF() : 1.0;

    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    p->setRenderHint(QPainter::TextAntialiasing);
    // A passive record: the whole card faded.
    if (index.data(kSolukRolu).toBool()) p->setOpacity(0.6);

    // The card.
    // An open card goes round its panel, outlined in the dark colour.
    const qreal panel = panelYuksekligi(index, option.rect.width());
    // An open card shares the selected card's dark, thicker outline but keeps the plain fill
    // unless it is selected too.
    const bool vurgulu = secili || panel > 0;
    const qreal kenar = vurgulu ? 1.5 : 1.0;
    const bool uzerinde = option.state & QStyle::State_MouseOver;
    // The row's flag is not enough: the widget itself must hold the keyboard focus.
    const bool odakta = (option.state & QStyle::State_HasFocus) && option.widget && option.widget->hasFocus();
    // The outline's rectangle grows by the panel while the head's stays, which ends the shade at
    // the head. Focus outweighs hover.
    kartYuzuCiz(p, y.kart.adjusted(0, 0, 0, panel), y.kart, secili ? Tema::alfa(koyu, 0.04) : CorporateTheme::card,
                odakta ? 14 : uzerinde ? 8 : 0, vurgulu ? koyu : CorporateTheme::border, kenar);

    // The avatar, in the row's own colour when it carries a meaning (goods in or out).
    const QColor ikonRengi = index.data(ListeKartRol::IkonRengi).value<QColor>();
    const QColor avatarRengi = ikonRengi.isValid() ? ikonRengi : koyu;
    p->setPen(Qt::NoPen);
    p->setBrush(Tema::alfa(avatarRengi, 0.12));
    p->drawEllipse(y.avatar);
    const QIcon ikon = index.data(ListeKartRol::Ikon).value<QIcon>();
    if (!ikon.isNull()) {
        const QSize boyut(g_.ikonBoyutu, g_.ikonBoyutu);
        const QPixmap pm = boyali(ikon, boyut, avatarRengi, dpr);
        const QPointF sol = y.avatar.center() - QPointF(boyut.width() / 2.0, boyut.height() / 2.0);
        p->drawPixmap(sol, pm);
    }

    // Title and subtitle.
    const QFont& bf = yz.baslik;
    p->setFont(bf);
    p->setPen(g_.baslikRenk);
    // The title has a single line of room, so line breaks become spaces.
    const QString baslik = index.data(ListeKartRol::Baslik).toString().replace(u'\n', u' ');
    const QString rozet = index.data(kRozetRolu).toString();
    if (rozet.isEmpty()) {
        p->drawText(y.baslik, Qt::AlignLeft | Qt::AlignVCenter, yz.baslikM.elidedText(baslik, Qt::ElideRight, y.baslik.width()));
    } else {
        // The badge follows the title; a long title gives way to it.
        const QFont& rf = yz.rozet;
        const QFontMetricsF& rfm = yz.rozetM;
        // The badge takes at most half the title's room. With 200 of room, a badge text of 36
        // makes a badge of 50; a title of 180 is then held to 144, and the badge runs from 150 to
        // 200. A short title keeps its width and the badge moves up to it. The extra pixel below
        // keeps a title that just fits from being elided through rounding.
        const qreal rozetGenislik = std::min(rfm.horizontalAdvance(rozet) + 14, y.baslik.width() / 2);
        const QFontMetricsF& bfm = yz.baslikM;
        const qreal baslikGenislik = std::min(bfm.horizontalAdvance(baslik), y.baslik.width() - rozetGenislik - 6);
        p->drawText(QRectF(y.baslik.left(), y.baslik.top(), baslikGenislik + 1, y.baslik.height()), Qt::AlignLeft | Qt::AlignVCenter,
                    bfm.elidedText(baslik, Qt::ElideRight, baslikGenislik + 1));
        const qreal h = rfm.height() + 4;
        const QRectF rr(y.baslik.left() + baslikGenislik + 6, y.baslik.center().y() - h / 2, rozetGenislik, h);
        const QColor rRenk = index.data(kRozetRengiRolu).value<QColor>().isValid() ? index.data(kRozetRengiRolu).value<QColor>() : koyu;
        QPainterPath yolR;
        yolR.addRoundedRect(rr, h / 2, h / 2);
        p->fillPath(yolR, Tema::alfa(rRenk, 0.12));
        p->setFont(rf);
        p->setPen(rRenk);
        p->drawText(rr, Qt::AlignCenter, rfm.elidedText(rozet, Qt::ElideRight, rr.width() - 8));
        p->setFont(bf);
    }
    if (!y.altYaziSatirlari.isEmpty()) {
        p->setFont(yz.altYazi);
        p->setPen(g_.altYaziRenk);
        // The same step the layout used for the subtitle's height, so the lines fill its rectangle
        // exactly.
        const qreal satirY = yz.altYaziM.lineSpacing();
        for (int i = 0; i < y.altYaziSatirlari.size(); ++i)
            p->drawText(QRectF(y.altYazi.left(), y.altYazi.top() + i * satirY, y.altYazi.width(), satirY),
                        Qt::AlignLeft | Qt::AlignVCenter, y.altYaziSatirlari[i]);
    }

    // Right elements.
    const auto ogeler = sagOgeleri(index);
    if (!ogeler) {
        const QRectF r = y.sagOgeler.value(0);
        p->drawPixmap(r.topLeft(), WidgetIkonlari::sagOk(g_.okRenk).pixmap(r.size().toSize(), dpr));
    } else {
        // The elements are read from the model anew, apart from the layout's reading, so both
        // lengths bound the loop.
        for (int i = 0; i < ogeler->size() && i < y.sagOgeler.size(); ++i) {
            const ListeKartSagOge& o = ogeler->at(i);
            const QRectF r = y.sagOgeler[i];
            if (!o.ikon.isNull()) {
                const QSize boyut(g_.sagIkonBoyutu, g_.sagIkonBoyutu);
                // An icon without a colour of its own setting is drawn in its original colours. It
                // keeps the icon size and is centred, also in the larger box of a button.
                const QPixmap pm = o.renk.isValid() ? boyali(o.ikon, boyut, o.renk, dpr) : o.ikon.pixmap(boyut, dpr);
                p->drawPixmap(r.center() - QPointF(boyut.width() / 2.0, boyut.height() / 2.0), pm);
            } else if (!o.altMetin.isEmpty()) {
                p->setPen(o.renk.isValid() ? o.renk : koyu);
                p->setFont(yz.deger);
                p->drawText(r, Qt::AlignRight | Qt::AlignTop, o.metin);
                p->setFont(yz.durum);
                // Without a second colour the lower line stays in the upper one's.
                if (o.altRenk.isValid()) p->setPen(o.altRenk);
                p->drawText(r, Qt::AlignRight | Qt::AlignBottom, o.altMetin);
            } else {
                const QColor renk = o.renk.isValid() ? o.renk : koyu;
                QPainterPath rozet;
                rozet.addRoundedRect(r, r.height() / 2, r.height() / 2);
                p->fillPath(rozet, Tema::alfa(renk, 0.12));
                p->setFont(yz.etiketKalin);
                p->setPen(renk);
                p->drawText(r, Qt::AlignCenter, o.metin);
            }
        }
    }
    p->restore();
}

// Draws the face directly or from a kept picture. Both ways run the same lambda, so a card looks
// alike whichever is taken.
void ListeKartDelegate::kartYuzuCiz(QPainter* p, const QRectF& kart, const QRectF& bas, const QColor& zemin, int golge,
                                    const QColor& kenarRengi, qreal kenar) const
{
    const auto ciz = [&](QPainter* q, const QRectF& k, const QRectF& b) {
        QPainterPath yol;
        // A pen is centred on its path, so the path is moved in by half the outline, 0.75 for one
        // of 1.5. Otherwise the outer half would fall outside the card and be cut off at the
        // picture's edge.
        yol.addRoundedRect(k.adjusted(kenar / 2, kenar / 2, -kenar / 2, -kenar / 2), g_.radius, g_.radius);
        q->fillPath(yol, zemin);
        if (golge > 0) {
            q->save();
            q->setClipRect(b);  // an open card shades its head only
            q->fillPath(yol, QColor(0, 0, 0, golge));
            q->restore();
        }
        q->setPen(QPen(kenarRengi, kenar));
        q->drawPath(yol);
    };
    // A picture gives the same pixels only where it lands on whole pixels, unscaled, and not
    // faded (a faded card's outline fades over its fill); an open card's panel height is its own.
    const QTransform& t = p->transform();
    const qreal dpr = p->device() ? p->device()->devicePixelRatioF() : 1.0;
    // Equal head and card rectangles mean a closed card; open ones are drawn directly each time,
    // as are cards at a fractional ratio such as 1.25.
    const bool resimle = p->opacity() == 1.0 && t.type() <= QTransform::TxTranslate && tamPiksel(t.dx()) && tamPiksel(t.dy())
                         && tamPiksel(dpr) && tamPiksel(kart.left()) && tamPiksel(kart.top()) && tamPiksel(kart.width())
                         && tamPiksel(kart.height()) && bas == kart && !kart.isEmpty();
    if (!resimle) {
        ciz(p, kart, bas);
        return;
    }
    auto& yuzler = onbellek().yuzler;
    const Onbellek::KartYuzuAnahtari a{int(kart.width()), int(kart.height()), int(bas.height()), zemin.rgba(), kenarRengi.rgba(),
                        int(std::lround(kenar * 4)), golge, int(std::lround(g_.radius * 100)), int(dpr)};
    auto it = yuzler.constFind(a);
    if (it == yuzler.cend()) {
        // Emptied whole rather than by age; faces still in use are drawn again at their next
        // paint.
        if (yuzler.size() >= 16) yuzler.clear();  // sizes change with the window only
        // The picture is made in device pixels, 600 by 160 for a card of 300 by 80 at ratio 2;
        // with the ratio set on it, the drawing below goes on in logical units.
        QPixmap px((kart.size() * dpr).toSize());
        px.setDevicePixelRatio(dpr);
        // A new pixmap's content is undefined, and the corners outside the rounding must let the
        // list's background through.
        px.fill(Qt::transparent);
        QPainter q(&px);
        // A new painter doesn't take over the caller's hints; without antialiasing the rounded
        // outline would come out jagged.
        q.setRenderHints(p->renderHints());
        const QRectF yerel(QPointF(0, 0), kart.size());
        ciz(&q, yerel, yerel);
        // Painting has to end before the pixmap is copied into the cache.
        q.end();
        it = yuzler.insert(a, px);
    }
    p->drawPixmap(kart.topLeft(), *it);
}

// The key rests on the icon's cacheKey, so a model should hand out the same icon or copies of it:
// one built anew for each call has a new key and is tinted again every time. The limit of 64 keeps
// such entries from piling up.
QPixmap ListeKartDelegate::boyali(const QIcon& ikon, const QSize& boyut, const QColor& renk, qreal dpr) const
{
    auto& ikonlar = onbellek().ikonlar;
    const Onbellek::BoyaliIkonAnahtari a{ikon.cacheKey(), boyut.width() * 1000 + boyut.height(), renk.rgba(), dpr};
    auto it = ikonlar.constFind(a);
    if (it != ikonlar.cend()) return *it;
    if (ikonlar.size() >= 64) ikonlar.clear();
    return *ikonlar.insert(a, WidgetIkonlari::boya(ikon, boyut, renk, dpr));
}

// The position must be in the same coordinates as the row's rectangle. Elements without an action
// and the gaps between them answer empty, as does a row with the chevron.
QString ListeKartDelegate::eylemAt(const QRect& satir, const QModelIndex& index, const QWidget* widget,
                                   const QPoint& pos) const
{
    const auto ogeler = sagOgeleri(index);
    if (!ogeler)
        return {};
    const Yerlesim y = yerlesim(satir, index, widget);
    for (int i = 0; i < ogeler->size() && i < y.sagOgeler.size(); ++i)
        if (!ogeler->at(i).eylem.isEmpty() && y.sagOgeler[i].contains(pos))
            return ogeler->at(i).eylem;
    return {};
}

bool ListeKartDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                                  const QModelIndex& index)
{
    if (event->type() == QEvent::ToolTip) {
        const auto ogeler = sagOgeleri(index);
        if (ogeler) {
            const Yerlesim y = yerlesim(option.rect, index, view);
            for (int i = 0; i < ogeler->size() && i < y.sagOgeler.size(); ++i) {
                if (y.sagOgeler[i].contains(event->pos()) && !ogeler->at(i).ipucu.isEmpty()) {
                    QToolTip::showText(event->globalPos(), Kit::duzIpucu(ogeler->at(i).ipucu), view);
                    return true;
                }
            }
        }
        // No element with a tip under the pointer: an old tip is taken down. Returning true keeps
        // the base class from being asked, so a tooltip the model gives for the whole row is not
        // shown.
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}
