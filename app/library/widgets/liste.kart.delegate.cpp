#include "library/widgets/liste.kart.delegate.h"

#include <QAbstractItemView>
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

namespace {

std::optional<QList<ListeKartSagOge>> sagOgeleri(const QModelIndex& index)
{
    const QVariant v = index.data(ListeKartRol::SagOgeler);
    if (!v.isValid())
        return std::nullopt;
    return v.value<QList<ListeKartSagOge>>();
}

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

QFont rozetFontu(const QWidget* w)
{
    QFont f = w ? w->font() : QFont();
    f.setPixelSize(11);
    f.setWeight(QFont::DemiBold);
    return f;
}

QFont ayiriciFontu(const QWidget* w)
{
    QFont f = w ? w->font() : QFont();
    f.setPixelSize(12);
    f.setWeight(QFont::DemiBold);
    return f;
}

}  // namespace

ListeKartDelegate::ListeKartDelegate(QObject* parent, ListeKartGorunum gorunum)
    : QStyledItemDelegate(parent), g_(gorunum)
{
}

bool ListeKartDelegate::ilkSatir(const QModelIndex& index) { return index.row() == 0; }

bool ListeKartDelegate::sonSatir(const QModelIndex& index)
{
    return index.model() && index.row() == index.model()->rowCount(index.parent()) - 1;
}

QFont ListeKartDelegate::baslikFontu(const QWidget* w) const
{
    QFont f = w ? w->font() : QFont();
    f.setPixelSize(g_.baslikPx);
    f.setWeight(QFont::DemiBold);
    return f;
}

QFont ListeKartDelegate::altYaziFontu(const QWidget* w) const
{
    QFont f = w ? w->font() : QFont();
    f.setPointSizeF(g_.altYaziPx * 0.75);  // logical pixels at 96 dpi
    return f;
}

QSizeF ListeKartDelegate::sagOgeBoyutu(const ListeKartSagOge& oge, const QWidget* w) const
{
    if (!oge.ikon.isNull()) {
        const qreal kutu = oge.eylem.isEmpty() ? g_.sagIkonBoyutu : g_.sagButonKutusu;
        return {kutu, kutu};
    }
    if (!oge.altMetin.isEmpty()) {
        const QFontMetricsF ust(degerFontu(w)), alt(durumFontu(w));
        return {std::max(ust.horizontalAdvance(oge.metin), alt.horizontalAdvance(oge.altMetin)) + 2,
                ust.height() + 2 + alt.height()};
    }
    QFont f = w ? w->font() : QFont();
    f.setPixelSize(12);
    const QFontMetricsF fm(f);
    return {fm.horizontalAdvance(oge.metin) + 16, fm.height() + 4};
}

QFont ListeKartDelegate::degerFontu(const QWidget* w)
{
    return Tema::yazi(w ? w->font() : QFont(), 14, QFont::Bold);
}

QFont ListeKartDelegate::durumFontu(const QWidget* w)
{
    return Tema::yazi(w ? w->font() : QFont(), 11);
}

QStringList ListeKartDelegate::altYaziSatirlari(const QString& metin, const QFont& font, qreal genislik) const
{
    return Tema::satirlaraBol(metin, font, genislik, {.enFazla = g_.altYaziSatir});
}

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

void ListeKartDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                             const QModelIndex& index) const
{
    const QRect r = panelAlani(option.rect, index, option.widget);
    editor->setGeometry(r.isValid() ? r : option.rect);
}

