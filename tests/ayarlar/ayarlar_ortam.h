#pragma once

// The password dialog and the sessions page on a shown navigator, against the fake server,
// driven like a user.
#include "kit/ortam.h"

#include "library/classes/showdialogs.h"
#include "library/classes/snackbar.h"

namespace ayarlarortam {

using namespace testortam;

class AyarlarOrtami : public Ortam {
protected:
    [[nodiscard]] QString snackMetni() const
    {
        SnackBar* bar = ShowDialogs::instance().currentSnackBar();
        return bar ? bar->mesaj() : QString();
    }
    [[nodiscard]] QColor snackRengi() const
    {
        SnackBar* bar = ShowDialogs::instance().currentSnackBar();
        return bar ? bar->renk() : QColor();
    }
};

}  // namespace ayarlarortam
