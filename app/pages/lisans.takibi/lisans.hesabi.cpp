/*
 * Turns the product JSON stored with each customer into dated rows, then counts, filters and
 * searches them. kayitlar() makes and sorts the rows; the other functions work on that list and
 * keep its order. Nothing here reads the clock: today comes in as a parameter, so one value gives
 * matching bands and counts.
 */
#include "pages/lisans.takibi/lisans.hesabi.h"

#include "library/json/json.h"
#include "library/rapor/rapor.bicim.h"

#include <algorithm>

namespace LisansHesabi {

// With an end on the 3rd, today the 1st gives 2 and today the 5th gives -2.
qint64 kalanGun(const QDateTime& bitis, QDate bugun) { return bugun.daysTo(bitis.date()); }

// Both edges belong to Yakinda: -1 is Dolmus, 0 and 30 are Yakinda, 31 is Aktif.
Bant bant(qint64 kalanGun)
{
    if (kalanGun < 0) return Bant::Dolmus;
    if (kalanGun <= 30) return Bant::Yakinda;
    return Bant::Aktif;
}

QString kalanMetin(qint64 kalanGun)
{
    if (kalanGun < 0) return QString::number(-kalanGun) + QStringLiteral(" gün geçti");
    if (kalanGun == 0) return QStringLiteral("Bugün doluyor");
    return QString::number(kalanGun) + QStringLiteral(" gün kaldı");
}

QList<UrunKaydi> kayitlar(const QList<EntMusteri>& musteriler, QDate bugun)
{
    QList<UrunKaydi> satirlar;
    for (const EntMusteri& m : musteriler) {
        const QString metin = m.musteriUrunleriJson.value_or(QString());
        if (metin.trimmed().isEmpty()) continue;
        const std::optional<JsonDeger> kok = JsonDeger::parse(metin.toUtf8());
        if (!kok || !kok->isArray()) continue;
        for (const JsonDeger& urun : kok->toArray()) {
            const JsonDeger bitis = urun.value("bitisTarihi");
            const std::optional<Tarih> t = Tarih::parse(bitis.isNull() ? QString() : bitis.metinBicimi());
            if (!t || !t->isValid()) continue;
            const JsonDeger ad = urun.value("urunAdi");
            // The size before the append numbers the rows 0, 1, 2 without gaps for skipped
            // products. Sorting comes later, so sira is not the place on screen.
            satirlar.append(UrunKaydi{satirlar.size(), m, (ad.isNull() ? QString() : ad.metinBicimi()).trimmed(), t->zaman});
        }
    }
    std::stable_sort(satirlar.begin(), satirlar.end(), [bugun](const UrunKaydi& a, const UrunKaydi& b) {
        return kalanGun(a.bitis, bugun) < kalanGun(b.bitis, bugun);
    });
    return satirlar;
}

// Days left of -3, 0, 12 and 40 give dolmus 1, yakinda 2, aktif 1.
Sayilar say(const QList<UrunKaydi>& kayitlar, QDate bugun)
{
    Sayilar s;
    for (const UrunKaydi& k : kayitlar) {
        switch (bant(kalanGun(k.bitis, bugun))) {
        case Bant::Dolmus: ++s.dolmus; break;
        case Bant::Yakinda: ++s.yakinda; break;
        case Bant::Aktif: ++s.aktif; break;
        }
    }
    return s;
}

QString aramaMetni(const UrunKaydi& k)
{
    // The line break keeps a one-line search from matching across the end of the product and the
    // start of the title.
    return aramaKatla(k.urunAdi) + u'\n' + aramaKatla(k.musteri.musteriUnvani.value_or(QString()));
}

QList<UrunKaydi> bantaGore(const QList<UrunKaydi>& kayitlar, Filtre filtre, QDate bugun)
{
    if (filtre == Filtre::Tumu) return kayitlar;
    QList<UrunKaydi> sonuc;
    // Filters sit one above their bands because Tumu takes 0: Filtre::Yakinda is 2, and 2 - 1 is
    // Bant::Yakinda.
    for (const UrunKaydi& k : kayitlar)
        if (int(bant(kalanGun(k.bitis, bugun))) == int(filtre) - 1) sonuc.append(k);
    return sonuc;
}

QList<UrunKaydi> suz(const QList<UrunKaydi>& kayitlar, Filtre filtre, const QString& arama, QDate bugun)
{
    // Folded the same way as aramaMetni(), or the two would not compare; an empty result lets
    // every row of the band through.
    const QString aranan = aramaKatla(arama);
    QList<UrunKaydi> sonuc;
    for (const UrunKaydi& k : bantaGore(kayitlar, filtre, bugun))
        if (aranan.isEmpty() || aramaMetni(k).contains(aranan)) sonuc.append(k);
    return sonuc;
}

}  // namespace LisansHesabi
