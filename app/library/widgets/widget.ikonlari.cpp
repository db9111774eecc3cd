/*
 * Supplies named icons in a requested colour, and recolours an existing icon by using it as a
 * stencil.
 */
#include "library/widgets/widget.ikonlari.h"

#include <QPainter>

#include "library/theme/ikon.h"

namespace WidgetIkonlari {

QIcon arama(const QColor& renk) { return Ikon::icon(QStringLiteral("search"), renk); }
QIcon sagOk(const QColor& renk) { return Ikon::icon(QStringLiteral("chevron_right"), renk); }
QIcon liste(const QColor& renk) { return Ikon::icon(QStringLiteral("list"), renk); }
QIcon onayDaire(const QColor& renk) { return Ikon::icon(QStringLiteral("check_circle_outline"), renk); }
QIcon asagiOkDaire(const QColor& renk) { return Ikon::icon(QStringLiteral("arrow_drop_down_circle"), renk); }
QIcon isyeri(const QColor& renk) { return Ikon::icon(QStringLiteral("business"), renk); }

QPixmap boya(const QIcon& ikon, const QSize& boyut, const QColor& renk, qreal dpr)
{
    QPixmap kaynak = ikon.pixmap(boyut, dpr);
    if (kaynak.isNull())
        return kaynak;
    // The size is in device pixels: 24x24 at a ratio of 2 gives 48x48. The ratio is copied before
    // painting so the source is drawn at the same scale.
    QPixmap sonuc(kaynak.size());
    sonuc.setDevicePixelRatio(kaynak.devicePixelRatio());
    sonuc.fill(Qt::transparent);
    QPainter p(&sonuc);
    p.drawPixmap(0, 0, kaynak);
    // SourceIn keeps the alpha already drawn and takes the colour from the fill, so smooth edges
    // survive.
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    p.fillRect(sonuc.rect(), renk);
    return sonuc;
}

}  // namespace WidgetIkonlari
