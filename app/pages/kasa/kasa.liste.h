#pragma once

#include <QColor>
#include <QCoro/QCoroTask>
#include <QPointer>

#include <functional>

class QLabel;
class QPushButton;
class QScrollArea;
class QToolButton;

// What the cash pages share beside the screen kit: the header row of the list pages, and the
// helpers of the dialogs (labels, the floating button and the busy guard).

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

namespace KasaArac {

// A small grey help line.
QLabel* yardim(const QString& metin, QWidget* parent);
// An extended floating button kept at the bottom right of `sayfa`.
QPushButton* fab(const QString& metin, const QString& ikon, QWidget* sayfa);
// While mesgul() holds, Escape and a click outside do not close the dialog route holding `w`.
void mesgulkenKapatma(QWidget* w, std::function<bool()> mesgul);
// Closes the route that holds w with the value.
void kapat(QWidget* w, const QVariant& sonuc);
// A scrolling frame around a dialog's content that asks for the content's whole height (at most
// `enFazla`), so a dialog opens at its full size and scrolls only when the window is short.
QScrollArea* kaydirma(QWidget* icerik, QWidget* parent, int enFazla = 620);
// The small grey label over a dialog's field.
QLabel* alanEtiketi(const QString& metin, QWidget* parent, const QString& ad = {});
// Lets only digits and the given characters into the box, typed or pasted.
void suzgec(class QLineEdit* e, const QString& izinli);
// A plain-text label.
QLabel* etiket(const QString& metin, QWidget* parent, const QString& ad = {});
// The red, wrapping error line of a dialog (object name "hata").
QLabel* hataEtiketi(QWidget* parent);
// A dialog's bottom row: "Vazgeç" (closes the route with false) and the default confirm button
// with a tick, right-aligned; both parented to `dialog` and added to `dis`.
struct DialogButonlari {
    QPushButton* vazgec;
    QPushButton* onay;
};
DialogButonlari dialogButonlari(QWidget* dialog, class QBoxLayout* dis, const QString& onayMetni, const QString& onayAdi);

}  // namespace KasaArac
