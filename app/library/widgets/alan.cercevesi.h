#pragma once

#include <QColor>
#include <QRectF>

#include "library/theme/corporate.theme.h"

class QPainter;

// The border of an input field. The defaults are the theme's text-field border: outlined,
// radius 4, 1 wide in light grey, 2 wide in the primary colour while focused, white fill.
struct AlanKenari {
    enum class Tur { Cerceve, AltCizgi, Yok };
    Tur tur = Tur::Cerceve;
    qreal radius = 4;
    QColor renk = CorporateTheme::border;
    qreal kalinlik = 1;
    QColor odakRenk = CorporateTheme::primary;
    qreal odakKalinlik = 2;
    QColor dolgu = CorporateTheme::card;
};

// Fills and strokes `alan` with `kenar`. A floating label sits in a gap of the top edge:
// `etiketBosluk` is the part of the top edge left open for it (empty: none).
void alanCercevesiCiz(QPainter& p, const QRectF& alan, const AlanKenari& kenar, bool odakta, bool etkin,
                      const QRectF& etiketBosluk = {});
