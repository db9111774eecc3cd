/*
 * Turns the quote report's data into what its screen and spreadsheet show. The functions keep no
 * state and take the current time or day as an argument, so the same input gives the same result.
 * Status keys, not their display names, are what is passed around and compared; durumAdi and
 * durumRengi translate them at the end. The export builds on the same names and on the order given
 * by durumlar.
 */
#include "pages/teklifler/teklif.rapor.hesap.h"

#include "library/bicim/islemler.h"
#include "library/json/json.h"
#include "library/rapor/rapor.bicim.h"
#include "library/rapor/rapor.renk.h"
#include "library/theme/tema.renk.h"
#include "library/widgets/grafik/grafik.ortak.h"

#include <cmath>

namespace TeklifRaporHesap {

// Built at the first call and returned by reference; excelSatirlari writes its group rows in this
// order.
const QList<QString>& durumlar()
{
    static const QList<QString> l{TeklifDurum::faturalandi, TeklifDurum::onaylandi, TeklifDurum::bekliyor};
    return l;
}

QString durumAdi(const QString& durum)
{
    if (durum == TeklifDurum::faturalandi) return QStringLiteral("Faturalanan");
    if (durum == TeklifDurum::onaylandi) return QStringLiteral("Onaylanan");
    return QStringLiteral("Onay Bekleyen");
}

QColor durumRengi(const QString& durum)
{
    if (durum == TeklifDurum::faturalandi) return Tema::Palet::basari;
    if (durum == TeklifDurum::onaylandi) return RaporRenk::mavi;
    if (durum == TeklifDurum::bekliyor) return Tema::Palet::uyari;
    return Tema::Palet::soluk;
}

// The current month counts as one of the months, hence -2 and -11. On 15 March 2026 "3ay" gives 1
// January 2026 and an unknown code 1 April 2025. Counting from the first of the month keeps
// addMonths from shortening a day such as the 31st.
QDateTime aralikBasi(const QString& kod, const QDateTime& simdi)
{
    const QDate bugun = simdi.date();
    const QDate ayBasi(bugun.year(), bugun.month(), 1);
    QDate bas;
    if (kod == QLatin1String("ay")) bas = ayBasi;
    else if (kod == QLatin1String("3ay")) bas = ayBasi.addMonths(-2);
    else if (kod == QLatin1String("yil")) bas = QDate(bugun.year(), 1, 1);
    else bas = ayBasi.addMonths(-11);
    return QDateTime(bas, QTime(0, 0));
}

QString oranMetni(double oran)
{
    return QLatin1Char('%') + QString::number(oran, 'f', 1);
}

QString ayBasligi(const EntTeklifAylik& a)
{
    // The total is the sum of the three counts, so it agrees with the breakdown printed after it.
    const qint64 toplam = a.faturalandi + a.onaylandi + a.bekliyor;
    return QStringLiteral("%1 %2: %3 teklif (%4 F • %5 O • %6 B) — %7")
        .arg(ayKisa(a.ay.date()))
        .arg(a.ay.date().year())
        .arg(toplam)
        .arg(a.faturalandi)
        .arg(a.onaylandi)
        .arg(a.bekliyor)
        .arg(paraTL(a.tutar));
}

QStringList ayEtiketleri(const QList<EntTeklifAylik>& aylik)
{
    QStringList l;
    for (const EntTeklifAylik& a : aylik) {
        const QString ad = ayKisa(a.ay.date());
        l.append(aylik.size() >= 13 ? ad.left(1) : ad);
    }
    return l;
}

QString musteriAltYazi(const EntTeklifMusteri& m)
{
    // A customer without quotes gets 0 instead of a division by zero.
    const double oran = m.adet == 0 ? 0 : double(m.kazanilan) / double(m.adet) * 100;
    // In "%%3" the first sign stays as text and "%3" is replaced: 3 of 4 gives "(%75)".
    return QStringLiteral("%1 teklif • %2 onaylı (%%3)").arg(m.adet).arg(m.kazanilan).arg(QString::number(oran, 'f', 0));
}

// Compares the status key, so the filter must be a key from durumlar and not a name such as
// "Onaylanan".
QList<EntTeklifRaporSatir> suz(const QList<EntTeklifRaporSatir>& satirlar, const QString& filtre)
{
    if (filtre.isEmpty()) return satirlar;
    QList<EntTeklifRaporSatir> l;
    for (const EntTeklifRaporSatir& s : satirlar)
        if (s.durum == filtre) l.append(s);
    return l;
}

QString listeBasligi(const QString& filtre, qsizetype n)
{
    if (filtre.isEmpty()) return QStringLiteral("Tüm Teklifler (%1)").arg(n);
    return QStringLiteral("%1 Teklifler (%2)").arg(durumAdi(filtre)).arg(n);
}

// Rows are six cells wide, the empty ones included, so the summary stays under the header's
// columns: labels under "Müşteri", counts and rates under "Durum", sums under "Tutar (TL)".
QList<QVariantList> excelSatirlari(const EntTeklifRapor& r, const QDate& bugun)
{
    QList<QVariantList> l;
    l.append({QStringLiteral("Tarih"), QStringLiteral("Müşteri"), QStringLiteral("Durum"), QStringLiteral("Tutar (TL)"),
              QStringLiteral("Teklif No"), QStringLiteral("Fatura No")});
    for (const EntTeklifRaporSatir& s : r.teklifler) {
        // Converted to local time before the day is taken, as a time late in the evening in UTC
        // can belong to the next day here. A missing or invalid date falls back to bugun.
        const QDate gun = s.tarih && s.tarih->isValid() ? s.tarih->zaman.toLocalTime().date() : bugun;
        // Amounts and ids stay numbers in the cells; a quote without an invoice gets an empty
        // text, not 0.
        l.append({gun.toString(QStringLiteral("dd.MM.yyyy")), s.musteriAdi, durumAdi(s.durum), s.tlTutar, QVariant::fromValue(s.id),
                  s.faturaId ? QVariant::fromValue(*s.faturaId) : QVariant(QString())});
    }
    const QString bos;
    l.append({bos, bos, bos, bos, bos, bos});
    for (const QString& d : durumlar()) {
        const EntTeklifGrup g = r.grup(d);
        l.append({bos, durumAdi(d), QStringLiteral("%1 adet").arg(g.adet), g.tutar, bos, bos});
    }
    // Count, sum and rates are taken from the report as they are, not added up from the rows
    // above.
    l.append({bos, QStringLiteral("TOPLAM"), QStringLiteral("%1 adet").arg(r.toplamAdet), r.toplamTutar, bos, bos});
    l.append({bos, QStringLiteral("Onay oranı"), QLatin1Char('%') + sayiMetni(r.onayOrani), bos, bos, bos});
    l.append({bos, QStringLiteral("Faturalanma oranı"), QLatin1Char('%') + sayiMetni(r.faturaOrani), bos, bos, bos});
    return l;
}

// From 1 January to 15 March 2026 gives "TeklifRaporu_2026-01-01_2026-03-15.xlsx"; with the year
// first, names sort by date.
QString excelDosyaAdi(const QDateTime& bas, const QDateTime& bit)
{
    return QStringLiteral("TeklifRaporu_%1_%2.xlsx")
        .arg(bas.date().toString(QStringLiteral("yyyy-MM-dd")), bit.date().toString(QStringLiteral("yyyy-MM-dd")));
}

}  // namespace TeklifRaporHesap
