#pragma once

#include <functional>

class QObject;
class QWidget;

namespace Kit {

// Enter (Return or the keypad's, without Ctrl, Alt or Shift) on `w` runs `f` and goes no
// further: a button that opens a picker, a search box whose Enter searches rather than saving
// the form around it. Ends with `w`.
//   Kit::enterIle(cari_, [this] { _cariSec(); });
void enterIle(QWidget* w, std::function<void()> f);

}  // namespace Kit
