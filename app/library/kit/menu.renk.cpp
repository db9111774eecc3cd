/*
 * Colours single entries of a QMenu through a proxy style. yikici leaves a dynamic property on the
 * action and boya installs the style; at paint time the style matches the entry being drawn to a
 * marked action and paints it from a changed palette.
 */
#include "library/kit/menu.renk.h"

#include "library/theme/corporate.theme.h"

#include <QAction>
#include <QMenu>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>

namespace {

constexpr const char* kYikiciOge = "yikici";

class YikiciMenuStili : public QProxyStyle {
public:
    // QWidget::setStyle takes no ownership, so the menu as parent is what deletes the style.
    explicit YikiciMenuStili(QMenu* menu) : QProxyStyle(nullptr), menu_(menu) { setParent(menu); }

    void drawControl(ControlElement e, const QStyleOption* o, QPainter* p, const QWidget* w) const override
    {
        const auto* m = qstyleoption_cast<const QStyleOptionMenuItem*>(o);
        if (e != CE_MenuItem || !m || !yikiciMi(m->text)) {
            QProxyStyle::drawControl(e, o, p, w);
            return;
        }
        QStyleOptionMenuItem kopya(*m);
        for (const auto rol : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText, QPalette::HighlightedText})
            kopya.palette.setColor(rol, CorporateTheme::tehlike);
        QProxyStyle::drawControl(e, &kopya, p, w);
    }

private:
    // The option carries the entry's text (with its shortcut after a tab), not the entry.
    bool yikiciMi(const QString& metin) const
    {
        // "Sil\tDel" is compared as "Sil". The match is by text, so entries with equal texts share
        // the colour.
        const QString yalin = metin.section(QLatin1Char('\t'), 0, 0);
        for (const QAction* a : menu_->actions())
            if (a->property(kYikiciOge).toBool() && a->text() == yalin) return true;
        return false;
    }

    QMenu* menu_;
};

}  // namespace

void Kit::yikici(QAction* oge)
{
    oge->setProperty(kYikiciOge, true);
}

void Kit::boya(QMenu* menu)
{
    menu->setStyle(new YikiciMenuStili(menu));
}
