#pragma once

#include "library/theme/corporate.theme.h"
#include "library/theme/tema.metin.h"
#include "library/theme/tema.renk.h"

#include <QColor>

// Colours of the reports by meaning: a figure in our favour, against us, a warning, a note.
// Shared by the report kit and the report pages, so pages name a meaning, not a value. Most are
// the palette's; the five values written here are the reports' own shades the palette lacks.
namespace RaporRenk {
inline const QColor lacivert = CorporateTheme::primary;  // neutral figures, the table's header band
inline const QColor olumlu = Tema::Renk::koyuYesil;      // in our favour, stock on hand
inline const QColor olumsuz = CorporateTheme::tehlike;   // against us, negative stock
inline const QColor uyari{0xF5, 0x7C, 0x00};             // warning note, marker icons, purchases
inline const QColor uyariIkonu{0xFF, 0xA0, 0x00};        // the warning note's icon
inline const QColor bilgi = Tema::Palet::bilgi;          // information note
inline const QColor mavi{0x15, 0x65, 0xC0};
inline const QColor acikMavi{0x1E, 0x88, 0xE5};
inline const QColor teal = Tema::Renk::camgobegi;
inline const QColor camgobegi = Tema::Palet::tahsilat;  // the lighter teal of cash figures
inline const QColor civit = Tema::Renk::civit;
inline const QColor maviGri = Tema::Renk::maviGri;
inline const QColor kirmiziAccent = Tema::Palet::tehlikeVurgu;
inline const QColor turuncu = Tema::Palet::uyariZemin;
inline const QColor gri = CorporateTheme::grey;
inline const QColor ikincil = Tema::Renk::ikincil;
inline const QColor metin = Tema::Renk::metin;
inline const QColor cizgi = CorporateTheme::border;  // card and table borders
inline const QColor serit{0xFA, 0xFB, 0xFD};         // every second table line
}  // namespace RaporRenk
