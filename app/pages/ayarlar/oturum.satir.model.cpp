/*
 * Holds the rows of the sessions list and draws them without a widget per row. The model hands out
 * pointers into its list; the delegate reads a row through them, measures and paints it, and
 * reports a click on its close button by row number. Painting, clicks, tooltip and cursor take the
 * button's place from the same geometry helpers, so what is drawn is what reacts. The row height
 * is worked out apart from the card's geometry, and the two calculations have to agree. Hover
 * needs the delegate installed as an event filter on the view's viewport.
 */
#include "pages/ayarlar/oturum.satir.model.h"

#include "library/gezinme/showdialogs.h"
#include "library/theme/corporate.theme.h"
#include "library/theme/ikon.h"
#include "library/theme/tema.metin.h"

#include <QAbstractItemView>
#include <QCursor>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

#include <algorithm>
#include <cmath>

#include "pages/ayarlar/aktif.oturumlar.sayfa.h"

namespace {

// Sizes in pixels: kDisYatay and kDisDikey are the margin between a row and its card, kIc is the
// padding inside the card and the gap after the icon square.
constexpr int kDisYatay = 16;
constexpr int kDisDikey = 4;
constexpr int kIc = 12;
constexpr int kKare = 42;
constexpr int kButon = 40;
// Fixed, since a group header keeps to one line: 12 px above the button, 32 px of button and 4 px
// below it.
constexpr int kGrupYuksekligi = 48;
constexpr int kDaire = 28;
// This device in green, the others' close actions in red, the rest in the card's greys.
const QColor& kYesil = Tema::Palet::basari;
const QColor& kGri = Tema::Palet::ikincil;
const QColor& kKenar = Tema::Palet::kenar;
const QColor& kKirmizi = Tema::Palet::tehlike;

// Measuring and painting must ask for the same size and weight, or the text no longer fits the
// place worked out for it.
QFont yaziTipi(const QWidget* w, int px, QFont::Weight kalinlik)
{
    return Tema::yazi(w ? w->font() : QFont(), px, kalinlik);
}

int gorunumGenisligi(const QStyleOptionViewItem& option)
{
    // The viewport's width is preferred because option.rect may not be filled in yet when a size
    // hint is asked for; 600 is the last resort.
    if (const auto* v = qobject_cast<const QAbstractItemView*>(option.widget)) return v->viewport()->width();
    return option.rect.width() > 0 ? option.rect.width() : 600;
}

const QString kRozet = QStringLiteral("Bu cihaz");
const QString kTumunuKapat = QStringLiteral("Tümünü kapat");

// Geometry of a session card inside its row.
struct KartYeri {
    // buton stays empty on this device's own card, and callers test for that.
    QRectF kart, kare, baslik, altYazi, buton;
};

// Places the parts of a card from left to right: icon square, text column, close button. The text
// column gets the width that is left, and its wrapped height decides how everything is centred.
// Any change to the margins or fonts here has to be repeated in kartYuksekligi().
KartYeri kartYeri(const QRect& satir, const OturumSatiri& s, const QWidget* w)
{
    KartYeri y;
    y.kart = QRectF(satir).adjusted(kDisYatay, kDisDikey, -kDisYatay, -kDisDikey);
    const bool buton = !s.oturum.buCihaz;
    y.kare = QRectF(y.kart.left() + kIc, y.kart.top() + kIc, kKare, kKare);
    const qreal x = y.kare.right() + kIc;
    // The button takes 44 px off the text. In a 600 px row the text gets 600 - 32 - 36 - 42 - 44 =
    // 446 px, or 490 px on this device's card, which has no button.
    const qreal sag = y.kart.right() - kIc - (buton ? kButon + 4 : 0);
    const QFontMetricsF bm(yaziTipi(w, 14, QFont::DemiBold));
    const QFontMetricsF am(yaziTipi(w, 12, QFont::Normal));
    const qreal genislik = std::max<qreal>(40, sag - x);
    // The height of 10000 is only a bound that wrapped text does not reach, so the width alone
    // decides the line breaks.
    const QRectF alt = am.boundingRect(QRectF(0, 0, genislik, 10000), Qt::TextWordWrap, s.altYazi);
    const qreal metinYuksekligi = bm.height() + 4 + alt.height();
    // The taller of square and text sets the inner height and the shorter one is centred in it: 36
    // px of text beside the 42 px square starts 3 px lower.
    const qreal icYukseklik = std::max<qreal>(kKare, metinYuksekligi);
    const qreal ust = y.kart.top() + kIc + (icYukseklik - metinYuksekligi) / 2;
    y.baslik = QRectF(x, ust, genislik, bm.height());
    y.altYazi = QRectF(x, ust + bm.height() + 4, genislik, alt.height());
    y.kare.moveTop(y.kart.top() + kIc + (icYukseklik - kKare) / 2);
    // The button reaches 4 px into the padding, from 48 to 8 px before the card's right edge,
    // which leaves 8 px between it and the text.
    if (buton) y.buton = QRectF(y.kart.right() - kIc - kButon + 4, y.kart.center().y() - kButon / 2.0, kButon, kButon);
    return y;
}

// Runs the width sum of kartYeri() without a row rectangle, since the height is needed before the
// row has one. If the two differ, the grey text wraps differently than measured and gets cut off
// or leaves a gap. The lowest result is 42 + 24 + 8 = 74 px.
int kartYuksekligi(int genislik, const OturumSatiri& s, const QWidget* w)
{
    const bool buton = !s.oturum.buCihaz;
    const qreal metinGenisligi = std::max<qreal>(40, genislik - 2 * kDisYatay - 3 * kIc - kKare - (buton ? kButon + 4 : 0));
    const QFontMetricsF bm(yaziTipi(w, 14, QFont::DemiBold));
    const QFontMetricsF am(yaziTipi(w, 12, QFont::Normal));
    const QRectF alt = am.boundingRect(QRectF(0, 0, metinGenisligi, 10000), Qt::TextWordWrap, s.altYazi);
    const qreal ic = std::max<qreal>(kKare, bm.height() + 4 + alt.height());
    // Rounded up, so a fraction of a pixel is not taken from the last text line.
    return int(std::ceil(ic + 2 * kIc + 2 * kDisDikey));
}

QRectF grupButonu(const QRect& satir, const QWidget* w)
{
    const QFontMetricsF fm(yaziTipi(w, 13, QFont::Medium));
    // Icon 18, gap 6, the text, and 12 px of padding on each side; paint() uses the same numbers
    // to place icon and text.
    const qreal gen = 18 + 6 + fm.horizontalAdvance(kTumunuKapat) + 24;
    // QRect::right() and bottom() name the last pixel inside, hence the + 1. In a row from 0 to 48
    // the button spans 12 to 44.
    return QRectF(satir.right() - kDisYatay - gen + 1, satir.bottom() - 4 - 32 + 1, gen, 32);
}

}  // namespace

