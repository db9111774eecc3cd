#pragma once

#include <QColor>
#include <QString>

class QLabel;
class QPushButton;
class QWidget;

// The few building blocks the account pages share (until the screen kit offers them).
namespace CariOrtak {

inline const QColor morKoyu{0x67, 0x3A, 0xB7};   // deep purple: manual entries
inline const QColor camgobegi{0x00, 0x96, 0x88};  // teal: collections
inline const QColor kirmiziAccent{0xFF, 0x52, 0x52};
inline const QColor turuncu800{0xEF, 0x6C, 0x00};
inline const QColor gri700{0x61, 0x61, 0x61};
inline const QColor maviGri{0x60, 0x7D, 0x8B};

// A compact outlined button with an icon, in `renk`, its border at 45 % (Kit::cizgiliButon).
QPushButton* cizgiliButon(const QString& ikon, const QString& metin, const QColor& renk, const QString& ad,
                          QWidget* parent);
// The label's text colour, through its palette.
void renkVer(QLabel* etiket, const QColor& renk);
// A plain-text label of a pixel size and colour.
QLabel* etiket(const QString& metin, qreal px, const QColor& renk, QWidget* parent, const QString& ad = {},
               bool kalin = false);

}  // namespace CariOrtak
