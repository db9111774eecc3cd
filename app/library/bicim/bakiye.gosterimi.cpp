/*
 * Turns balances, currencies and type codes into the Turkish words, signs and colours shown for
 * accounts. Each function works from its arguments alone. A missing code falls to the default of
 * its function, and a NaN balance passes neither sign test, so durum calls it closed and isaret
 * leaves it unmarked.
 */
#include "library/bicim/bakiye.gosterimi.h"

#include "library/bicim/islemler.h"

#include <cmath>

namespace BakiyeGosterimi {

Durum durum(double bakiye)
{
    if (bakiye > 0) return {QStringLiteral("Borçlu"), kirmizi};
    if (bakiye < 0) return {QStringLiteral("Alacaklı"), yesil};
    return {QStringLiteral("Kapalı"), gri};
}

QString sembol(std::optional<qint64> doviz) { return doviz == 2 ? QStringLiteral("$") : QStringLiteral("₺"); }

QString tutar(double bakiye, const QString& sembol)
{
    // A NaN becomes "0,00" here, in step with the closed state durum gives it; isaretli passes it
    // on and shows "—".
    return Islemler::fiyatFormat(std::isnan(bakiye) ? 0.0 : std::abs(bakiye)) + QLatin1Char(' ') + sembol;
}

QString isaretli(double deger, const QString& sembol) { return Islemler::fiyatFormat(deger) + QLatin1Char(' ') + sembol; }

QString isaret(double bakiye)
{
    if (bakiye > 0) return QStringLiteral("(B)");
    if (bakiye < 0) return QStringLiteral("(A)");
    return {};
}

QString belgeTurMetni(std::optional<qint64> belgeTur)
{
    switch (belgeTur.value_or(0)) {
    case 1: return QStringLiteral("Satış Faturası");
    case 2: return QStringLiteral("Tahsilat");
    case 3: return QStringLiteral("Alış Faturası");
    case 4: return QStringLiteral("Ödeme");
    case 5: return QStringLiteral("Cari Mahsup");
    default: return QString();
    }
}

QString cariTipiMetni(std::optional<qint64> cariTipi)
{
    if (cariTipi == 2) return QStringLiteral("Tedarikçi");
    if (cariTipi == 3) return QStringLiteral("Müşteri/Tedarikçi");
    return QStringLiteral("Müşteri");
}

}  // namespace BakiyeGosterimi
