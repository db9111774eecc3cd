#include "library/widgets/kademeli.liste.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

int KademeliListe::yerlesenSatir() const
{
    if (!model()) return 0;
    const int n = model()->rowCount(rootIndex());
    if (n == 0 || !visualRect(model()->index(n - 1, modelColumn(), rootIndex())).isEmpty()) return n;
    // Rows are laid out in order: the first without a place ends the laid-out part.
    int alt = 0;
    int ust = n - 1;
    while (alt < ust) {
        const int orta = (alt + ust) / 2;
        if (visualRect(model()->index(orta, modelColumn(), rootIndex())).isEmpty()) ust = orta;
        else alt = orta + 1;
    }
    return alt;
}

void KademeliListe::doItemsLayout()
{
    // Scrolled down, the layout keeps its whole first batch, as Qt gives it: a smaller one
    // would cut the scroll range short of where the view stands.
    if (layoutMode() != Batched || !model() || !itemDelegate() || verticalScrollBar()->value() > 0
        || horizontalScrollBar()->value() > 0 || flow() != TopToBottom || isWrapping() || viewMode() != ListMode) {
        QListView::doItemsLayout();
        return;
    }
    // A list of one batch or less is laid out whole at once, as before: the saving is nothing and
    // a scroll to its end or a row's menu finds every row in place.
    const int parti = batchSize();
    const int ilk = model()->rowCount(rootIndex()) > parti ? ekraniDolduran(parti) : parti;
    if (ilk >= parti) {
        QListView::doItemsLayout();
        return;
    }
    setBatchSize(ilk);
    QListView::doItemsLayout();
    setBatchSize(parti);  // the timer's batches
}

int KademeliListe::ekraniDolduran(int enFazla) const
{
    const int n = model()->rowCount(rootIndex());
    QStyleOptionViewItem o;
    initViewItemOption(&o);
    // The size the view was given, also before its viewport has been resized to it.
    const int h = std::max(viewport()->height(), maximumViewportSize().height());
    int y = spacing();
    int r = 0;
    while (r < n && r < enFazla && y <= h) {
        const QModelIndex i = model()->index(r, modelColumn(), rootIndex());
        o.index = i;
        y += itemDelegateForIndex(i)->sizeHint(o, i).height() + spacing();
        ++r;
    }
    return r + 1;
}

void KademeliListe::paintEvent(QPaintEvent* event)
{
    QListView::paintEvent(event);
    eksikKare_ = false;
    if (layoutMode() != Batched || !model() || !itemDelegate()) return;
    const int n = model()->rowCount(rootIndex());
    const int yerlesen = yerlesenSatir();
    if (yerlesen == n) return;  // laid out: Qt painted the rows itself

    // Rows laid out so far do not reach the bottom: painted again after the next batch
    // (Qt repaints only once the last one is done).
    eksikKare_ = yerlesen == 0 || visualRect(model()->index(yerlesen - 1, modelColumn(), rootIndex())).bottom() < viewport()->rect().bottom();

    QPainter p(viewport());
    QStyleOptionViewItem taban;
    initViewItemOption(&taban);
    const QRect alan = event->rect();
    const QModelIndex simdiki = currentIndex();
    for (int r = 0; r < yerlesen; ++r) {
        const QModelIndex i = model()->index(r, modelColumn(), rootIndex());
        const QRect yer = visualRect(i);
        if (yer.top() > alan.bottom()) break;
        if (!yer.intersects(alan)) continue;
        QStyleOptionViewItem o = taban;
        o.rect = yer;
        o.index = i;
        if (selectionModel() && selectionModel()->isSelected(i)) o.state |= QStyle::State_Selected;
        if (i == simdiki && hasFocus()) o.state |= QStyle::State_HasFocus;
        itemDelegateForIndex(i)->paint(&p, o, i);
    }
}

void KademeliListe::timerEvent(QTimerEvent* event)
{
    QListView::timerEvent(event);
    if (eksikKare_) {
        eksikKare_ = false;
        viewport()->update();
    }
}