int ListeKartDelegate::altYaziSatirSayisi(const QString& metin, const QFont& font, qreal genislik) const
{
    // Up to two lines a text without breaks takes one line exactly when it fits; measuring
    // its width is far cheaper than laying it out, and every row is measured on a reload.
    if (g_.altYaziSatir <= 2 && !metin.contains(u'\n')) {
        if (g_.altYaziSatir <= 1 || QFontMetricsF(font).horizontalAdvance(metin) <= genislik) return 1;
        return 2;
    }
    return int(altYaziSatirlari(metin, font, genislik).size());
}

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

    // Right elements from the right edge inwards.
    qreal sag = ic.right();
    const auto ogeler = sagOgeleri(index);
    QList<QSizeF> boyutlar;
    if (!ogeler)
        boyutlar.append(QSizeF(g_.sagIkonBoyutu, g_.sagIkonBoyutu));
    else
        for (const auto& o : *ogeler)
            boyutlar.append(sagOgeBoyutu(o, widget));
    QList<QRectF> sagRect;
    for (int i = int(boyutlar.size()) - 1; i >= 0; --i) {
        const QSizeF b = boyutlar[i];
        sagRect.prepend(QRectF(sag - b.width(), ic.center().y() - b.height() / 2, b.width(), b.height()));
        sag -= b.width() + (i > 0 ? 4 : 0);
    }
    y.sagOgeler = sagRect;

    const qreal metinSol = y.avatar.right() + g_.metinAraligi;
    const qreal metinSag = boyutlar.isEmpty() ? ic.right() : sag - g_.metinAraligi;
    const qreal genislik = qMax<qreal>(10, metinSag - metinSol);

    const QFontMetricsF bfm(baslikFontu(widget));
    const auto alt = altYaziOku(index);
    qreal yukseklik = bfm.height();
    if (alt && !alt->isEmpty()) {
        const QFont af = altYaziFontu(widget);
        if (olcum) y.altYaziSatirlari = QStringList(altYaziSatirSayisi(*alt, af, genislik), QString());
        else y.altYaziSatirlari = altYaziSatirlari(*alt, af, genislik);
        yukseklik += g_.altYaziAraligi + y.altYaziSatirlari.size() * QFontMetricsF(af).lineSpacing();
    }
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
    const int genislik = view ? view->viewport()->width() : qMax(option.rect.width(), 300);
    if (ayiriciMi(index)) {
        int h = qCeil(QFontMetricsF(ayiriciFontu(option.widget)).height()) + 20;
        if (ilkSatir(index)) h += g_.listeUstBosluk;
        if (sonSatir(index)) h += g_.listeAltBosluk;
        return QSize(genislik, h);
    }
    // Lay the row out at a generous height, then measure its text.
    const Yerlesim y = yerlesimHesapla(QRect(0, 0, genislik, 400), index, option.widget, true);
    const qreal metin = y.altYazi.isEmpty() ? y.baslik.height() : y.altYazi.bottom() - y.baslik.top();
    const qreal icerik = qMax<qreal>(g_.avatarCap, metin);
    qreal satir = qMax<qreal>(y.altYazi.isEmpty() ? g_.tekSatirMin : g_.ikiSatirMin, icerik + 2 * g_.icDikey);
    for (const QRectF& s : y.sagOgeler)
        satir = qMax(satir, s.height() + 2 * g_.icDikey);
    int h = qCeil(satir) + 2 * g_.disDikey;
    if (ilkSatir(index))
        h += g_.listeUstBosluk;
    if (sonSatir(index))
        h += g_.listeAltBosluk;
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
        const QFont f = ayiriciFontu(option.widget);
        p->setFont(f);
        p->setPen(g_.altYaziRenk);
        p->drawText(r, Qt::AlignLeft | Qt::AlignBottom,
                    QFontMetricsF(f).elidedText(index.data(ListeKartRol::Baslik).toString(), Qt::ElideRight, r.width()));
        p->restore();
        return;
    }
    const Yerlesim y = yerlesim(option.rect, index, option.widget);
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
    const bool vurgulu = secili || panel > 0;
    const qreal kenar = vurgulu ? 1.5 : 1.0;
    const QRectF kart = y.kart.adjusted(kenar / 2, kenar / 2, -kenar / 2, panel - kenar / 2);
    QPainterPath yol;
    yol.addRoundedRect(kart, g_.radius, g_.radius);
    p->fillPath(yol, secili ? Tema::alfa(koyu, 0.04) : CorporateTheme::card);
    const bool uzerinde = option.state & QStyle::State_MouseOver;
    const bool odakta = (option.state & QStyle::State_HasFocus) && option.widget && option.widget->hasFocus();
    if (uzerinde || odakta) {
        p->save();
        p->setClipRect(y.kart);  // an open card shades its head only
        p->fillPath(yol, QColor(0, 0, 0, odakta ? 14 : 8));
        p->restore();
    }
    p->setPen(QPen(vurgulu ? koyu : CorporateTheme::border, kenar));
    p->drawPath(yol);

    // The avatar, in the row's own colour when it carries a meaning (goods in or out).
    const QColor ikonRengi = index.data(ListeKartRol::IkonRengi).value<QColor>();
    const QColor avatarRengi = ikonRengi.isValid() ? ikonRengi : koyu;
    p->setPen(Qt::NoPen);
    p->setBrush(Tema::alfa(avatarRengi, 0.12));
    p->drawEllipse(y.avatar);
    const QIcon ikon = index.data(ListeKartRol::Ikon).value<QIcon>();
    if (!ikon.isNull()) {
        const QSize boyut(g_.ikonBoyutu, g_.ikonBoyutu);
        const QPixmap pm = WidgetIkonlari::boya(ikon, boyut, avatarRengi, dpr);
        const QPointF sol = y.avatar.center() - QPointF(boyut.width() / 2.0, boyut.height() / 2.0);
        p->drawPixmap(sol, pm);
    }

    // Title and subtitle.
    const QFont bf = baslikFontu(option.widget);
    p->setFont(bf);
    p->setPen(g_.baslikRenk);
    const QString baslik = index.data(ListeKartRol::Baslik).toString().replace(u'\n', u' ');
    const QString rozet = index.data(kRozetRolu).toString();
    if (rozet.isEmpty()) {
        p->drawText(y.baslik, Qt::AlignLeft | Qt::AlignVCenter,
                    QFontMetricsF(bf).elidedText(baslik, Qt::ElideRight, y.baslik.width()));
    } else {
        // The badge follows the title; a long title gives way to it.
        const QFont rf = rozetFontu(option.widget);
        const QFontMetricsF rfm(rf);
        const qreal rozetGenislik = std::min(rfm.horizontalAdvance(rozet) + 14, y.baslik.width() / 2);
        const QFontMetricsF bfm(bf);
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
        const QFont af = altYaziFontu(option.widget);
        p->setFont(af);
        p->setPen(g_.altYaziRenk);
        const qreal satirY = QFontMetricsF(af).lineSpacing();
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
        for (int i = 0; i < ogeler->size() && i < y.sagOgeler.size(); ++i) {
            const ListeKartSagOge& o = ogeler->at(i);
            const QRectF r = y.sagOgeler[i];
            if (!o.ikon.isNull()) {
                const QSize boyut(g_.sagIkonBoyutu, g_.sagIkonBoyutu);
                const QPixmap pm = o.renk.isValid() ? WidgetIkonlari::boya(o.ikon, boyut, o.renk, dpr)
                                                    : o.ikon.pixmap(boyut, dpr);
                p->drawPixmap(r.center() - QPointF(boyut.width() / 2.0, boyut.height() / 2.0), pm);
            } else if (!o.altMetin.isEmpty()) {
                p->setPen(o.renk.isValid() ? o.renk : koyu);
                p->setFont(degerFontu(option.widget));
                p->drawText(r, Qt::AlignRight | Qt::AlignTop, o.metin);
                p->setFont(durumFontu(option.widget));
                if (o.altRenk.isValid()) p->setPen(o.altRenk);
                p->drawText(r, Qt::AlignRight | Qt::AlignBottom, o.altMetin);
            } else {
                const QColor renk = o.renk.isValid() ? o.renk : koyu;
                QPainterPath rozet;
                rozet.addRoundedRect(r, r.height() / 2, r.height() / 2);
                p->fillPath(rozet, Tema::alfa(renk, 0.12));
                QFont f = option.widget ? option.widget->font() : QFont();
                f.setPixelSize(12);
                f.setWeight(QFont::DemiBold);
                p->setFont(f);
                p->setPen(renk);
                p->drawText(r, Qt::AlignCenter, o.metin);
            }
        }
    }
    p->restore();
}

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
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}
