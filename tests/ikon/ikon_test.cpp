#include "library/theme/ikon.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <gtest/gtest.h>

namespace {
int inkPixels(const QImage& img)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(img.pixel(x, y)) > 128) ++n;
    return n;
}
} // namespace

// A glyph name must draw one picture, not its letters: the text "list_alt" in a normal font
// spreads far wider than the square, so a clipped square of ink with a clear margin shows a ligature.
TEST(Ikon, GlyphNamesDrawPictures)
{
    for (const char* name : {"list_alt", "receipt_long", "groups_2", "settings", "bug_report"}) {
        QImage img = Ikon::pixmap(QString::fromLatin1(name), Qt::black, 48).toImage();
        const int ink = inkPixels(img);
        EXPECT_GT(ink, 48 * 48 / 20) << name;
        EXPECT_LT(ink, 48 * 48 * 9 / 10) << name;
        EXPECT_EQ(qAlpha(img.pixel(0, 0)), 0) << name;
    }
    EXPECT_NE(Ikon::pixmap("list_alt", Qt::black, 48).toImage(), Ikon::pixmap("settings", Qt::black, 48).toImage());
}

// Icons come from one cloned font engine, not a QFont per size; they must look exactly as the
// name drawn in the icon font at that size does, at 1× and 2×, and an unknown name still draws.
TEST(Ikon, TekMotorYaziylaAyni)
{
    auto yaziyla = [](const QString& ad, int boy, qreal dpr) {
        QPixmap pm(QSize(boy, boy) * dpr);
        pm.setDevicePixelRatio(dpr);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setFont(Ikon::font(boy));
        p.setPen(QColor(0x33, 0x66, 0x99));
        p.drawText(QRect(0, 0, boy, boy), Qt::AlignCenter, Ikon::glyphName(ad));
        return pm.toImage();
    };
    for (const char* ad : {"business", "person", "lock", "settings", "arrow_forward", "info_outline", "receipt_long",
                           "account_balance_wallet", "inventory_2", "insights", "groups_2", "bu_bir_ikon_degil"}) {
        for (int boy : {14, 18, 20, 22, 24, 36, 48}) {
            for (qreal dpr : {1.0, 2.0}) {
                const QImage beklenen = yaziyla(QString::fromLatin1(ad), boy, dpr);
                EXPECT_EQ(Ikon::pixmap(QString::fromLatin1(ad), QColor(0x33, 0x66, 0x99), boy, dpr).toImage(), beklenen)
                    << ad << " " << boy << " px ×" << dpr;
            }
        }
    }
}