// The reset makes views drop their indexes; pointers handed out earlier by satir() are invalid
// from here on.
void OturumSatirModel::setSatirlar(QList<OturumSatiri> satirlar)
{
    beginResetModel();
    satirlar_ = std::move(satirlar);
    endResetModel();
}

// Null for a row out of range, including the -1 of an invalid index. The pointer leads into
// satirlar_ and lasts until the next setSatirlar().
const OturumSatiri* OturumSatirModel::satir(int row) const
{
    return row >= 0 && row < satirlar_.size() ? &satirlar_[row] : nullptr;
}

int OturumSatirModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(satirlar_.size());
}

QVariant OturumSatirModel::data(const QModelIndex& index, int role) const
{
    const OturumSatiri* s = satir(index.row());
    if (!s || index.parent().isValid()) return {};
    switch (role) {
    case Qt::DisplayRole:
        return s->tur == OturumSatiri::Tur::Grup ? s->ad : s->oturum.cihaz;
    case Qt::AccessibleTextRole:
        // The drawn card is not readable by a screen reader, so the grey line is added to the
        // device text here.
        return s->tur == OturumSatiri::Tur::Grup ? s->ad : s->oturum.cihaz + QStringLiteral(", ") + s->altYazi;
    default:
        return {};
    }
}

Qt::ItemFlags OturumSatirModel::flags(const QModelIndex& index) const
{
    // Enabled but not selectable: a row can become the current one for the keyboard, yet no
    // selection is kept.
    return index.isValid() ? Qt::ItemIsEnabled : Qt::NoItemFlags;
}

const OturumSatiri* OturumSatirDelegate::oku(const QModelIndex& index)
{
    // The cast needs the index to come straight from this model; with a proxy in between it gives
    // null, and the row is then neither measured nor painted.
    const auto* m = qobject_cast<const OturumSatirModel*>(index.model());
    return m ? m->satir(index.row()) : nullptr;
}

QSize OturumSatirDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const OturumSatiri* s = oku(index);
    const int w = gorunumGenisligi(option);
    if (!s) return {w, 0};
    // Only cards depend on the width: a narrower view wraps the grey line into more lines and
    // makes the row taller.
    if (s->tur == OturumSatiri::Tur::Grup) return {w, kGrupYuksekligi};
    return {w, kartYuksekligi(w, *s, option.widget)};
}

// The rectangle is in the same coordinates as satir, which for the view's rows are the viewport's.
// Clicks, tooltip and cursor all ask here, so a new kind of button has to be added here as well as
// in paint().
QRect OturumSatirDelegate::kapatButonu(const QRect& satir, const QModelIndex& index, const QWidget* widget) const
{
    const OturumSatiri* s = oku(index);
    if (!s) return {};
    if (s->tur == OturumSatiri::Tur::Grup) return s->kapatilabilir ? grupButonu(satir, widget).toRect() : QRect();
    return kartYeri(satir, *s, widget).buton.toRect();
}

