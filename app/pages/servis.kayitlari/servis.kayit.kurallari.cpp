/*
 * Decides, without any widget, which service records and statuses the screens show and what an
 * edit writes. Records are filtered by delivery and sorted by change date, then split by status
 * name into tabs or board columns. For writing, a record is copied and given a new status, text
 * and detail id; a detail id of 0 stands for a new line, while 1 or more marks an existing one
 * that may not be edited. The functions keep no state between calls and hand back new values.
 */
#include "pages/servis.kayitlari/servis.kayit.kurallari.h"


#include <QDateTime>
#include <QHash>

#include <algorithm>
#include <utility>
#include <vector>

namespace ServisKurallari {

namespace {

// Gives a reference, not a copy, because sayfaKayitlari keeps the address while it sorts. The
// fallback date is static for the same reason: its address stays good after the return.
const QDateTime& siralamaTarihi(const EntVwServisKayit& k)
{
    static const QDateTime bos(QDate(1970, 1, 1), QTime(0, 0), Qt::LocalTime);
    return k.guncellemeTarihi && k.guncellemeTarihi->isValid() ? k.guncellemeTarihi->zaman : bos;
}

}  // namespace

QList<EntVwServisKayit> sayfaKayitlari(QList<EntVwServisKayit> kayitlar, KayitModu mod)
{
    const bool teslim = mod == KayitModu::Teslim;
    // Must come before the addresses of the dates are taken, as removing records shifts those that
    // remain.
    kayitlar.removeIf([teslim](const EntVwServisKayit& k) { return k.teslimEdildi.value_or(false) != teslim; });
    // The places are sorted beside pointers to their dates (the sort moves plain pairs, not dates),
    // and each (large) record is moved once.
    std::vector<std::pair<const QDateTime*, qsizetype>> sira;
    sira.reserve(size_t(kayitlar.size()));
    for (qsizetype i = 0; i < kayitlar.size(); ++i) sira.emplace_back(&siralamaTarihi(kayitlar.at(i)), i);
    // Stable, so records with equal dates, including those without one, keep the order they came
    // in. Dates of 3 May, none and 5 May come out as 5 May, 3 May, none.
    std::stable_sort(sira.begin(), sira.end(), [](const auto& a, const auto& b) { return *a.first > *b.first; });
    QList<EntVwServisKayit> sirali;
    sirali.reserve(kayitlar.size());
    // The date pointers are no longer used from here on, so the records they point into may be
    // moved away.
    for (const auto& [tarih, i] : sira) sirali.append(std::move(kayitlar[i]));
    return sirali;
}

QList<EntDurum> sayfaDurumlari(const QList<EntDurum>& durumlar)
{
    EntDurum tumu;
    tumu.id = 0;
    tumu.durumAdi = QStringLiteral("Tümü");
    QList<EntDurum> liste{tumu};
    liste.append(durumlar);
    return liste;
}

int sekmeSiniri(int sekme, int sekmeSayisi)
{
    // std::clamp needs an upper bound not below the lower one, and with no tabs the bound would be
    // -1. With three tabs, a stored 5 becomes 2 and a stored -1 becomes 0.
    if (sekmeSayisi < 1) return 0;
    return std::clamp(sekme, 0, sekmeSayisi - 1);
}

QList<EntVwServisKayit> sekmeKayitlari(const QList<EntVwServisKayit>& kayitlar, const QList<EntDurum>& sayfaDurumlari,
                                       int sekme)
{
    // The first tab and an index outside the list both give the unfiltered records.
    if (sekme <= 0 || sekme >= sayfaDurumlari.size()) return kayitlar;
    return sutunKayitlari(kayitlar, sayfaDurumlari.at(sekme));
}

QList<EntDurum> panoSutunlari(const QList<EntDurum>& sayfaDurumlari)
{
    QList<EntDurum> sutunlar;
    for (const EntDurum& d : sayfaDurumlari)
        if (d.id.value_or(0) > 0) sutunlar.append(d);
    return sutunlar;
}

QList<EntVwServisKayit> sutunKayitlari(const QList<EntVwServisKayit>& kayitlar, const EntDurum& durum)
{
    // Counted first: a column's list grows once, not by doublings of large records.
    qsizetype n = 0;
    // The comparison is between optionals: a record without a status name matches a status without
    // one, and an absent name differs from an empty one.
    for (const EntVwServisKayit& k : kayitlar) n += k.durumAdi == durum.durumAdi;
    QList<EntVwServisKayit> sonuc;
    sonuc.reserve(n);
    for (const EntVwServisKayit& k : kayitlar)
        if (k.durumAdi == durum.durumAdi) sonuc.append(k);
    return sonuc;
}

QList<QList<EntVwServisKayit>> sutunlaraAyir(const QList<EntVwServisKayit>& kayitlar, const QList<EntDurum>& sutunlar)
{
    // The columns of each status name (two statuses may share one), then each record looked up once.
    QHash<QString, QList<int>> adlar;
    QList<int> adsizlar;  // the columns without a name take the records without one
    for (int i = 0; i < sutunlar.size(); ++i) {
        if (sutunlar[i].durumAdi) adlar[*sutunlar[i].durumAdi].append(i);
        else adsizlar.append(i);
    }
    std::vector<const QList<int>*> yerler;
    yerler.reserve(size_t(kayitlar.size()));
    std::vector<qsizetype> sayilar(size_t(sutunlar.size()), 0);
    for (const EntVwServisKayit& k : kayitlar) {
        // Three cases: a record without a name goes to the nameless columns, a known name to its
        // columns, and an unknown name gives null and lands in no column.
        const QList<int>* y = &adsizlar;
        if (k.durumAdi) {
            const auto it = adlar.constFind(*k.durumAdi);
            // The pointer leads into the hash, which is complete by now; inserting into adlar
            // after this point could leave it dangling.
            y = it == adlar.cend() ? nullptr : &*it;
        }
        yerler.push_back(y);
        // A record is counted in each column that shares its name: if columns 0 and 2 are both
        // called "Hazır", one such record adds 1 to both.
        if (y)
            for (const int s : *y) ++sayilar[size_t(s)];
    }
    // Counted first: a column's list grows once, not by doublings of large records.
    QList<QList<EntVwServisKayit>> sonuc(sutunlar.size());
    for (qsizetype s = 0; s < sutunlar.size(); ++s) sonuc[s].reserve(sayilar[size_t(s)]);
    for (qsizetype i = 0; i < kayitlar.size(); ++i)
        if (const QList<int>* y = yerler[size_t(i)])
            for (const int s : *y) sonuc[s].append(kayitlar.at(i));
    return sonuc;
}

bool kabulEder(const EntVwServisKayit& kayit, const EntDurum& durum) { return kayit.durumAdi != durum.durumAdi; }

QString panoIcerigi(const EntDurum& durum)
{
    return QStringLiteral("Durum panodan \"") + durum.durumAdi.value_or(QString()) + QStringLiteral("\" olarak güncellendi.");
}

EntServisKayit panoKaydi(EntServisKayit okunan, const EntDurum& durum)
{
    okunan.durumId = durum.id;
    okunan.detayId = 0;
    okunan.icerik = panoIcerigi(durum);
    return okunan;
}

bool okumaTamam(const EntServisKayit& okunan, qint64 kayitId)
{
    // An id of 0 or below is refused even if the record read carries the same number.
    return kayitId > 0 && okunan.id && *okunan.id == kayitId;
}

bool ekleyebilir(KayitModu mod, const EntYetki& yetki, bool servisYazar)
{
    return mod == KayitModu::Acik && yetki.servisKaydiEkleyebilsin.value_or(true) && servisYazar;
}

bool duzenlenebilir(const std::optional<EntServisKayit>& kayit)
{
    // No record gives -1 and a new line gives 0, both below 1 and so editable; a line with id 1 is
    // not.
    const qint64 detay = kayit ? kayit->detayId.value_or(-1) : -1;
    return detay < 1;
}

QList<QVariantMap> durumSecenekleri(const QList<EntDurum>& durumlar)
{
    QList<QVariantMap> secenekler;
    secenekler.reserve(durumlar.size());
    for (const EntDurum& d : durumlar) {
        QVariantMap m;
        for (const auto& [anahtar, deger] : d.toJson()) {
            // Null, bool and integer values keep their type in the map; the remaining kinds are
            // stored as text.
            switch (deger.tur()) {
            case JsonDeger::Tur::Null: m.insert(anahtar, QVariant()); break;
            case JsonDeger::Tur::Bool: m.insert(anahtar, deger.toBool()); break;
            case JsonDeger::Tur::Int: m.insert(anahtar, deger.toInt()); break;
            default: m.insert(anahtar, deger.metinBicimi()); break;
            }
        }
        secenekler.append(m);
    }
    return secenekler;
}

QString durumDegeri(const std::optional<qint64>& durumId) { return QString::number(durumId.value_or(-1)); }

qint64 secilenDurum(const QString& deger)
{
    bool ok = false;
    // Surrounding spaces are accepted: " 7 " gives 7, while "abc" or an empty text gives 0. The
    // "-1" written by durumDegeri reads back as -1, and kayitEngeli refuses both 0 and -1.
    const qint64 id = deger.trimmed().toLongLong(&ok);
    return ok ? id : 0;
}

std::optional<QString> kayitEngeli(const EntServisKayit& kayit)
{
    if (kayit.durumId.value_or(-1) <= 0) return QStringLiteral("Lütfen durum seçiniz!");
    return std::nullopt;
}

QList<EntServisDetay> tersSirada(QList<EntServisDetay> satirlar)
{
    std::reverse(satirlar.begin(), satirlar.end());
    return satirlar;
}

EntServisKayit yeniSatirKaydi(EntServisKayit kayit)
{
    // With -1 the drop-down starts on its "nothing chosen" value, and kayitEngeli blocks saving
    // until a status is picked.
    kayit.durumId = -1;
    kayit.icerik = QString();
    kayit.detayId = 0;
    return kayit;
}

EntServisKayit satirKaydi(EntServisKayit kayit, const EntServisDetay& satir)
{
    kayit.durumId = satir.durumId;
    kayit.icerik = satir.detayIcerik;
    kayit.detayId = satir.id;
    kayit.teslimEdildi = satir.teslimEdildi;
    return kayit;
}

}  // namespace ServisKurallari
