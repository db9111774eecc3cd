#include "library/classes/tutar.okuma.h"

#include <QLocale>

#include <cmath>

namespace Tutar {

std::optional<double> oku(const QString& metin)
{
    QString t = metin.trimmed();
    if (t.isEmpty()) return std::nullopt;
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
    if (metin.trimmed().isEmpty()) return 0.0;
    return oku(metin);
}

}  // namespace Tutar
