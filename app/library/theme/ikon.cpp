#include "library/theme/ikon.h"

#include <QFontDatabase>
#include <QGlyphRun>
#include <QHash>
#include <QPainter>
#include <QPixmap>
#include <QRawFont>
#include <QTextLayout>

namespace Ikon {

namespace {

// Every icon is drawn from one font engine: a QFont per pixel size would have fontconfig set up an
// engine for each size (about 2 M instructions apiece at start-up). The engine of the base size is
// cloned for the other sizes with the same rendering settings, and a glyph name is shaped once.
constexpr int tabanBoyu = 24;

struct IkonYazisi {
    QRawFont taban;
    QHash<int, QRawFont> boylar;
    QHash<QString, quint32> glifler;
};

IkonYazisi& yazi()
{
    static IkonYazisi y = [] {
        IkonYazisi i;
        i.taban = QRawFont::fromFont(font(tabanBoyu));
        return i;
    }();
    return y;
}

const QRawFont& boyda(int pixelSize)
{
    IkonYazisi& y = yazi();
    auto it = y.boylar.find(pixelSize);
    if (it == y.boylar.end()) {
        QRawFont r = y.taban;
        if (r.isValid() && pixelSize != tabanBoyu) r.setPixelSize(pixelSize);
        it = y.boylar.insert(pixelSize, r);
    }
    return *it;
}

// The glyph the font's ligatures make of a name; 0 when they make none (or more than one).
quint32 glif(const QString& name)
{
    IkonYazisi& y = yazi();
    const QString ad = glyphName(name);
    auto it = y.glifler.constFind(ad);
    if (it != y.glifler.cend()) return *it;
    quint32 g = 0;
    QTextLayout duzen(ad, font(tabanBoyu));
    duzen.beginLayout();
    duzen.createLine();
    duzen.endLayout();
    const QList<QGlyphRun> parcalar = duzen.glyphRuns();
    if (parcalar.size() == 1 && parcalar.first().glyphIndexes().size() == 1) g = parcalar.first().glyphIndexes().first();
    y.glifler.insert(ad, g);
    return g;
}

}  // namespace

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

void ciz(QPainter& p, const QRectF& r, const QString& name, const QColor& color, int pixelSize)
{
    const quint32 g = glif(name);
    const QRawFont& raw = boyda(pixelSize);
    if (!g || !raw.isValid()) {
        // A name the font does not know: drawn as text, as the font itself would.
        p.save();
        p.setPen(color);
        p.setFont(font(pixelSize));
        p.drawText(r, Qt::AlignCenter, glyphName(name));
        p.restore();
        return;
    }
    // Placed as a one-line text centred in the box: its advance across, its ascent and descent up.
    const QList<QPointF> ilerleme = raw.advancesForGlyphIndexes(QList<quint32>{g});
    const qreal en = ilerleme.isEmpty() ? 0 : ilerleme.first().x();
    const qreal boy = raw.ascent() + raw.descent();
    QGlyphRun run;
    run.setRawFont(raw);
    run.setGlyphIndexes({g});
    run.setPositions({QPointF(0, 0)});
    p.save();
    p.setPen(color);
    p.drawGlyphRun(QPointF(r.x() + (r.width() - en) / 2, r.y() + (r.height() - boy) / 2 + raw.ascent()), run);
    p.restore();
}

QPixmap pixmap(const QString& name, const QColor& color, int pixelSize, qreal devicePixelRatio)
{
    QPixmap pm(QSize(pixelSize, pixelSize) * devicePixelRatio);
    pm.setDevicePixelRatio(devicePixelRatio);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::TextAntialiasing);
    ciz(p, QRectF(0, 0, pixelSize, pixelSize), name, color, pixelSize);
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
