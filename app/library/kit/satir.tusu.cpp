/*
 * Binds keys to a list view's current row through a QAction owned by the list; the single-key
 * overload passes through the one for several keys.
 */
#include "library/kit/satir.tusu.h"

#include <QAbstractItemView>
#include <QAction>

namespace Kit {

QAction* satirTusu(QAbstractItemView* liste, const QList<QKeySequence>& tuslar, std::function<void(const QModelIndex&)> yap)
{
    auto* a = new QAction(liste);
    a->setShortcuts(tuslar);
    a->setShortcutContext(Qt::WidgetShortcut);
    QObject::connect(a, &QAction::triggered, liste, [liste, yap = std::move(yap)] {
        // Read at each key press, so the callback gets the row current at that moment.
        const QModelIndex i = liste->currentIndex();
        if (i.isValid()) yap(i);
    });
    liste->addAction(a);
    return a;
}

QAction* satirTusu(QAbstractItemView* liste, const QKeySequence& tus, std::function<void(const QModelIndex&)> yap)
{
    return satirTusu(liste, QList<QKeySequence>{tus}, std::move(yap));
}

QList<QKeySequence> enterTusu()
{
    // The keypad's Enter can carry KeypadModifier, so it is listed with and without it.
    return {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter), QKeySequence(Qt::KeypadModifier | Qt::Key_Enter)};
}

}  // namespace Kit
