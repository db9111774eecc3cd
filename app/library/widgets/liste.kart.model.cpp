/*
 * Holds the cards of a list and turns clicks and the Enter key on them into taps. The model keeps
 * the cards by row and answers the card roles that the delegate draws from. The view remembers the
 * card and the right-hand action under a left press, compares them on release, and then either
 * reports the action or taps the card. A tap goes out first as a signal and then runs the card's
 * own onTap, the latter only while the view shows the model it was made with.
 */
#include "library/widgets/liste.kart.model.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "library/gezinme/const.h"
#include "library/widgets/liste.kart.delegate.h"

// The reset invalidates persistent indexes, so a press begun on an old card is forgotten by the
// view and its release taps nothing.
void ListeKartModel::setKartlar(QList<ListeKart> kartlar)
{
    beginResetModel();
    kartlar_ = std::move(kartlar);
    endResetModel();
}

void ListeKartModel::guncelle(int row, ListeKart kart)
{
    // A row out of range is ignored, so the -1 that satirBul returns for an unknown key can be
    // passed straight in.
    if (row < 0 || row >= kartlar_.size())
        return;
    kartlar_[row] = std::move(kart);
    // No role list is given, which tells views that anything about the row may have changed.
    emit dataChanged(index(row), index(row));
}

// Searches from the top: with duplicate keys the first row wins, and -1 means no card has the key.
int ListeKartModel::satirBul(const QVariant& veri) const
{
    for (int i = 0; i < kartlar_.size(); ++i)
        if (kartlar_[i].veri == veri)
            return i;
    return -1;
}

void ListeKartModel::dokun(int row) const
{
    if (row < 0 || row >= kartlar_.size())
        return;
    // A copy: the tap may replace the cards.
    const auto onTap = kartlar_[row].onTap;
    if (onTap)
        onTap();
}

// A flat list: a valid parent is itself a card and has no children.
int ListeKartModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(kartlar_.size()); }

QVariant ListeKartModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= kartlar_.size())
        return {};
    const ListeKart& k = kartlar_[index.row()];
    switch (role) {
    case ListeKartRol::Baslik:
        return k.baslik;
    case ListeKartRol::Ikon:
        return k.ikon;
    case ListeKartRol::AltYazi:
        return k.altYazi ? QVariant(*k.altYazi) : QVariant();
    case ListeKartRol::Secili:
        return k.secili;
    case ListeKartRol::SagOgeler:
        return k.sagWidget ? QVariant::fromValue(*k.sagWidget) : QVariant();
    case ListeKartRol::Veri:
        return k.veri;
    case Qt::AccessibleTextRole:
        // A card titled "Ali" with the subtitle "Ankara" is read out as "Ali, Ankara".
        return k.altYazi ? k.baslik + QStringLiteral(", ") + *k.altYazi : k.baslik;
    default:
        return {};
    }
}

ListeKartListesi::ListeKartListesi(QWidget* parent, ListeKartGorunum gorunum) : KademeliListe(parent)
{
    model_ = new ListeKartModel(this);
    delegate_ = new ListeKartDelegate(this, gorunum);
    setModel(model_);
    setItemDelegate(delegate_);
    setFrameShape(QFrame::NoFrame);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setResizeMode(QListView::Adjust);
    setMouseTracking(true);
    setAttribute(Qt::WA_Hover);
    viewport()->setAutoFillBackground(false);
    setStyleSheet(QStringLiteral("ListeKartListesi { background: transparent; border: none; }"));
    enableDragScroll(this);
}

void ListeKartListesi::mousePressEvent(QMouseEvent* event)
{
    // Cleared on every press, so a press on empty space or with another button leaves nothing for
    // the release to act on.
    basilan_ = QPersistentModelIndex();
    basilanEylem_.clear();
    if (event->button() == Qt::LeftButton) {
        const QModelIndex i = indexAt(event->position().toPoint());
        if (i.isValid()) {
            basilan_ = i;
            basilanEylem_ = delegate_->eylemAt(visualRect(i), i, this, event->position().toPoint());
        }
    }
    QListView::mousePressEvent(event);
}

void ListeKartListesi::mouseReleaseEvent(QMouseEvent* event)
{
    // The base class finishes its own release handling before a tap, whose handler may replace the
    // cards.
    QListView::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton || !basilan_.isValid())
        return;
    const QModelIndex i = indexAt(event->position().toPoint());
    const QModelIndex basilan = basilan_;
    basilan_ = QPersistentModelIndex();
    if (i != basilan)
        return;  // pressed on one card, released elsewhere (or a drag scroll cancelled it)
    // The press decides what a click means. Pressed and released on "sil": the action is reported.
    // Pressed on "sil" and released elsewhere on the same card: nothing happens. Pressed on the
    // card's body: the card is tapped, wherever on it the button is let go.
    const QString eylem = delegate_->eylemAt(visualRect(i), i, this, event->position().toPoint());
    if (!basilanEylem_.isEmpty() && eylem == basilanEylem_)
        emit sagOgeTiklandi(i, eylem);
    else if (basilanEylem_.isEmpty())
        dokun(i);
}

void ListeKartListesi::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentIndex().isValid()) {
        dokun(currentIndex());
        event->accept();
        return;
    }
    QListView::keyPressEvent(event);
}

void ListeKartListesi::resizeEvent(QResizeEvent* event)
{
    QListView::resizeEvent(event);
    // Subtitles wrap by width, so the row heights follow the width.
    scheduleDelayedItemsLayout();
}

void ListeKartListesi::dokun(const QModelIndex& index)
{
    // With another model set, rows do not belong to model_, so listeners of the signal are the
    // only ones told.
    emit kartTiklandi(index);
    if (index.model() == model_)
        model_->dokun(index.row());
}
