#pragma once

#include "library/arkaplan/arka.plan.h"
#include "library/rapor/rapor.bicim.h"
#include "library/rapor/rapor.tablo.h"

#include <QList>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

// The rows of a report made once per load: each record's table row with its texts formatted and
// its search text, so a search keystroke only picks rows and adds up figures.
template<typename T>
struct RaporOnbellegi {
    QList<T> kayitlar;
    QList<RaporSatir> satirlar;  // one per record, in the server's order, without taps
    QStringList aramalar;        // aramaKatla of each record's search text

    // Indexes of the records whose search text holds `arama` (all for an empty one).
    [[nodiscard]] QList<int> suz(const QString& arama) const
    {
        const QString a = aramaKatla(arama);
        QList<int> l;
        l.reserve(kayitlar.size());
        for (qsizetype i = 0; i < aramalar.size(); ++i)
            if (a.isEmpty() || aramalar[i].contains(a)) l.append(int(i));
        return l;
    }
};

// The columns after the first (the name) take the width the longest text of `satirlar` needs in
// each; the name gives way, down to about its first `adHarfi` letters, and only then the others.
inline QList<RaporKolon> butunKolonlar(QList<RaporKolon> kolonlar, const QList<RaporSatir>& satirlar, qsizetype adHarfi = 10)
{
    for (const RaporSatir& r : satirlar)
        for (qsizetype k = 0; k < kolonlar.size() && k < r.hucreler.size(); ++k)
            if (r.hucreler[k].metin.size() > kolonlar[k].enGenisMetin.size()) kolonlar[k].enGenisMetin = r.hucreler[k].metin;
    if (!kolonlar.isEmpty()) kolonlar[0].enGenisMetin.truncate(adHarfi);
    return kolonlar;
}

// The records with their search texts only, for a report whose rows are made as they are shown
// (kaynakYap); call it on a worker.
template<typename T, typename A>
RaporOnbellegi<T> aramalarlaYap(QList<T> kayitlar, A arama)
{
    RaporOnbellegi<T> o;
    o.aramalar.reserve(kayitlar.size());
    for (const T& k : std::as_const(kayitlar)) o.aramalar.append(aramaKatla(arama(k)));
    o.kayitlar = std::move(kayitlar);
    return o;
}

// The rows at `secilen` (a search's result) as the table makes them when shown: `satir` makes a
// record's row on the table's thread, `sira` gives its sort key on a worker.
template<typename T, typename S, typename K>
RaporSatirKaynagi kaynakYap(const RaporOnbellegi<T>& o, QList<int> secilen, S satir, K sira, bool ciftSatirli)
{
    RaporSatirKaynagi k;
    k.adet = secilen.size();
    k.satir = [kayitlar = o.kayitlar, secilen, satir](qsizetype j) { return satir(kayitlar[secilen[j]]); };
    k.siraDegeri = [kayitlar = o.kayitlar, secilen, sira](qsizetype j, int kolon) { return sira(kayitlar[secilen[j]], kolon); };
    k.ciftSatirli = ciftSatirli && k.adet > 0;
    return k;
}

// Builds the rows on a worker: `satir` and `arama` see plain records only. Callers hand the list
// in as a named value: g++ 12 destroys some temporaries of a co_await operand twice.
template<typename T, typename S, typename A>
QCoro::Task<RaporOnbellegi<T>> onbellekYap(QList<T> kayitlar, S satir, A arama)
{
    auto is = [kayitlar = std::move(kayitlar), satir, arama]() mutable {
        RaporOnbellegi<T> o;
        o.satirlar.reserve(kayitlar.size());
        o.aramalar.reserve(kayitlar.size());
        for (const T& k : std::as_const(kayitlar)) {
            o.satirlar.append(satir(k));
            o.aramalar.append(aramaKatla(arama(k)));
        }
        o.kayitlar = std::move(kayitlar);
        return o;
    };
    co_return co_await arkaPlanda(std::move(is));
}
