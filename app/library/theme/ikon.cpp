#include "library/theme/ikon.h"

#include <QFontDatabase>
#include <QPainter>
#include <QPixmap>

namespace Ikon {

QString fontFamily()
{
    static const QString family = [] {
        const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/MaterialIcons-Regular.ttf"));
        const QStringList families = id >= 0 ? QFontDatabase::applicationFontFamilies(id) : QStringList();
        return families.isEmpty() ? QStringLiteral("Material Icons") : families.first();
    }();
    return family;
}

QFont font(int pixelSize)
{
    QFont f(fontFamily());
    f.setPixelSize(pixelSize);
    f.setStyleStrategy(QFont::NoFontMerging);
    return f;
}

QString glyphName(const QString& name)
{
    if (name == QLatin1String("groups_2")) return QStringLiteral("groups");
    return name;
}

QPixmap pixmap(const QString& name, const QColor& color, int pixelSize, qreal devicePixelRatio)
{
    QPixmap pm(QSize(pixelSize, pixelSize) * devicePixelRatio);
    pm.setDevicePixelRatio(devicePixelRatio);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(font(pixelSize));
    p.setPen(color);
    p.drawText(QRect(0, 0, pixelSize, pixelSize), Qt::AlignCenter, glyphName(name));
    return pm;
}

QIcon icon(const QString& name, const QColor& color, int pixelSize)
{
    QIcon result;
    result.addPixmap(pixmap(name, color, pixelSize, 1.0));
    result.addPixmap(pixmap(name, color, pixelSize, 2.0));
    return result;
}

} // namespace Ikon