void OturumSatirDelegate::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const OturumSatiri* s = oku(index);
    if (!s) return;
    const QWidget* w = option.widget;
    const qreal dpr = w ? w->devicePixelRatioF() : 1.0;
    const bool fareUstunde = option.state & QStyle::State_MouseOver;
    // The current row of the focused list: its close button is what Enter or Delete presses.
    const bool odakta = (option.state & QStyle::State_HasFocus) && w && w->hasFocus();
    // The option says only that the mouse is over the row, not where, so the position is read here
    // and turned into viewport coordinates to match option.rect.
    const auto* gorunum = qobject_cast<const QAbstractItemView*>(w);
    const QPoint fare = gorunum ? gorunum->viewport()->mapFromGlobal(QCursor::pos()) : QPoint(-1, -1);
    p->save();
    p->setRenderHint(QPainter::Antialiasing);

    if (s->tur == OturumSatiri::Tur::Grup) {
        const QRect r = option.rect;
        // The middle of the button's height, so circle, name and button share one line: 28 in a
        // row from 0 to 48.
        const qreal merkezY = r.bottom() - 4 - 16 + 1;
        const QRectF daire(r.left() + kDisYatay, merkezY - kDaire / 2.0, kDaire, kDaire);
        p->setPen(Qt::NoPen);
        p->setBrush(Tema::Palet::birincil);
        p->drawEllipse(daire);
        p->setPen(Qt::white);
        p->setFont(yaziTipi(w, 13, QFont::Bold));
        const QString harf = s->ad.isEmpty() ? QStringLiteral("?") : s->ad.left(1).toUpper();
        p->drawText(daire, Qt::AlignCenter, harf);
        // Without a button only the left edge of this empty rectangle matters: it lets the name
        // run up to the right margin.
        const QRectF buton = s->kapatilabilir ? grupButonu(r, w) : QRectF(r.right() - kDisYatay, 0, 0, 0);
        // Starts 10 px after the circle and ends 8 px before the button.
        const QRectF metin(daire.right() + 10, merkezY - 12, buton.left() - daire.right() - 18, 24);
        p->setPen(Tema::Palet::metin);
        const QFont kalin = yaziTipi(w, 14, QFont::Bold);
        p->setFont(kalin);
        const QString yazi = s->ad + QStringLiteral("  ·  ") + QString::number(s->adet) + QStringLiteral(" oturum");
        p->drawText(metin, Qt::AlignVCenter | Qt::AlignLeft,
                    QFontMetricsF(kalin).elidedText(yazi, Qt::ElideRight, std::max<qreal>(0, metin.width())));
        if (s->kapatilabilir) {
            if ((fareUstunde && buton.contains(fare)) || odakta) {
                QColor arka = kKirmizi;
                arka.setAlphaF(0.08);
                p->setPen(Qt::NoPen);
                p->setBrush(arka);
                p->drawRoundedRect(buton, 16, 16);
            }
            p->drawPixmap(QPointF(buton.left() + 12, buton.center().y() - 9),
                          Ikon::pixmap(QStringLiteral("logout"), kKirmizi, 18, dpr));
            p->setPen(kKirmizi);
            p->setFont(yaziTipi(w, 13, QFont::Medium));
            p->drawText(buton.adjusted(12 + 18 + 6, 0, -12, 0), Qt::AlignVCenter | Qt::AlignLeft, kTumunuKapat);
        }
        p->restore();
        return;
    }

    const KartYeri y = kartYeri(option.rect, *s, w);
    const bool bu = s->oturum.buCihaz;
    QColor kenar = bu ? kYesil : kKenar;
    if (bu) kenar.setAlphaF(0.5);
    p->setPen(QPen(kenar, bu ? 1.5 : 1));
    p->setBrush(Qt::white);
    // The half-pixel inset puts a 1 px border on whole pixels; without it antialiasing would smear
    // the line over two.
    p->drawRoundedRect(y.kart.adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);

    const QColor ikonRengi = bu ? kYesil : Tema::Palet::birincil;
    QColor zemin = ikonRengi;
    zemin.setAlphaF(0.10);
    p->setPen(Qt::NoPen);
    p->setBrush(zemin);
    p->drawRoundedRect(y.kare, 10, 10);
    p->drawPixmap(QPointF(y.kare.center().x() - 12, y.kare.center().y() - 12),
                  Ikon::pixmap(AktifOturumlar::_ikon(s->oturum.cihaz), ikonRengi, 24, dpr));

    const QFont baslikFont = yaziTipi(w, 14, QFont::DemiBold);
    const QFont rozetFont = yaziTipi(w, 11, QFont::DemiBold);
    const QFontMetricsF bm(baslikFont);
    const QFontMetricsF rm(rozetFont);
    const qreal rozetGen = bu ? rm.horizontalAdvance(kRozet) + 12 : 0;
    // The badge's room is taken off before the title is shortened, so a long device name cannot
    // push it out of the card. With 490 px of text width and a 62 px badge, the title gets 490 -
    // 62 - 8 = 420 px.
    const qreal baslikGen = std::max<qreal>(0, y.baslik.width() - (bu ? rozetGen + 8 : 0));
    const QString baslik = bm.elidedText(s->oturum.cihaz, Qt::ElideRight, baslikGen);
    p->setFont(baslikFont);
    p->setPen(Tema::Palet::metin);
    p->drawText(y.baslik, Qt::AlignLeft | Qt::AlignVCenter, baslik);
    if (bu) {
        // Placed after the shortened title as drawn, not at the end of the column.
        const QRectF rozet(y.baslik.left() + bm.horizontalAdvance(baslik) + 8, y.baslik.center().y() - rm.height() / 2 - 2,
                           rozetGen, rm.height() + 4);
        QColor rz = kYesil;
        rz.setAlphaF(0.12);
        p->setPen(Qt::NoPen);
        p->setBrush(rz);
        p->drawRoundedRect(rozet, 6, 6);
        p->setFont(rozetFont);
        p->setPen(kYesil);
        p->drawText(rozet, Qt::AlignCenter, kRozet);
    }
    p->setFont(yaziTipi(w, 12, QFont::Normal));
    p->setPen(kGri);
    p->drawText(y.altYazi, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, s->altYazi);

    if (!y.buton.isEmpty()) {
        if ((fareUstunde && y.buton.contains(fare)) || odakta) {
            QColor arka = kKirmizi;
            arka.setAlphaF(0.08);
            p->setPen(Qt::NoPen);
            p->setBrush(arka);
            p->drawEllipse(y.buton);
        }
        p->drawPixmap(QPointF(y.buton.center().x() - 11, y.buton.center().y() - 11),
                      Ikon::pixmap(QStringLiteral("logout"), kKirmizi, 22, dpr));
    }
    p->restore();
}

