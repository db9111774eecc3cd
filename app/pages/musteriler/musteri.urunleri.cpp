/*
 * Turns a customer's products between the JSON text on the record and a list, and works out the
 * dates, day counts and texts shown for them. These are free functions without state; `simdi` is
 * passed in, so a caller can use one moment for several answers. The active test and the texts
 * with days left rest on `kalanGun`, fed by dates that `tarih` reads with a fallback.
 */
#include "pages/musteriler/musteri.urunleri.h"

#include "library/bicim/islemler.h"

namespace MusteriUrunleri {

JsonDizi oku(const std::optional<QString>& metin)
{
    const std::optional<JsonDeger> kok = JsonDeger::parse(metin.value_or(QStringLiteral("[]")).toUtf8());
    if (!kok || !kok->isArray()) return {};
    return kok->toArray();
}

QString yaz(const JsonDizi& urunler) { return QString::fromUtf8(JsonDeger(urunler).yaz()); }

QString tarihMetni(const QDateTime& tarih) { return Tarih(tarih.toLocalTime()).yaz(); }

// As the fallback for an end date it lies far in the past, so a product without a readable end
// counts as expired.
QDateTime okunamayanTarih() { return QDateTime(QDate(1970, 1, 1), QTime(0, 0), Qt::LocalTime); }

QDateTime tarih(const JsonDeger& urun, QAnyStringView anahtar, const QDateTime& yedek)
{
    const JsonDeger d = urun.value(anahtar);
    if (!d.isString()) return yedek;
    const std::optional<Tarih> t = Tarih::parse(d.toString());
    return t && t->isValid() ? t->zaman : yedek;
}

QDateTime gelecekYilBasi(const QDateTime& simdi)
{
    // The year is taken after the change to local time: 22:30 UTC on 31 December 2026 is already
    // 2027 at UTC+3, which gives 1 January 2028.
    return QDateTime(QDate(simdi.toLocalTime().date().year() + 1, 1, 1), QTime(0, 0), Qt::LocalTime);
}

// Past ends are cut towards zero too: 5 hours ago is 0 and 30 hours ago is -1, so 0 has to count
// as expired.
qint64 kalanGun(const QDateTime& bitis, const QDateTime& simdi) { return simdi.msecsTo(bitis) / (24LL * 60 * 60 * 1000); }

JsonNesne yeniUrun(const QDateTime& simdi)
{
    JsonNesne u;
    u.ekle("urunId", simdi.toMSecsSinceEpoch())
        .ekle("urunAdi", QString())
        .ekle("baslangicTarihi", tarihMetni(simdi))
        .ekle("bitisTarihi", tarihMetni(gelecekYilBasi(simdi)));
    return u;
}

QString ad(const JsonDeger& urun)
{
    const JsonDeger a = urun.value("urunAdi");
    return a.isNull() ? QString() : a.metinBicimi();
}

bool aktif(const JsonDeger& urun, const QDateTime& simdi)
{
    return kalanGun(tarih(urun, "bitisTarihi", okunamayanTarih()), simdi) > 0;
}

QString altYazi(const JsonDeger& urun, const QDateTime& simdi)
{
    const QDateTime bas = tarih(urun, "baslangicTarihi", okunamayanTarih());
    const QDateTime bit = tarih(urun, "bitisTarihi", okunamayanTarih());
    const qint64 n = kalanGun(bit, simdi);
    return Islemler::tarihFormat(bas) + QStringLiteral(" - ") + Islemler::tarihFormat(bit) + QStringLiteral("  •  ")
        + (n > 0 ? QString::number(n) + QStringLiteral(" gün kaldı") : QStringLiteral("Süresi doldu"));
}

QString bitisBandi(const QDateTime& bitis, const QDateTime& simdi)
{
    const qint64 m = kalanGun(bitis, simdi);
    return m < 1 ? QStringLiteral("Süresi doldu") : QStringLiteral("Aktif — ") + QString::number(m) + QStringLiteral(" gün kaldı");
}

QString silmeSorusu(const JsonDeger& urun)
{
    const JsonDeger a = urun.value("urunAdi");
    // Only a null name is replaced; an empty one stays as empty quotes.
    return u'"' + (a.isNull() ? QStringLiteral("Bu ürün") : a.metinBicimi()) + QStringLiteral("\" listeden kaldırılacak. Onaylıyor musunuz?");
}

}  // namespace MusteriUrunleri
