#include "library/theme/ikon.h"

#include <QFontDatabase>
#include <QGlyphRun>
#include <QHash>
#include <QPainter>
#include <QPixmap>
#include <QRawFont>
#include <QResource>

#include <optional>
#include <unordered_map>

namespace Ikon {

namespace {

// Every icon is drawn from one font engine made from the font's bytes, never through the font
// database: registering the font there had fontconfig scan it before the first frame, and a QFont
// per pixel size had it set up an engine for each size (about 2 M instructions apiece at start-up).
// The engine of the base size is cloned for the other sizes with the same rendering settings.
constexpr int tabanBoyu = 24;

// The font's ligature table (its GSUB lookups of ligatures, extension ones included) read
// directly: a name's letters become one glyph there. Every offset is checked against the table.
class Ligaturler {
public:
    explicit Ligaturler(QByteArray tablo) : t_(std::move(tablo))
    {
        bool ok = true;
        const qsizetype liste = u16(8, ok);
        const int adet = u16(liste, ok);
        for (int i = 0; ok && i < adet; ++i) {
            const qsizetype arama = liste + u16(liste + 2 + 2 * i, ok);
            const int tur = u16(arama, ok);
            const int altAdet = u16(arama + 4, ok);
            for (int j = 0; ok && j < altAdet; ++j) {
                qsizetype alt = arama + u16(arama + 6 + 2 * j, ok);
                int altTur = tur;
                if (tur == 7 && u16(alt, ok) == 1) {  // an extension: the real subtable is further on
                    altTur = u16(alt + 2, ok);
                    alt += u32(alt + 4, ok);
                }
                if (ok && altTur == 4 && u16(alt, ok) == 1) altTablolar_.append(alt);
            }
        }
    }

    // The glyph one ligature makes of the whole sequence; 0 when none does.
    [[nodiscard]] quint32 bul(const QList<quint32>& g) const
    {
        if (g.isEmpty()) return 0;
        for (const qsizetype alt : altTablolar_) {
            bool ok = true;
            const int sira = kapsamda(alt + u16(alt + 2, ok), g.first());
            if (!ok || sira < 0 || sira >= u16(alt + 4, ok)) continue;
            const qsizetype kume = alt + u16(alt + 6 + 2 * sira, ok);
            const int ligAdet = u16(kume, ok);
            for (int k = 0; ok && k < ligAdet; ++k) {
                const qsizetype lig = kume + u16(kume + 2 + 2 * k, ok);
                if (u16(lig + 2, ok) != g.size()) continue;
                bool ayni = true;
                for (qsizetype m = 1; ayni && m < g.size(); ++m) ayni = u16(lig + 4 + 2 * (m - 1), ok) == g.at(m);
                if (ok && ayni) return u16(lig, ok);
            }
        }
        return 0;
    }

private:
    [[nodiscard]] quint16 u16(qsizetype o, bool& ok) const
    {
        if (o < 0 || o + 2 > t_.size()) {
            ok = false;
            return 0;
        }
        return quint16((uchar(t_[o]) << 8) | uchar(t_[o + 1]));
    }
    [[nodiscard]] quint32 u32(qsizetype o, bool& ok) const { return (quint32(u16(o, ok)) << 16) | u16(o + 2, ok); }

    // The glyph's index in a coverage table, -1 when it is not covered.
    [[nodiscard]] int kapsamda(qsizetype kapsam, quint32 glif) const
    {
        bool ok = true;
        const int bicim = u16(kapsam, ok);
        int alt = 0;
        int ust = u16(kapsam + 2, ok) - 1;
        while (ok && alt <= ust) {
            const int orta = (alt + ust) / 2;
            if (bicim == 1) {
                const quint32 g = u16(kapsam + 4 + 2 * orta, ok);
                if (g == glif) return ok ? orta : -1;
                if (g < glif) alt = orta + 1;
                else ust = orta - 1;
            } else if (bicim == 2) {
                const qsizetype aralik = kapsam + 4 + 6 * orta;
                const quint32 bas = u16(aralik, ok);
                const quint32 son = u16(aralik + 2, ok);
                if (glif < bas) ust = orta - 1;
                else if (glif > son) alt = orta + 1;
                else return ok ? int(u16(aralik + 4, ok) + (glif - bas)) : -1;
            } else {
                return -1;
            }
        }
        return -1;
    }