bool OturumSatirDelegate::editorEvent(QEvent* event, QAbstractItemModel*, const QStyleOptionViewItem& option,
                                      const QModelIndex& index)
{
    if (event->type() != QEvent::MouseButtonRelease && event->type() != QEvent::MouseButtonPress) return false;
    auto* me = static_cast<QMouseEvent*>(event);
    if (me->button() != Qt::LeftButton) return false;
    const QRect buton = kapatButonu(option.rect, index, option.widget);
    // Off the button the event is left to the view, so a press that is dragged away before the
    // release closes nothing.
    if (buton.isEmpty() || !buton.contains(me->position().toPoint())) return false;
    // Only the release reports; the press is consumed as well, but silently, so one click gives
    // one signal.
    if (event->type() == QEvent::MouseButtonRelease) emit kapatTiklandi(index.row());
    return true;
}

bool OturumSatirDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                                    const QModelIndex& index)
{
    const OturumSatiri* s = oku(index);
    // Only session cards get the tip, since their button is a bare icon; the group button already
    // carries its text.
    if (event && s && s->tur == OturumSatiri::Tur::Oturum && kapatButonu(option.rect, index, option.widget).contains(event->pos())) {
        QToolTip::showText(event->globalPos(), QStringLiteral("Çıkış yaptır"), view);
        return true;
    }
    // Takes away a tip still showing from another place. Returning true keeps the base class from
    // showing one of its own.
    QToolTip::hideText();
    return true;
}

bool OturumSatirDelegate::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::MouseMove && event->type() != QEvent::Leave) return false;
    auto* viewport = qobject_cast<QWidget*>(watched);
    auto* view = viewport ? qobject_cast<QAbstractItemView*>(viewport->parentWidget()) : nullptr;
    if (!view) return false;
    // Stays false for Leave, so the arrow comes back when the mouse goes out.
    bool ustunde = false;
    if (event->type() == QEvent::MouseMove) {
        const QPoint pos = static_cast<QMouseEvent*>(event)->position().toPoint();
        const QModelIndex index = view->indexAt(pos);
        ustunde = index.isValid() && kapatButonu(view->visualRect(index), index, view).contains(pos);
    }
    viewport->setCursor(ustunde ? Qt::PointingHandCursor : Qt::ArrowCursor);
    // Moving within one row does not change the row's hover state, so the button's tint needs this
    // repaint, in which paint() reads the cursor again.
    viewport->update();
    // The event is only watched; the view still has to receive it for its own hover handling.
    return false;
}
