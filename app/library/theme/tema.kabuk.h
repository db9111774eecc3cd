#pragma once

#include "library/theme/tema.renk.h"

#include <QColor>

// Colours of the shell's painted parts (drawer, user menu, app bar buttons, login, dashboard),
// beside the palette they build on. Overlays on the dark brand surfaces are white or black at a
// given opacity; the module accents tell the dashboard's modules and quick actions apart.
namespace Tema::Kabuk {

// White over the app bar, the drawer header and the login's dark side.
inline constexpr QColor ustOrtu{255, 255, 255, 26};          // a round button under the pointer or focused
inline constexpr QColor ustOrtuBasili{255, 255, 255, 46};    // the same, pressed
inline constexpr QColor rozetZemini{255, 255, 255, 38};      // a badge on the dark side
inline constexpr QColor rozetKenari{255, 255, 255, 60};
inline constexpr QColor rozetMetni{255, 255, 255, 217};
inline constexpr QColor kutuZemini{255, 255, 255, 30};       // an icon tile on the dark side
inline constexpr QColor kutuKenari{255, 255, 255, 40};
inline constexpr QColor mesgulHalkasi{255, 255, 255, 160};   // the sign-in button's progress ring
inline constexpr QColor koyuUstuMetin{255, 255, 255, 210};   // body text on the dark side
inline constexpr QColor koyuUstuAciklama{255, 255, 255, 190};

// Black over light surfaces.
inline constexpr QColor satirUzerinde{0, 0, 0, 10};          // a menu row under the pointer
inline constexpr QColor menuGolgesi{0, 0, 0, 70};            // the user menu's raised card
inline constexpr QColor perde{0, 0, 0, 138};                 // behind the sliding drawer, fully in

// Surfaces and texts of the dashboard and the login.
inline constexpr QColor gece{0x0B, 0x11, 0x4D};              // the login's darkest corner
inline constexpr QColor selamEli{0xFF, 0xCA, 0x28};          // the greeting's waving hand
inline constexpr QColor kartUzerinde{0xFA, 0xFB, 0xFE};      // a quick-action card under the pointer
inline constexpr QColor modulBasligi{0x26, 0x32, 0x38};
inline constexpr QColor modulCizgisi{0xEE, 0xF0, 0xF4};

// Module accents.
namespace Modul {
inline constexpr QColor cari = Palet::civit;
inline constexpr QColor stok = Palet::camgobegi;
inline constexpr QColor fatura{0x1E, 0x88, 0xE5};
inline constexpr QColor kasa{0x43, 0xA0, 0x47};
inline constexpr QColor teklif{0x8E, 0x24, 0xAA};
inline constexpr QColor servis{0xF4, 0x51, 0x1E};
inline constexpr QColor rapor{0xD8, 0x1B, 0x60};
inline constexpr QColor ayarlar{0x54, 0x6E, 0x7A};
inline constexpr QColor diger = Palet::birincil;
inline constexpr QColor odeme = Palet::silIkonu;
inline constexpr QColor mahsup{0x5E, 0x35, 0xB1};
}  // namespace Modul

}  // namespace Tema::Kabuk
