#include "library/widgets/kademeli.liste.h"

#include <QPaintEvent>
#include <QPainter>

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

void KademeliListe::paintEvent(QPaintEvent* event)
{
    QListView::paintEvent(event);
    if (layoutMode() != Batched || !model() || !itemDelegate()) return;
    const int n = model()->rowCount(rootIndex());
    const int yerlesen = yerlesenSatir();
    if (yerlesen == n) return;  // laid out: Qt painted the rows itself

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
