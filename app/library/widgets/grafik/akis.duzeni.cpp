/*
 * Places items in rows and starts a new row when the next item does not fit. One walk,
 * yerlestir(), serves both measuring and placing: heightForWidth runs it without moving anything
 * and setGeometry runs it for real, so the promised height matches the rows. The layout owns its
 * items but not their widgets, which only temizle() deletes.
 */
#include "library/widgets/grafik/akis.duzeni.h"

#include <QWidget>

AkisDuzeni::AkisDuzeni(int yatayAralik, int dikeyAralik, QWidget* parent)
    : QLayout(parent), yatay_(yatayAralik), dikey_(dikeyAralik)
{
    setContentsMargins(0, 0, 0, 0);
}

AkisDuzeni::~AkisDuzeni()
{
    while (QLayoutItem* item = takeAt(0)) delete item;
}

void AkisDuzeni::addItem(QLayoutItem* item)
{
    ogeler_.append(item);
}

QLayoutItem* AkisDuzeni::itemAt(int index) const
{
    return index >= 0 && index < ogeler_.size() ? ogeler_[index] : nullptr;
}

QLayoutItem* AkisDuzeni::takeAt(int index)
{
    return index >= 0 && index < ogeler_.size() ? ogeler_.takeAt(index) : nullptr;
}

int AkisDuzeni::heightForWidth(int width) const
{
    // The height can be 0, since the walk reads only the left, top and right edges.
    return yerlestir(QRect(0, 0, width, 0), false);
}

QSize AkisDuzeni::minimumSize() const
{
    QSize s;
    // The widest and the tallest item set the minimum, as a row can shrink to a single item.
    for (const QLayoutItem* item : ogeler_) s = s.expandedTo(item->minimumSize());
    return s;
}

QSize AkisDuzeni::sizeHint() const
{
    int w = 0, h = 0;
    for (const QLayoutItem* item : ogeler_) {
        // A hidden widget's item counts as empty and takes neither width nor gap, here and in
        // yerlestir().
        if (item->isEmpty()) continue;
        const QSize s = item->sizeHint();
        w += (w > 0 ? yatay_ : 0) + s.width();
        h = std::max(h, s.height());
    }
    return {w, h};
}

void AkisDuzeni::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    yerlestir(rect, true);
}

void AkisDuzeni::temizle()
{
    while (QLayoutItem* item = takeAt(0)) {
        // The widget is reached through its item, so it goes first; an item without one gives
        // null, which delete accepts.
        delete item->widget();
        delete item;
    }
}

int AkisDuzeni::yerlestir(const QRect& alan, bool uygula) const
{
    int x = alan.x(), y = alan.y(), satirYuksekligi = 0;
    bool satirBos = true;
    for (QLayoutItem* item : ogeler_) {
        if (item->isEmpty()) continue;
        const QSize s = item->sizeHint();
        // right() is x + width - 1, hence the + 1. At width 100 and gap 10, a second item of 45
        // starts at 55, ends at exactly 100 and stays; a third wraps. The first item never wraps,
        // even when wider than the area.
        if (!satirBos && x + s.width() > alan.right() + 1) {
            x = alan.x();
            y += satirYuksekligi + dikey_;
            satirYuksekligi = 0;
        }
        if (uygula) item->setGeometry(QRect(QPoint(x, y), s));
        x += s.width() + yatay_;
        satirYuksekligi = std::max(satirYuksekligi, s.height());
        satirBos = false;
    }
    // The last row adds its height but no gap; with no visible items the result is 0.
    return y + satirYuksekligi - alan.y();
}
