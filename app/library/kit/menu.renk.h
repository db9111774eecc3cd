#pragma once

class QAction;
class QMenu;

namespace Kit {

// A menu entry that destroys something ("Sil") drawn in the danger colour; QMenu has no colour
// per entry. Mark the entries, then call boya once on their menu.
//   Kit::yikici(menu->addAction("Sil"));
//   Kit::boya(menu);
void yikici(QAction* oge);
void boya(QMenu* menu);

}  // namespace Kit
