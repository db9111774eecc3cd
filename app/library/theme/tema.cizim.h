#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>
#include <QTextOption>
#include <QVariant>

class QPainter;
class QRect;
class QRectF;

// The small painting kit every painted widget shares: colour with alpha, text cut to N lines,
// an icon-font glyph drawn in a rectangle.
namespace Tema {

// The colour at alpha `alfa` (0..1), its own alpha replaced.
[[nodiscard]] QColor alfa(QColor renk, qreal alfa);
// "rgba(r, g, b, a)" for style sheets, alpha 0..1.
[[nodiscard]] QString rgba(const QColor& renk, qreal alfa);

struct SatirAyari {
    int enFazla = 2;  // lines kept; the last one ends with an ellipsis when the text goes on
    QTextOption::WrapMode sarma = QTextOption::WordWrap;
    bool kirp = false;  // trim the spaces at the wrap points
};
// The lines `metin` takes at `genislik` in `font`, at most ayar.enFazla. Line breaks in the text
// count as breaks; the last kept line runs to the next break and is cut with "…".
[[nodiscard]] QStringList satirlaraBol(const QString& metin, const QFont& font, qreal genislik, SatirAyari ayar = {});
// Draws the lines from satirlaraBol one under the other, the block centred vertically in r.
void satirlariCiz(QPainter& p, const QRect& r, const QString& metin, const QFont& font, SatirAyari ayar = {});
// One line cut with "…" to fit r.
void tekSatirCiz(QPainter& p, const QRect& r, const QString& metin, const QFont& font,
                 Qt::Alignment hiza = Qt::AlignLeft | Qt::AlignVCenter);
// The named glyph of the icon font, centred in r.
void ikonCiz(QPainter& p, const QRectF& r, const QString& ikon, const QColor& renk, int piksel);

}  // namespace Tema

class QWidget;
namespace Tema {
// Gives `w` a control role of the app style sheet ("segment", "cip", "tonal", "fab", "yikici",
// "hata", "saydam" for a list or scroll area over the page's own background, ...) or another
// styled property, and applies it at once, also on a shown widget.
void rolVer(QWidget* w, const char* ozellik, const QVariant& deger);
inline void rolVer(QWidget* w, const QString& rol) { rolVer(w, "rol", rol); }
}  // namespace Tema
