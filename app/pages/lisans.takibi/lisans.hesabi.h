#pragma once

#include "library/models/ent.musteri.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

// The licence tracking's rows: one per product of every customer, with the calendar days to
// its end, its band and its texts.
namespace LisansHesabi {

// Bands of the days left.
enum class Bant { Dolmus = 0, Yakinda = 1, Aktif = 2 };
// The chips: all, then one per band.
enum class Filtre { Tumu = 0, Dolmus = 1, Yakinda = 2, Aktif = 3 };

struct UrunKaydi {
    qint64 sira = 0;  // place in the load: the row's key
    EntMusteri musteri;
    QString urunAdi;  // trimmed, may be empty
    QDateTime bitis;  // as the text gave it: local time, or UTC when it carried a zone
};

// The end's calendar date, as written, minus today's: negative once passed. The time of day
// plays no part.
[[nodiscard]] qint64 kalanGun(const QDateTime& bitis, QDate bugun);
[[nodiscard]] Bant bant(qint64 kalanGun);
// "N gün geçti", "Bugün doluyor" or "N gün kaldı".
[[nodiscard]] QString kalanMetin(qint64 kalanGun);

// Every customer's products in the order received, then sorted by the days left (the longest
// overdue first; ties keep that order). Customers whose product text is blank or no JSON array,
// and products without a readable end date, are left out.
[[nodiscard]] QList<UrunKaydi> kayitlar(const QList<EntMusteri>& musteriler, QDate bugun);

struct Sayilar {
    int dolmus = 0;
    int yakinda = 0;
    int aktif = 0;
};
[[nodiscard]] Sayilar say(const QList<UrunKaydi>& kayitlar, QDate bugun);

// The rows of a chip and a search: the text trimmed, found in the product name or in the
// customer's title whatever its case, the Turkish dotted and dotless i taken as one letter.
[[nodiscard]] QString aramaMetni(const UrunKaydi& k);  // what the search looks in, folded
[[nodiscard]] QList<UrunKaydi> bantaGore(const QList<UrunKaydi>& kayitlar, Filtre filtre, QDate bugun);
[[nodiscard]] QList<UrunKaydi> suz(const QList<UrunKaydi>& kayitlar, Filtre filtre, const QString& arama, QDate bugun);

}  // namespace LisansHesabi
