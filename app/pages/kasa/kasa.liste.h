#pragma once

#include <QColor>

class QLabel;

// What the cash list pages share beside the screen kit: their header title and help line, the items of their cards.

class ListeSayfasiTabani;
struct ListeKartSagOge;

namespace KasaListe {

// The title of a cash page's header row, in the brand colour.
[[nodiscard]] QLabel* baslik(const QString& metin, const QString& ad, QWidget* parent);
// The grey, wrapping help line under a header.
[[nodiscard]] QLabel* yardim(const QString& metin, QWidget* parent);
// The header of a cash list page without a search box: its icon and title (named "baslik")
// before the actions, the help line under them.
void baslikKur(ListeSayfasiTabani* sayfa, const QString& ikon, const QString& baslikMetni, const QString& yardimMetni);
// A figure at the right of a card (an amount), in the colour of its meaning.
[[nodiscard]] ListeKartSagOge tutarOgesi(const QString& metin, const QColor& renk);
// A button at the right of a card: its glyph in a colour, its tip and the action it reports.
[[nodiscard]] ListeKartSagOge eylemOgesi(const QString& ikon, const QColor& renk, const QString& ipucu, const QString& eylem);

}  // namespace KasaListe
