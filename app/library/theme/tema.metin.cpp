/*
 * Turns a text role into a size, weight and colour, and applies them to a font, a style-sheet
 * string or a QLabel. The three lookups pikselBoyu, agirlik and renk are the single source for
 * font, stil and uygula, so a change there reaches both the font route and the style-sheet route.
 * Labels take their colour through the palette in renkVer.
 */
#include "library/theme/tema.metin.h"

#include "library/theme/corporate.theme.h"

#include <QLabel>

#include <cmath>

namespace Tema {

qreal pikselBoyu(MetinRolu rol)
{
    switch (rol) {
    case MetinRolu::DialogBasligi: return 22;
    case MetinRolu::SayfaBasligi: return 20;
    case MetinRolu::KartBasligi: return 15;
    case MetinRolu::Govde: return 14;
    case MetinRolu::Aciklama: return 13;
    case MetinRolu::Ikincil: return 12.5;
    case MetinRolu::Bos: return 15;
    case MetinRolu::Hata: return 12;
    }
    return 14;
}

QFont::Weight agirlik(MetinRolu rol)
{
    switch (rol) {
    case MetinRolu::KartBasligi: return QFont::DemiBold;
    case MetinRolu::SayfaBasligi: return QFont::Medium;
    default: return QFont::Normal;
    }
}

QColor renk(MetinRolu rol)
{
    switch (rol) {
    case MetinRolu::KartBasligi: return CorporateTheme::primary;
    case MetinRolu::Aciklama: return Renk::aciklama;
    case MetinRolu::Ikincil:
    case MetinRolu::Bos: return Renk::ikincil;
    case MetinRolu::Hata: return CorporateTheme::tehlike;
    default: return Renk::metin;
    }
}

QFont font(MetinRolu rol, const QFont& taban)
{
    QFont f(taban);
    const qreal px = pikselBoyu(rol);
    // setPixelSize takes whole pixels only, so a fractional size goes through points: 12.5 becomes
    // 9.375 pt.
    if (px == std::floor(px)) f.setPixelSize(int(px));
    else f.setPointSizeF(px * 0.75);  // logical pixels at 96 dpi
    f.setWeight(agirlik(rol));
    return f;
}

QString stil(MetinRolu rol)
{
    const int w = agirlik(rol);
    // A normal weight adds no font-weight at all. SayfaBasligi gives "color: #212121; font-size:
    // 20px; font-weight: 500;".
    return QStringLiteral("color: %1; font-size: %2px;%3")
        .arg(renk(rol).name())
        .arg(pikselBoyu(rol))
        .arg(w == QFont::Normal ? QString() : QStringLiteral(" font-weight: %1;").arg(w == QFont::DemiBold ? 600 : 500));
}

QFont yazi(const QFont& taban, qreal piksel, int agirlik)
{
    QFont f(taban);
    // Halves round away from zero, so 12.5 becomes 13 here, while font() keeps the fraction. The
    // floor of 1 is needed because Qt rejects a pixel size of zero or less.
    f.setPixelSize(std::max(1, int(std::lround(piksel))));
    f.setWeight(QFont::Weight(agirlik));
    return f;
}

void uygula(QLabel* etiket, MetinRolu rol)
{
    etiket->setFont(font(rol, etiket->font()));
    renkVer(etiket, renk(rol));
}

void renkVer(QWidget* w, const QColor& renk)
{
    QPalette p = w->palette();
    // Without a colour group this sets active, inactive and disabled alike, so a disabled label
    // keeps the same colour.
    p.setColor(QPalette::WindowText, renk);
    w->setPalette(p);
}

QLabel* etiket(const QString& metin, qreal piksel, const QColor& renk, QWidget* parent, const QString& ad, bool kalin)
{
    auto* l = new QLabel(metin, parent);
    // By default QLabel guesses whether a text is markup; with PlainText a "<b>" shows as typed.
    l->setTextFormat(Qt::PlainText);
    if (!ad.isEmpty()) l->setObjectName(ad);
    // Without kalin the weight the label already has is kept, since yazi would otherwise reset it
    // to normal.
    l->setFont(yazi(l->font(), piksel, kalin ? QFont::Bold : l->font().weight()));
    renkVer(l, renk);
    return l;
}

QLabel* duzYazi(const QString& metin, MetinRolu rol, QWidget* parent)
{
    auto* l = new QLabel(metin, parent);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    uygula(l, rol);
    return l;
}

}  // namespace Tema
