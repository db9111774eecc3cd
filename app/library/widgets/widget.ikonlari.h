#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>

// The glyphs the shared controls draw themselves.
namespace WidgetIkonlari {

QIcon arama(const QColor& renk);
QIcon sagOk(const QColor& renk);          // chevron pointing right
QIcon liste(const QColor& renk);
QIcon onayDaire(const QColor& renk);      // check-circle outline
QIcon asagiOkDaire(const QColor& renk);   // round drop-down arrow
QIcon isyeri(const QColor& renk);         // business

// Any icon drawn in one colour: keeps the icon's alpha, replaces its colours.
QPixmap boya(const QIcon& ikon, const QSize& boyut, const QColor& renk, qreal dpr = 1.0);

}  // namespace WidgetIkonlari
