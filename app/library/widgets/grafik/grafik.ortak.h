#pragma once

#include <QColor>
#include <QDate>
#include <QFont>
#include <QList>
#include <QString>

#include <optional>

// Fixed chart colours: charts never take them from the theme.
namespace GrafikRenk {
inline const QColor lacivert{0x1A, 0x23, 0x7E};
inline const QColor teal{0x00, 0x96, 0x88};
inline const QColor turuncu{0xFF, 0x98, 0x00};
inline const QColor mor{0x9C, 0x27, 0xB0};
inline const QColor indigo{0x3F, 0x51, 0xB5};
inline const QColor pembe{0xE9, 0x1E, 0x63};
inline const QColor kahve{0x79, 0x55, 0x48};
inline const QColor kirmizi{0xF4, 0x43, 0x36};
inline const QColor kirmiziAccent{0xFF, 0x52, 0x52};
inline const QColor koyuMetin{0x21, 0x21, 0x21};
inline const QColor gri200{0xEE, 0xEE, 0xEE};
inline const QColor gri500{0x9E, 0x9E, 0x9E};
inline const QColor gri600{0x75, 0x75, 0x75};
inline const QColor gri700{0x61, 0x61, 0x61};
inline const QColor kartCerceve{0xE0, 0xE0, 0xE0};
}  // namespace GrafikRenk

// Item i of a chart takes palette colour i modulo 7.
[[nodiscard]] QColor paletRengi(qsizetype i);

// Short amount for tight spots ("1,2 B", "3,46 Mn"); no currency sign, no thousands separators.
[[nodiscard]] QString kisaTutar(double tutar);
// Three-letter Turkish month name of the date ("Oca" … "Ara"); empty for an invalid date.
[[nodiscard]] QString ayKisa(const QDate& tarih);
// Full money text of the charts: fiyatFormat followed by " ₺".
[[nodiscard]] QString paraEtiketi(double tutar);

// |x| written with the given decimals, rounding the exact stored value to nearest and exact
// halves away from zero (printf would round halves to even). Digits only, with `ayirac` as the
// decimal mark.
[[nodiscard]] QString sabitOndalik(double mutlak, int basamak, QChar ayirac);

// Top of a value scale: the largest value, never below 1.
[[nodiscard]] double olcekTepesi(const QList<double>& degerler);
// A stored selection counts only while it lies inside the data.
[[nodiscard]] inline std::optional<int> gecerliSecim(std::optional<int> secili, qsizetype n)
{
    if (secili && *secili >= 0 && *secili < n) return secili;
    return std::nullopt;
}

// Chart text sizes are given in logical pixels; fractional ones go through the point size
// (96 dpi logical, so 0.75 pt per pixel).
[[nodiscard]] QFont grafikFontu(qreal piksel, QFont::Weight kalinlik = QFont::Normal);
