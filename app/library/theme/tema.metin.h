#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QLabel;

// Text roles of the screens: one size, weight and colour per role, so pages name a role rather
// than writing pixel sizes and colours.
//   Tema::uygula(baslik, Tema::MetinRolu::KartBasligi);
//   etiket->setStyleSheet(Tema::stil(Tema::MetinRolu::Aciklama));
namespace Tema {

enum class MetinRolu {
    DialogBasligi,  // 22 px, the title of an alert or a confirmation
    SayfaBasligi,   // 20 px medium, a dialog page's header
    KartBasligi,    // 15 px semibold primary, the title of an info card
    Govde,          // 14 px, ordinary text
    Aciklama,       // 13 px blue grey, notes under a title
    Ikincil,        // 12.5 px grey, subtitles and secondary lines
    Bos,            // 15 px grey, the empty and the failed state
    Hata,           // 12 px red, a field's error
};

// Colours of text and surfaces the roles use, by meaning.
namespace Renk {
inline const QColor metin{0x21, 0x21, 0x21};
inline const QColor koyuMetin{0x1B, 0x1F, 0x2A};
inline const QColor ikincil{0x75, 0x75, 0x75};
inline const QColor aciklama{0x45, 0x5A, 0x64};
inline const QColor bilgiZemin{0xE3, 0xF2, 0xFD};   // info box behind a page's header
inline const QColor bilgiKenar{0xBB, 0xDE, 0xFB};
inline const QColor secimZemin{0xC5, 0xCA, 0xE9};   // chosen segment, tonal button
inline const QColor secimZeminKoyu{0xB3, 0xBA, 0xE3};
inline const QColor dugmeKenar{0x79, 0x74, 0x7E};   // outlined button
inline const QColor kartCizgi{0xE3, 0xE6, 0xEE};
inline const QColor basari{0x4C, 0xAF, 0x50};      // a done or active mark
inline const QColor silme{0xE5, 0x39, 0x35};       // a delete icon
// Badge and mark colours of painted rows.
inline const QColor turuncu{0xEF, 0x6C, 0x00};     // a purchase
inline const QColor koyuYesil{0x2E, 0x7D, 0x32};
inline const QColor maviGri{0x60, 0x7D, 0x8B};
inline const QColor camgobegi{0x00, 0x89, 0x7B};   // teal
inline const QColor civit{0x39, 0x49, 0xAB};       // indigo
inline const QColor kehribar{0xFF, 0xC1, 0x07};    // amber: an unsaved change
inline const QColor koyuKehribar{0xFF, 0x8F, 0x00};
}  // namespace Renk

[[nodiscard]] qreal pikselBoyu(MetinRolu rol);
[[nodiscard]] QFont::Weight agirlik(MetinRolu rol);
[[nodiscard]] QColor renk(MetinRolu rol);
// The role's font on top of `taban` (the widget's font).
[[nodiscard]] QFont font(MetinRolu rol, const QFont& taban = QFont());
// Style-sheet declarations of the role: "color: #...; font-size: ..px; font-weight: ..;".
[[nodiscard]] QString stil(MetinRolu rol);
// `taban` at a pixel size (rounded, at least 1) and weight, for painted parts with their own sizes.
[[nodiscard]] QFont yazi(const QFont& taban, qreal piksel, int agirlik = QFont::Normal);
// Font and colour of the role on a label.
void uygula(QLabel* etiket, MetinRolu rol);

}  // namespace Tema
