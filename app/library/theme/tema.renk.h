#pragma once

#include <QColor>

// The app's one palette, by meaning. A page asks for "danger" or "in", never for a value:
//   etiket->setProperty("rol", "hata");                   // a role of the app style sheet
//   p.setPen(Tema::Palet::giris);                          // a painted incoming amount
//   sayfa->bildir(Tema::Palet::basariZemin, "Kaydedildi.");  // a snack bar
// Older names (CorporateTheme::primary, ShowDialogs::yesil, Tema::Renk::...) refer to these.
// Charts keep their own fixed series colours.
namespace Tema::Palet {

// Brand and surfaces.
inline constexpr QColor birincil{0x1A, 0x23, 0x7E};      // dark indigo: buttons, links, focus
inline constexpr QColor birincilKoyu{0x12, 0x18, 0x58};  // pressed
inline constexpr QColor birincilAcik{0x28, 0x35, 0x93};  // hover
inline constexpr QColor ikinci{0x0D, 0x47, 0xA1};
inline constexpr QColor zemin{0xF5, 0xF7, 0xFA};         // the page background
inline constexpr QColor kart{0xFF, 0xFF, 0xFF};
inline constexpr QColor kenar{0xE0, 0xE0, 0xE0};
inline constexpr QColor kartCizgi{0xE3, 0xE6, 0xEE};
inline constexpr QColor dugmeKenar{0x79, 0x74, 0x7E};    // outlined button, segment
inline constexpr QColor secim{0xC5, 0xCA, 0xE9};         // chosen segment or chip, tonal button
inline constexpr QColor secimKoyu{0xB3, 0xBA, 0xE3};

// Text.
inline constexpr QColor metin{0x21, 0x21, 0x21};
inline constexpr QColor koyuMetin{0x1B, 0x1F, 0x2A};
inline constexpr QColor ikincil{0x75, 0x75, 0x75};       // labels, subtitles
inline constexpr QColor aciklama{0x45, 0x5A, 0x64};      // notes under a title
inline constexpr QColor soluk{0x9E, 0x9E, 0x9E};         // disabled, settled, empty
inline constexpr QColor koyuGri{0x61, 0x61, 0x61};

// Meanings. The plain colour is for text and icons on white; "Zemin" is a filled surface
// behind white text (a snack bar, a badge).
inline constexpr QColor basari{0x2E, 0x7D, 0x32};
inline constexpr QColor basariZemin{0x4C, 0xAF, 0x50};
inline constexpr QColor basariKoyu{0x1B, 0x5E, 0x20};    // text in a success box
inline constexpr QColor tehlike{0xC6, 0x28, 0x28};       // destructive actions, below zero
inline constexpr QColor tehlikeZemin{0xF4, 0x43, 0x36};  // an error or refusal
inline constexpr QColor tehlikeVurgu{0xFF, 0x52, 0x52};
inline constexpr QColor silIkonu{0xE5, 0x39, 0x35};      // a delete icon
inline constexpr QColor uyari{0xEF, 0x6C, 0x00};
inline constexpr QColor uyariZemin{0xFF, 0x98, 0x00};
inline constexpr QColor yaklasan{0xF5, 0x7C, 0x00};      // a date drawing near (a licence ending soon)
inline constexpr QColor bilgi{0x02, 0x77, 0xBD};
inline constexpr QColor bilgiZemin{0x21, 0x96, 0xF3};    // a long action runs
inline constexpr QColor bilgiKutusu{0xE3, 0xF2, 0xFD};   // info box behind a header
inline constexpr QColor bilgiKenar{0xBB, 0xDE, 0xFB};
inline constexpr QColor notr{0x60, 0x7D, 0x8B};          // blue grey: neutral marks
inline constexpr QColor degisti{0xFF, 0xC1, 0x07};       // amber: an unsaved change
inline constexpr QColor degistiKoyu{0xFF, 0x8F, 0x00};

// Money and stock movements.
inline constexpr QColor giris = basari;       // money or goods in
inline constexpr QColor cikis = tehlike;      // money or goods out
inline constexpr QColor transfer{0x3F, 0x51, 0xB5};  // between registers
inline constexpr QColor tahsilat{0x00, 0x96, 0x88};  // teal: collections
inline constexpr QColor mahsup{0x67, 0x3A, 0xB7};    // deep purple: manual entries
inline constexpr QColor alis{0xEF, 0x6C, 0x00};      // a purchase
inline constexpr QColor camgobegi{0x00, 0x89, 0x7B};
inline constexpr QColor civit{0x39, 0x49, 0xAB};

// Balances (owes us / we owe / settled).
inline constexpr QColor borclu = tehlikeZemin;
inline constexpr QColor alacakli = basariZemin;
inline constexpr QColor kapali = soluk;

}  // namespace Tema::Palet

// Spacing and radii of the screens, in logical pixels.
namespace Tema::Aralik {
inline constexpr int xs = 4;
inline constexpr int s = 8;
inline constexpr int m = 12;
inline constexpr int l = 16;
inline constexpr int xl = 24;
inline constexpr int xxl = 32;
}  // namespace Tema::Aralik

namespace Tema::Yaricap {
inline constexpr int alan = 4;     // text fields, table cards
inline constexpr int kart = 12;    // form sections, cards
inline constexpr int dugme = 16;   // filled and segment buttons
inline constexpr int dialog = 20;  // dialog pages
inline constexpr int uyari = 28;   // alerts
}  // namespace Tema::Yaricap
