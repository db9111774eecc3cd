#pragma once

#include <QColor>
#include <QFont>
#include <QString>

#include "library/theme/tema.renk.h"

class QLabel;
class QWidget;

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

// Colours of text and surfaces the roles use: names kept from before the palette (tema.renk.h).
namespace Renk {
inline constexpr const QColor& metin = Palet::metin;
inline constexpr const QColor& koyuMetin = Palet::koyuMetin;
inline constexpr const QColor& ikincil = Palet::ikincil;
inline constexpr const QColor& aciklama = Palet::aciklama;
inline constexpr const QColor& bilgiZemin = Palet::bilgiKutusu;
inline constexpr const QColor& bilgiKenar = Palet::bilgiKenar;
inline constexpr const QColor& secimZemin = Palet::secim;
inline constexpr const QColor& secimZeminKoyu = Palet::secimKoyu;
inline constexpr const QColor& dugmeKenar = Palet::dugmeKenar;
inline constexpr const QColor& kartCizgi = Palet::kartCizgi;
inline constexpr const QColor& basari = Palet::basariZemin;
inline constexpr const QColor& silme = Palet::silIkonu;
inline constexpr const QColor& turuncu = Palet::alis;
inline constexpr const QColor& koyuYesil = Palet::basari;
inline constexpr const QColor& maviGri = Palet::notr;
inline constexpr const QColor& camgobegi = Palet::camgobegi;
inline constexpr const QColor& civit = Palet::civit;
inline constexpr const QColor& kehribar = Palet::degisti;
inline constexpr const QColor& koyuKehribar = Palet::degistiKoyu;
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
// A text colour of its own (a warning, an amount below zero) through the palette, which the app
// style sheet leaves to the widget; no style sheet of its own for one colour.
void renkVer(QWidget* w, const QColor& renk);
// A wrapping label of the role whose text is shown as it is (never read as markup), for texts
// from records and the server.
[[nodiscard]] QLabel* duzYazi(const QString& metin, MetinRolu rol, QWidget* parent = nullptr);
// A one-line plain-text label of its own pixel size, colour and weight, for the bands and summary
// figures of a screen whose sizes no role gives (a statement's balance band, say).
[[nodiscard]] QLabel* etiket(const QString& metin, qreal piksel, const QColor& renk, QWidget* parent,
                             const QString& ad = {}, bool kalin = false);

}  // namespace Tema
