#pragma once

#include <QColor>

class QLabel;

// What the cash list pages share beside the screen kit: their header row and the items of their cards.

class QBoxLayout;
class SayfaTabani;
struct ListeKartSagOge;

namespace KasaListe {

// The header row of a list page without a search box, in the row the search box left: the
// page's actions stay at its end, the page puts its title and its own controls before them
// (the row starts as a stretch and the actions).
[[nodiscard]] QBoxLayout* baslikSatiri(SayfaTabani* sayfa);
// The title of a cash page's header row, in the brand colour.
[[nodiscard]] QLabel* baslik(const QString& metin, const QString& ad, QWidget* parent);
// The grey, wrapping help line under a header.
[[nodiscard]] QLabel* yardim(const QString& metin, QWidget* parent);
// A figure at the right of a card (an amount), in the colour of its meaning.
[[nodiscard]] ListeKartSagOge tutarOgesi(const QString& metin, const QColor& renk);
// A button at the right of a card: its glyph in a colour, its tip and the action it reports.
[[nodiscard]] ListeKartSagOge eylemOgesi(const QString& ikon, const QColor& renk, const QString& ipucu, const QString& eylem);

}  // namespace KasaListe
