/*
 * Turns a quick-period code into a start and an end, and tells whether a given range still matches
 * a code. aralik and secili both take the first day from baslangicGunu, so they agree on where a
 * period starts. The current day or time comes from the caller.
 */
#include "library/bicim/tarih.araliklari.h"

namespace HizliAralik {

const QList<Secenek>& secenekler()
{
    static const QList<Secenek> s{{QStringLiteral("tum"), QStringLiteral("Tümü")},
                                  {QStringLiteral("ay"), QStringLiteral("Bu Ay")},
                                  {QStringLiteral("3ay"), QStringLiteral("Son 3 Ay")},
                                  {QStringLiteral("yil"), QStringLiteral("Bu Yıl")}};
    return s;
}

std::optional<QDate> baslangicGunu(const QString& kod, const QDate& bugun)
{
    const QDate ayBasi(bugun.year(), bugun.month(), 1);
    if (kod == QLatin1String("ay")) return ayBasi;
    if (kod == QLatin1String("3ay")) return ayBasi.addMonths(-2);  // crosses the new year: January -> 1 November
    if (kod == QLatin1String("yil")) return QDate(bugun.year(), 1, 1);
    return std::nullopt;
}

std::optional<TarihAraligi> aralik(const QString& kod, const QDateTime& simdi)
{
    // Caught first, because baslangicGunu gives none for this code just as for an unknown one.
    if (kod == QLatin1String("tum")) return TarihAraligi{};
    const auto bas = baslangicGunu(kod, simdi.date());
    if (!bas) return std::nullopt;
    return TarihAraligi{QDateTime(*bas, QTime(0, 0)), simdi};
}

bool secili(const QString& kod, const TarihAraligi& a, const QDate& bugun)
{
    if (kod == QLatin1String("tum")) return !a.baslangic && !a.bitis;
    const auto bas = baslangicGunu(kod, bugun);
    if (!bas || !a.baslangic || !a.bitis) return false;
    // The end's time of day is ignored, since aralik stores the moment it was called with.
    return a.baslangic->date() == *bas && a.bitis->date() == bugun;
}

}  // namespace HizliAralik
