#pragma once

// Drawing helpers the dashboard's painted parts share, on top of the theme's painting kit.

#include "library/theme/tema.cizim.h"
#include "library/theme/tema.metin.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>

namespace DashboardParca::cizim {

inline const QColor& koyuMetin = Tema::Palet::koyuMetin;
inline const QColor& griMetin = Tema::Palet::ikincil;
inline const QColor& kartCizgi = Tema::Palet::kartCizgi;

using Tema::yazi;

using Tema::alfa;
using Tema::ikonCiz;

inline QStringList satirlar(const QString& metin, const QFont& font, int genislik, int maxSatir)
{
    return Tema::satirlaraBol(metin, font, genislik, {maxSatir, QTextOption::WrapAtWordBoundaryOrAnywhere, true});
}

inline int satirYuksekligi(const QString& metin, const QFont& font, int genislik, int maxSatir)
{
    const int n = std::max<int>(1, int(satirlar(metin, font, genislik, maxSatir).size()));
    return n * QFontMetrics(font).height();
}

inline void satirlariCiz(QPainter& p, const QRect& r, const QString& metin, const QFont& font, int maxSatir)
{
    Tema::satirlariCiz(p, r, metin, font, {maxSatir, QTextOption::WrapAtWordBoundaryOrAnywhere, true});
}

inline void tekSatir(QPainter& p, const QRect& r, const QString& metin, const QFont& font,
              Qt::Alignment hiza = Qt::AlignLeft | Qt::AlignVCenter)
{
    Tema::tekSatirCiz(p, r, metin, font, hiza);
}

// Whether some installed font draws the waving hand; machines without a colour-emoji font would
// show an empty box, so the greeting then ends with the icon font's hand instead.
inline bool elSallamaVar(const QFont& font)
{
    static const bool var = [&] {
        const char32_t el = 0x1F44B;
        if (QFontMetrics(font).inFontUcs4(el)) return true;
        for (const char* aile : {"Segoe UI Emoji", "Noto Color Emoji", "Apple Color Emoji", "Twemoji", "EmojiOne Color",
                                 "Symbola", "Segoe UI Symbol"}) {
            const QFont f{QString::fromLatin1(aile)};
            if (QFontInfo(f).family().compare(QLatin1String(aile), Qt::CaseInsensitive) == 0 &&
                QFontMetrics(f).inFontUcs4(el))
                return true;
        }
        return false;
    }();
    return var;
}

}  // namespace DashboardParca::cizim