    QByteArray t_;
    QList<qsizetype> altTablolar_;
};

QByteArray fontVerisi()
{
    // Stored uncompressed, the bytes are read where the program holds them.
    const QResource r(QStringLiteral(":/fonts/MaterialIcons-Regular.ttf"));
    if (!r.isValid()) return {};
    if (r.compressionAlgorithm() == QResource::NoCompression)
        return QByteArray::fromRawData(reinterpret_cast<const char*>(r.data()), r.size());
    return r.uncompressedData();
}

struct IkonYazisi {
    QRawFont taban;
    std::optional<Ligaturler> ligaturler;
    QHash<int, QRawFont> boylar;
    QHash<QString, quint32> glifler;
};

// Used on the GUI thread, as the pixmaps and icons are; kept to the end (a font engine freed after
// the application object would outlive the font database).
IkonYazisi& yazi()
{
    static IkonYazisi* const y = [] {
        auto* i = new IkonYazisi;
        i->taban = QRawFont(fontVerisi(), tabanBoyu);
        if (i->taban.isValid()) i->ligaturler.emplace(i->taban.fontTable("GSUB"));
        return i;
    }();
    return *y;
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

// The glyph the font's ligatures make of a name; 0 when they make none.
quint32 glif(const QString& name)
{
    IkonYazisi& y = yazi();
    const QString ad = glyphName(name);
    auto it = y.glifler.constFind(ad);
    if (it != y.glifler.cend()) return *it;
    const quint32 g = y.ligaturler ? y.ligaturler->bul(y.taban.glyphIndexesForString(ad)) : 0;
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
    if (!raw.isValid()) return;
    // A name the ligatures do not know is drawn as its letters in the icon font, as the font
    // itself would draw it.
    const QList<quint32> glifler = g ? QList<quint32>{g} : raw.glyphIndexesForString(glyphName(name));
    // Placed as a one-line text centred in the box: its advance across, its ascent and descent up.
    const QList<QPointF> ilerleme = raw.advancesForGlyphIndexes(glifler);
    QList<QPointF> yerler;
    qreal en = 0;
    for (const QPointF& i : ilerleme) {
        yerler.append(QPointF(en, 0));
        en += i.x();
    }
    const qreal boy = raw.ascent() + raw.descent();
    QGlyphRun run;
    run.setRawFont(raw);
    run.setGlyphIndexes(glifler);
    run.setPositions(yerler);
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
    // Card projections ask for the same few icons on every paint (an invoice card for five):
    // each drawn once at both densities and shared. The pictures never change, and the names,
    // colours and sizes a program asks for are few; the bound is only a guard.
    struct Anahtar {
        QString ad;
        QRgb renk;
        int boy;
        bool operator==(const Anahtar&) const = default;
    };
    struct Ozet {
        size_t operator()(const Anahtar& a) const { return qHashMulti(0, a.ad, a.renk, a.boy); }
    };
    // Kept to the end of the program (pixmaps must not go after the application object); icons
    // are made on the window's thread only, as pixmaps are.
    static auto& onbellek = *new std::unordered_map<Anahtar, QIcon, Ozet>;
    const Anahtar anahtar{name, color.rgba(), pixelSize};
    if (const auto it = onbellek.find(anahtar); it != onbellek.end()) return it->second;
    if (onbellek.size() >= 1024) onbellek.clear();
    QIcon result;
    result.addPixmap(pixmap(name, color, pixelSize, 1.0));
    result.addPixmap(pixmap(name, color, pixelSize, 2.0));
    onbellek.emplace(anahtar, result);
    return result;
}

} // namespace Ikon
