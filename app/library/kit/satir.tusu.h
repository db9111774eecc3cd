#pragma once

#include <QKeySequence>
#include <QModelIndex>

#include <functional>

class QAbstractItemView;
class QAction;

namespace Kit {

// A key of a list's rows: while the list has the keyboard, `tus` runs `yap` on its current row
// (nothing happens without one). An action with a shortcut of the list's own, so the window's
// default button, a form's Enter-to-save and other lists never see the key.
//   Kit::satirTusu(liste, QKeySequence(Qt::Key_Delete), [this](const QModelIndex& i) { sil(i.row()); });
// Enter takes both keys (Return and the keypad's Enter) with Kit::enterTusu.
QAction* satirTusu(QAbstractItemView* liste, const QKeySequence& tus, std::function<void(const QModelIndex&)> yap);
QAction* satirTusu(QAbstractItemView* liste, const QList<QKeySequence>& tuslar, std::function<void(const QModelIndex&)> yap);
QList<QKeySequence> enterTusu();

}  // namespace Kit
