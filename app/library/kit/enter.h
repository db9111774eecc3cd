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

// A read-only box that stands for a picker: a left click on it, Enter or Space (without Ctrl,
// Alt or Shift) runs `f`, and the key goes no further. Ends with `w`.
//   Kit::dokununca(musteriAlani_->lineEdit(), [this] { musteriSec(); });
void dokununca(QWidget* w, std::function<void()> f);

}  // namespace Kit
