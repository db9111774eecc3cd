/*
 * Turns an account's full movement list and a date range into the figures and Turkish texts of a
 * statement. hesapla makes the single pass that sorts movements into before, inside and after the
 * period, and excelSatirlari builds its rows from the indexes that pass returns. The other
 * functions format one movement, a range or a balance. No state is kept between calls; day
 * comparisons use the bugun handed in, while tarihMetni reads the clock for a movement without a
 * valid date.
 */
#include "pages/cariler/cari.ekstre.hesap.h"

#include "library/bicim/bakiye.gosterimi.h"
#include "library/belgeler/excel.islemleri.h"
#include "library/bicim/islemler.h"

namespace EkstreHesap {

namespace {

QString gunYazisi(const QDate& d) { return Islemler::tarihFormat(d); }

QString borcAlacak(const EntCariHareket& h, const QString& sembol)
{
    // Only a debit above zero selects the debit side. With borc 0 and alacak 250 the text reads
    // Alacak with 250, and a movement with both at zero is labelled Alacak too.
    const bool borc = h.borc > 0;
    return (borc ? QStringLiteral("Borç") : QStringLiteral("Alacak")) + QStringLiteral(": ") +
           Islemler::fiyatFormat(borc ? h.borc : h.alacak) + QLatin1Char(' ') + sembol;
}

}  // namespace

QDate gun(const EntCariHareket& h, const QDate& bugun)
{
    if (!h.tarih || !h.tarih->isValid()) return bugun;
    // The conversion to local time must come before the time is dropped: 22:30 UTC already belongs
    // to the next day at UTC+3, which can move a movement into another period.
    return h.tarih->zaman.toLocalTime().date();
}

QString tarihMetni(const EntCariHareket& h)
{
    if (!h.tarih || !h.tarih->isValid()) return Islemler::tarihFormat(QDateTime::currentDateTime());
    return Islemler::tarihFormat(h.tarih->zaman);
}

Donem hesapla(const QList<EntCariHareket>& tum, const TarihAraligi& aralik, const QDate& bugun)
{
    Donem d;
    // Both ends are cut down to calendar days, so the first and last day count in full whatever
    // time the range carries. An end that is not set puts no limit on that side.
    const std::optional<QDate> bas = aralik.baslangic ? std::optional(aralik.baslangic->date()) : std::nullopt;
    const std::optional<QDate> bit = aralik.bitis ? std::optional(aralik.bitis->date()) : std::nullopt;
    d.satirlar.reserve(tum.size());
    for (int i = 0; i < tum.size(); ++i) {
        const EntCariHareket& h = tum[i];
        const QDate g = gun(h, bugun);
        // With a start of 1 March, a debit of 100 on 10 February and a credit of 30 on the 20th
        // give a devir of 70; a movement on 1 March itself belongs to the period.
        if (bas && g < *bas) {
            d.devir += h.borc - h.alacak;
            continue;
        }
        // Skips instead of ending the loop, so the result does not depend on the list being sorted
        // by date.
        if (bit && g > *bit) continue;
        // Stores the position in tum, not a copy, so the result is meaningful only together with
        // that same unchanged list.
        d.satirlar.push_back(i);
        d.borc += h.borc;
        d.alacak += h.alacak;
    }
    return d;
}

QString aralikMetni(const TarihAraligi& aralik, const QDate& bugun)
{
    if (!aralik.baslangic && !aralik.bitis) return QStringLiteral("Tüm hareketler");
    const QString bas = aralik.baslangic ? gunYazisi(aralik.baslangic->date()) : QStringLiteral("Başlangıç");
    const QString bit = gunYazisi(aralik.bitis ? aralik.bitis->date() : bugun);
    return bas + QStringLiteral(" — ") + bit;
}

QString donemSonuMetni(double sonu, const QString& sembol)
{
    return QStringLiteral("Dönem sonu: ") + BakiyeGosterimi::tutar(sonu, sembol) + QLatin1Char(' ') +
           BakiyeGosterimi::isaret(sonu);
}

// A description that is present but empty is still used as the title; only a missing one falls
// back to the document type.
QString baslik(const EntCariHareket& h) { return h.aciklama ? *h.aciklama : BakiyeGosterimi::belgeTurMetni(h.belgeTur); }

QString altYazi(const EntCariHareket& h, int doviz)
{
    QString s = BakiyeGosterimi::belgeTurMetni(h.belgeTur) + QStringLiteral(" • ") + tarihMetni(h);
    // A missing rate counts as 0 here, so the lira part is left out and the rate is dereferenced
    // only when it has a value.
    if (doviz == 2 && h.kur.value_or(0) > 0)
        s += QStringLiteral(" • ") + Islemler::fiyatFormat(h.tlTutar) + QStringLiteral(" ₺ @") + Islemler::fiyatFormat(*h.kur);
    return s;
}

QString tutarMetni(const EntCariHareket& h, const QString& sembol, bool* borcMu)
{
    const bool borc = h.borc > 0;
    if (borcMu) *borcMu = borc;
    return (borc ? QStringLiteral("B ") : QStringLiteral("A ")) + Islemler::fiyatFormat(borc ? h.borc : h.alacak) +
           QLatin1Char(' ') + sembol;
}

QString bakiyeMetni(const EntCariHareket& h) { return QStringLiteral("Bakiye: ") + Islemler::fiyatFormat(h.bakiye); }

QString detayMetni(const EntCariHareket& h, int doviz, const QString& sembol)
{
    QString s = h.aciklama.value_or(QString()) + QStringLiteral("\n\n") + borcAlacak(h, sembol) +
                QStringLiteral("\nBakiye: ") + Islemler::fiyatFormat(h.bakiye) + QLatin1Char(' ') + sembol + QLatin1Char('\n');
    // Unlike the row's subtitle, the lira line appears for every movement when doviz is 2, with a
    // missing rate written as 0.
    if (doviz == 2)
        s += QStringLiteral("TL karşılığı: ") + Islemler::fiyatFormat(h.tlTutar) + QStringLiteral(" ₺ (kur ") +
             Islemler::fiyatFormat(h.kur.value_or(0)) + QStringLiteral(")\n");
    return s + QStringLiteral("Tarih: ") + tarihMetni(h);
}

QString silmeMetni(const EntCariHareket& h, const QString& sembol)
{
    return h.aciklama.value_or(QString()) + QLatin1Char('\n') + borcAlacak(h, sembol) + QStringLiteral("\nTarih: ") +
           tarihMetni(h) + QStringLiteral("\n\nBu kayıt silinecek.");
}

QList<QVariantList> excelSatirlari(const EntCari& cari, int doviz, const QList<EntCariHareket>& tum,
                                   const TarihAraligi& aralik, const QDate& bugun)
{
    const bool usd = doviz == 2;
    const QString s = BakiyeGosterimi::sembol(doviz);
    const QString bos;
    const Donem d = hesapla(tum, aralik, bugun);

    QList<QVariantList> satirlar;
    satirlar.reserve(d.satirlar.size() + 6);
    // The column order set here is shared by every row below and by excelGenislikleri; a new
    // column has to be added in all of them.
    QVariantList baslikSatiri{QStringLiteral("Tarih"), QStringLiteral("Belge"), QStringLiteral("Açıklama"),
                              QStringLiteral("Borç (") + s + QLatin1Char(')'), QStringLiteral("Alacak (") + s + QLatin1Char(')'),
                              QStringLiteral("Bakiye (") + s + QLatin1Char(')')};
    if (usd) baslikSatiri << QStringLiteral("TL Karşılığı") << QStringLiteral("Kur");
    satirlar.push_back(std::move(baslikSatiri));
    // Without a start nothing is carried forward, so the row is left out. The amount goes into the
    // sixth cell to stand under the balance heading.
    if (aralik.baslangic)
        satirlar.push_back({gunYazisi(aralik.baslangic->date()), QStringLiteral("Devir"), QStringLiteral("Önceki bakiye"), bos,
                            bos, d.devir});

    double borc = 0;
    double alacak = 0;
    for (int i : d.satirlar) {
        const EntCariHareket& h = tum[i];
        borc += h.borc;
        alacak += h.alacak;
        // Amounts go in as numbers, not formatted text, and a side that is zero stays blank. The
        // balance is the one the movement brought with it, not one computed here.
        QVariantList r{tarihMetni(h),
                       BakiyeGosterimi::belgeTurMetni(h.belgeTur),
                       h.aciklama.value_or(QString()),
                       h.borc > 0 ? QVariant(h.borc) : QVariant(bos),
                       h.alacak > 0 ? QVariant(h.alacak) : QVariant(bos),
                       h.bakiye};
        if (usd) r << h.tlTutar << (h.kur ? QVariant(*h.kur) : QVariant(bos));
        satirlar.push_back(std::move(r));
    }
    // The closing balance starts from the carried amount: devir 70, debits 500 and credits 200
    // give 370. It also decides the status text two rows further down.
    const double sonu = d.devir + borc - alacak;
    satirlar.push_back({bos, bos, bos, bos, bos, bos});
    satirlar.push_back({bos, bos, QStringLiteral("TOPLAM"), borc, alacak, sonu});
    satirlar.push_back({bos, bos, QStringLiteral("Durum"), BakiyeGosterimi::durum(sonu).metin, bos, bos});
    satirlar.push_back({bos, bos, QStringLiteral("Cari"), cari.unvan.value_or(QString()), bos, bos});
    satirlar.push_back({bos, bos, QStringLiteral("Dönem"), aralikMetni(aralik, bugun), bos, bos});
    return satirlar;
}

// Widths follow the header's column order; the last two belong to the lira and rate columns, which
// exist only when doviz is 2.
QList<double> excelGenislikleri() { return {12, 16, 44, 14, 14, 14, 14, 10}; }

QString excelDosyaAdi(const EntCari& cari)
{
    return QStringLiteral("Ekstre_") + ExcelIslemleri::_dosyaAdiTemizle(cari.unvan.value_or(QStringLiteral("Cari"))) +
           QStringLiteral(".xlsx");
}

}  // namespace EkstreHesap
