#pragma once

#include <QColor>
#include <QPalette>
#include <QString>

#include "library/theme/tema.renk.h"

class QApplication;
class QPainter;
class QRectF;

// The app's one light theme around a dark indigo. Widgets opt into a role with the dynamic
// property "rol": "kart", "fab", "outlined", "text", "ayirici", "baslik"... An app bar is the
// widget named "appBar" (the kit's bar and the shell's), whose labels are white.
class CorporateTheme {
public:
    // Names kept from before the palette (tema.renk.h): they are its colours.
    static constexpr const QColor& primary = Tema::Palet::birincil;
    static constexpr const QColor& secondary = Tema::Palet::ikinci;
    static constexpr const QColor& background = Tema::Palet::zemin;
    static constexpr const QColor& border = Tema::Palet::kenar;
    static constexpr const QColor& label = Tema::Palet::ikincil;
    static constexpr const QColor& tableText = Tema::Palet::metin;
    static constexpr const QColor& card = Tema::Palet::kart;
    static constexpr const QColor& grey = Tema::Palet::soluk;
    static constexpr const QColor& tehlike = Tema::Palet::tehlike;  // destructive actions

    struct Tema {
        QPalette palette;
        QString styleSheet;
    };
    // Built anew at each call.
    static Tema lightTheme();
    // Fusion style, palette and style sheet on the whole application.
    static void apply(QApplication& app);

    // Status badge: grey at 10 % behind, a 1-wide grey border at 30 %, radius 4.
    static QString statusBadge();  // style sheet declarations
    static void paintStatusBadge(QPainter& painter, const QRectF& rect);
};
