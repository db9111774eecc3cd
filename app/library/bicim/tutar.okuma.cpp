/*
 * Converts between typed amounts and doubles. The readers go through oku and differ in what
 * replaces a missing value; yazSabit rounds first and leaves the text to yaz. A finite number
 * written by yaz reads back through oku as the same double.
 */
#include "library/bicim/tutar.okuma.h"

#include <QLocale>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

namespace Tutar {

std::optional<double> oku(const QString& metin)
{
    QString t = metin.trimmed();
    if (t.isEmpty()) return std::nullopt;
    // "1.500,75" becomes "1500.75". A second comma leaves two points, and the text is then
    // refused.
    if (t.contains(QLatin1Char(','))) {
        t.remove(QLatin1Char('.'));
        t.replace(QLatin1Char(','), QLatin1Char('.'));
    }
    bool ok = false;
    const double d = QLocale::c().toDouble(t, &ok);
    // "inf" and "nan" read as numbers in the C locale; no one types them as an amount.
    if (!ok || !std::isfinite(d)) return std::nullopt;
    return d;
}

double okuSifir(const QString& metin) { return oku(metin).value_or(0.0); }

std::optional<double> okuBosSifir(const QString& metin)
{
    // Tested ahead of oku, which gives none for empty and unreadable text alike.
    if (metin.trimmed().isEmpty()) return 0.0;
    return oku(metin);
}

QString yaz(double d, int enAzBasamak)
{
    if (!std::isfinite(d)) d = 0;
    // Fixed notation has no exponent, so the largest doubles need 309 digits.
    char buf[400];
    const auto [son, hata] = std::to_chars(buf, buf + sizeof buf, std::fabs(d), std::chars_format::fixed);
    if (hata != std::errc()) return QStringLiteral("0");
    const std::string_view s(buf, static_cast<size_t>(son - buf));
    const size_t nokta = s.find('.');
    const std::string_view tam = s.substr(0, nokta);
    const std::string_view kesir = nokta == std::string_view::npos ? std::string_view() : s.substr(nokta + 1);
    QString out;
    out.reserve(static_cast<qsizetype>(tam.size() + kesir.size() + enAzBasamak + 3));
    if (d < 0) out += QLatin1Char('-');  // -0.0 is not negative here
    out += QLatin1String(tam.data(), static_cast<qsizetype>(tam.size()));
    const qsizetype basamak = std::max<qsizetype>(static_cast<qsizetype>(kesir.size()), enAzBasamak);
    if (basamak > 0) {
        out += QLatin1Char(',');
        out += QLatin1String(kesir.data(), static_cast<qsizetype>(kesir.size()));
        for (qsizetype i = static_cast<qsizetype>(kesir.size()); i < basamak; ++i) out += QLatin1Char('0');
    }
    return out;
}

QString yazSabit(double d, int basamak)
{
    if (!std::isfinite(d)) d = 0;
    const double olcek = std::pow(10.0, basamak);
    // Ties of the exact binary value sit at odd multiples of 1 / 2^(basamak+1); elsewhere the
    // correctly rounded fixed text already rounds the nearer way.
    const double adim = std::ldexp(1.0, basamak + 1);
    const double x = d * adim;
    double y = 0;
    // 2.5 to 0 places gives x = 5, which is odd, so the result is floor(2.5) + 1 = 3; to_chars
    // would round the tie to 2. 1.005 to 2 places is stored slightly below the tie, x is not
    // whole, and it becomes 1.00.
    if (std::fabs(x) < 9007199254740992.0 && x == std::trunc(x) && std::fmod(x, 2) != 0) {
        y = std::copysign((std::floor(std::fabs(d) * olcek) + 1) / olcek, d);
    } else {
        char buf[400];
        const auto r = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::fixed, basamak);
        std::from_chars(buf, r.ptr, y);
    }
    if (y == 0) y = 0;  // no "-0,00"
    // The shortest text of y has at most `basamak` decimals, so yaz only pads with zeros.
    return yaz(y, basamak);
}

}  // namespace Tutar
