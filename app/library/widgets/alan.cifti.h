#pragma once

#include "library/theme/tema.renk.h"

#include <QWidget>

// Two fields side by side in given shares while the pair is at least `esik` wide, one under the
// other below it (a narrow window, a phone-wide dialog). The choice follows the width the pair
// is given, its height follows the choice, so the form around it never overlaps or leaves a gap.
//   auto* cift = new AlanCifti(odemeTuru, kur, {.esik = 528, .solPay = 3, .sagPay = 2}, sayfa);
// Give it the page (or the form) as parent so both fields keep their place in the Tab order.
struct AlanCiftiAyari {
    int esik = 480;                  // narrowest width that still shows them side by side
    int solPay = 1;
    int sagPay = 1;
    int bosluk = Tema::Aralik::m;    // between them, across or down
};

class AlanCifti : public QWidget {
public:
    using Ayar = AlanCiftiAyari;
    AlanCifti(QWidget* sol, QWidget* sag, Ayar ayar = {}, QWidget* parent = nullptr);

    // Side by side at the width it has now.
    [[nodiscard]] bool yanYana() const { return width() >= ayar_.esik; }
    [[nodiscard]] QWidget* sol() const { return sol_; }
    [[nodiscard]] QWidget* sag() const { return sag_; }

private:
    Ayar ayar_;
    QWidget* sol_;
    QWidget* sag_;
};
