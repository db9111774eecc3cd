#pragma once

#include <QColor>
#include <QPalette>
#include <QString>

class QApplication;
class QPainter;
class QRectF;

// The app's one light theme around a dark indigo. Widgets opt into a role with the dynamic
// property "rol": "appBar", "kart", "fab", "outlined", "text", "ayirici", "baslik".
class CorporateTheme {
public:
    static inline const QColor primary{0x1A, 0x23, 0x7E};
    static inline const QColor secondary{0x0D, 0x47, 0xA1};
    static inline const QColor background{0xF5, 0xF7, 0xFA};
    static inline const QColor border{0xE0, 0xE0, 0xE0};
    static inline const QColor label{0x75, 0x75, 0x75};
    static inline const QColor tableText{0x21, 0x21, 0x21};
    static inline const QColor card{0xFF, 0xFF, 0xFF};
    static inline const QColor grey{0x9E, 0x9E, 0x9E};
    static inline const QColor tehlike{0xC6, 0x28, 0x28};  // destructive actions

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
