#include "library/theme/ikon.h"

#include <QImage>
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
