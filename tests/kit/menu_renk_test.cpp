// Menu entries that destroy something are drawn in the danger colour, the others as they were.
#include "kit_ortam.h"

#include "library/kit/menu.renk.h"

#include <QAction>
#include <QImage>
#include <QMenu>

namespace {

using namespace kitortam;

// Pixels of an entry close to the danger colour.
int menuKirmiziSayisi(const QImage& resim, const QRect& yer)
{
    int n = 0;
    const QColor t = CorporateTheme::tehlike;
    for (int y = yer.top(); y <= yer.bottom(); ++y)
        for (int x = yer.left(); x <= yer.right(); ++x) {
            const QColor c = resim.pixelColor(x, y);
            n += std::abs(c.red() - t.red()) < 40 && std::abs(c.green() - t.green()) < 40 && std::abs(c.blue() - t.blue()) < 40;
        }
    return n;
}

TEST(MenuRenk, OnlyTheMarkedEntryIsRed)
{
    QMenu menu;
    QAction* duzenle = menu.addAction(QStringLiteral("Düzenle"));
    QAction* sil = menu.addAction(QStringLiteral("Sil"));
    Kit::yikici(sil);
    Kit::boya(&menu);
    menu.adjustSize();
    const QImage resim = menu.grab().toImage();
    EXPECT_GT(menuKirmiziSayisi(resim, menu.actionGeometry(sil)), 10);
    EXPECT_EQ(menuKirmiziSayisi(resim, menu.actionGeometry(duzenle)), 0);
    sil->trigger();  // still an ordinary entry
}

}  // namespace
