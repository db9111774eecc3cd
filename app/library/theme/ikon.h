#pragma once

#include <QColor>
#include <QIcon>
#include <QString>

class QPainter;
class QRectF;

// Icons of the menu and the screens, named by their glyph names ("list_alt", "receipt_long").
// They come from the bundled icon font, whose ligatures turn a glyph name into its picture.
namespace Ikon {

// The icon font as a QFont, registered with the font database on first use (the icons below never
// need it; adding a font empties Qt's font cache).
QString fontFamily();
QFont font(int pixelSize);
// The glyph as an icon in one colour (all modes and states use it).
QIcon icon(const QString& name, const QColor& color = QColor(0x42, 0x42, 0x42), int pixelSize = 24);
// The glyph drawn centred in a box, as its name drawn in font(pixelSize) would be.
void ciz(QPainter& p, const QRectF& r, const QString& name, const QColor& color, int pixelSize);
// The glyph painted on a transparent square pixmap.
QPixmap pixmap(const QString& name, const QColor& color, int pixelSize, qreal devicePixelRatio = 1.0);
// Names without a glyph of their own in the font map to the nearest one ("groups_2" -> "groups").
QString glyphName(const QString& name);

} // namespace Ikon
