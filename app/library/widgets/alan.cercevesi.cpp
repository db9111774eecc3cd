/*
 * Paints an input field's background and then its edge, as a full outline, a bottom line or
 * nothing. Focus styling applies only while the field is also enabled.
 */
#include "library/widgets/alan.cercevesi.h"

#include <QPainter>
#include <QPainterPath>

void alanCercevesiCiz(QPainter& p, const QRectF& alan, const AlanKenari& kenar, bool odakta, bool etkin,
                      const QRectF& etiketBosluk)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const qreal kalinlik = odakta && etkin ? kenar.odakKalinlik : kenar.kalinlik;
    const QColor renk = odakta && etkin ? kenar.odakRenk : kenar.renk;
    const qreal r = kenar.tur == AlanKenari::Tur::Cerceve ? kenar.radius : 0;

    if (kenar.dolgu.alpha() > 0) {
        QPainterPath dolgu;
        dolgu.addRoundedRect(alan, r, r);
        p.fillPath(dolgu, kenar.dolgu);
    }
    if (kenar.tur == AlanKenari::Tur::Cerceve) {
        if (!etiketBosluk.isEmpty()) {
            // The clip is set after the fill, so the gap opens the outline but keeps the
            // background. The 4 extra pixels keep the outline's soft outer edge from being cut.
            QRegion kirp(alan.toAlignedRect().adjusted(-4, -4, 4, 4));
            kirp -= QRegion(etiketBosluk.toAlignedRect());
            p.setClipRegion(kirp);
        }
        // A stroke is centred on its path, so half its width is taken off: 2 wide at radius 4 is
        // drawn 1 further in with radius 3.
        const QRectF cizgi = alan.adjusted(kalinlik / 2, kalinlik / 2, -kalinlik / 2, -kalinlik / 2);
        p.setPen(QPen(renk, kalinlik));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(cizgi, qMax<qreal>(0, r - kalinlik / 2), qMax<qreal>(0, r - kalinlik / 2));
    } else if (kenar.tur == AlanKenari::Tur::AltCizgi) {
        p.fillRect(QRectF(alan.left(), alan.bottom() - kalinlik, alan.width(), kalinlik), renk);
    }
    p.restore();
}
