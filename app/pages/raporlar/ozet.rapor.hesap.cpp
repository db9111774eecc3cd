/*
 * Turns report figures and a chosen period into what the pages show or export: period bounds, card
 * texts, spreadsheet rows and a file name. The functions here read no clock of their own; the
 * current time or day comes in as an argument, so the same input gives the same period or
 * subtitle. A label from araliklar() goes back into aralik(), and the resulting bounds can then
 * head the rows and name the workbook. Cards carry finished text, while the export rows keep plain
 * numbers.
 */
#include "pages/raporlar/ozet.rapor.hesap.h"

#include "library/bicim/islemler.h"
#include "library/rapor/rapor.bicim.h"
#include "library/rapor/rapor.renk.h"

namespace OzetRaporHesap {

const QStringList& araliklar()
{
    // Built on the first call and shared by reference afterwards. aralik() compares against these
    // same strings, so a label changed or added here needs its branch there, or its chip gives no
    // period.
    static const QStringList l{QStringLiteral("Bu Ay"), QStringLiteral("Son 7 gün"), QStringLiteral("Son 30 gün"), QStringLiteral("Son 90 gün")};
    return l;
}

std::optional<std::pair<QDateTime, QDateTime>> aralik(const QString& etiket, const QDateTime& simdi)
{
    // The month runs from midnight on its first day up to the tap, not to the month's end: a tap
    // on 18 March at 14:30 gives 1 March 00:00 to 18 March 14:30.
    if (etiket == QStringLiteral("Bu Ay"))
        return std::pair{QDateTime(QDate(simdi.date().year(), simdi.date().month(), 1), QTime(0, 0)), simdi};
    // Zero marks a label that matched no branch.
    int gun = 0;
    if (etiket == QStringLiteral("Son 7 gün")) gun = 7;
    else if (etiket == QStringLiteral("Son 30 gün")) gun = 30;
    else if (etiket == QStringLiteral("Son 90 gün")) gun = 90;
    if (gun == 0) return std::nullopt;
    // Today counts as one of the days, hence the minus one: for 7 days, a tap on 10 March at 14:30
    // starts on 4 March at 14:30. The time of day is kept at both ends.
    return std::pair{simdi.addDays(-(gun - 1)), simdi};
}

QList<OzetKarti> kartlar(const EntRapor& r)
{
    // The cards show in this order. The two differences take their colour from the sign, and
    // exactly zero counts as positive.
    return {{QStringLiteral("Satış"), paraTL(r.satisToplam),
             QStringLiteral("%1 fatura • Matrah ").arg(r.satisAdet) + paraTL(r.satisMatrah), QStringLiteral("trending_up"), RaporRenk::lacivert},
            {QStringLiteral("Alış"), paraTL(r.alisToplam), QStringLiteral("%1 fatura • Matrah ").arg(r.alisAdet) + paraTL(r.alisMatrah),
             QStringLiteral("shopping_cart"), RaporRenk::turuncu},
            {QStringLiteral("Brüt Kâr"), paraTL(r.brutKar), QStringLiteral("Satış matrah − Alış matrah"), QStringLiteral("account_balance"),
             r.brutKar >= 0 ? RaporRenk::olumlu : RaporRenk::olumsuz},
            {QStringLiteral("Tahsilat"), paraTL(r.tahsilat), QStringLiteral("Dönem içi kasa girişi"), QStringLiteral("call_received"),
             RaporRenk::camgobegi},
            {QStringLiteral("Ödeme"), paraTL(r.odeme), QStringLiteral("Dönem içi kasa çıkışı"), QStringLiteral("call_made"),
             RaporRenk::kirmiziAccent},
            {QStringLiteral("Net Kasa Akışı"), paraTL(r.netKasaAkisi), QStringLiteral("Tahsilat − Ödeme"), QStringLiteral("swap_vert"),
             r.netKasaAkisi >= 0 ? RaporRenk::olumlu : RaporRenk::olumsuz}};
}

QList<QVariantList> excelSatirlari(const EntRapor& r, const QDateTime& bas, const QDateTime& bit)
{
    QList<QVariantList> l;
    l.append({QStringLiteral("Rapor"), Islemler::tarihFormat(bas) + QStringLiteral(" — ") + Islemler::tarihFormat(bit)});
    // Rows have two cells, so the blank separators carry two empty strings as well.
    l.append({QString(), QString()});
    l.append({QStringLiteral("Satış Toplam"), r.satisToplam});
    l.append({QStringLiteral("Satış Matrah"), r.satisMatrah});
    l.append({QStringLiteral("Satış KDV"), r.satisKdv});
    l.append({QStringLiteral("Satış Fatura Adedi"), r.satisAdet});
    l.append({QStringLiteral("Alış Toplam"), r.alisToplam});
    l.append({QStringLiteral("Alış Matrah"), r.alisMatrah});
    l.append({QStringLiteral("Alış KDV"), r.alisKdv});
    l.append({QStringLiteral("Alış Fatura Adedi"), r.alisAdet});
    l.append({QStringLiteral("Brüt Kâr"), r.brutKar});
    l.append({QStringLiteral("Tahsilat"), r.tahsilat});
    l.append({QStringLiteral("Ödeme"), r.odeme});
    l.append({QStringLiteral("Net Kasa Akışı"), r.netKasaAkisi});
    l.append({QString(), QString()});
    l.append({QStringLiteral("En Çok Satış"), QStringLiteral("Tutar")});
    // The accounts keep the order they came in. Sixteen rows stand before them, so five accounts
    // make 21 rows; with none, the heading row is the last one.
    for (const EntTopCari& c : r.topCari) l.append({c.cari, c.tutar});
    return l;
}

QString dosyaAdi(const QDateTime& bas, const QDateTime& bit)
{
    // The ISO form has no slashes or colons, which a file name could not hold on Windows. The time
    // of day is dropped, so two exports of the same days get the same name.
    return QStringLiteral("Rapor_") + bas.date().toString(Qt::ISODate) + QLatin1Char('_') + bit.date().toString(Qt::ISODate) +
           QStringLiteral(".xlsx");
}

QList<OzetKarti> gunlukKartlar(const std::optional<EntDashboard>& d)
{
    const QString yok = QStringLiteral("…");
    // Takes a pointer to the figure's field, so the check for a missing summary stands in one
    // place and the optional is not read while empty.
    const auto para = [&](double EntDashboard::*alan) { return d ? paraTL((*d).*alan) : yok; };
    QString bugun = QStringLiteral("Bugünkü Satış");
    // The count joins the title once a summary is there; until then the card reads "Bugünkü Satış"
    // over "…".
    if (d) bugun += QStringLiteral(" (%1 fatura)").arg(d->bugunFaturaAdet);
    return {{bugun, para(&EntDashboard::bugunSatis), {}, QStringLiteral("today"), RaporRenk::lacivert},
            {QStringLiteral("Bu Ay Satış"), para(&EntDashboard::aySatis), {}, QStringLiteral("calendar_month"), RaporRenk::mavi},
            {QStringLiteral("Kasa Toplam"), para(&EntDashboard::kasaToplam), {}, QStringLiteral("account_balance_wallet"), RaporRenk::olumlu},
            {QStringLiteral("Açık Alacak (müşteri)"), para(&EntDashboard::acikAlacak), {}, QStringLiteral("call_received"), RaporRenk::camgobegi},
            {QStringLiteral("Açık Borç (tedarikçi)"), para(&EntDashboard::acikBorc), {}, QStringLiteral("call_made"), RaporRenk::kirmiziAccent},
            {QStringLiteral("Bu Ay Alış"), para(&EntDashboard::ayAlis), {}, QStringLiteral("shopping_cart"), RaporRenk::turuncu}};
}

QString sonFaturaBasligi(const EntSonFatura& f)
{
    if (f.cari.isEmpty()) return QStringLiteral("Cari #%1").arg(f.id);
    return f.cari;
}

QString sonFaturaAltYazisi(const EntSonFatura& f, const QDate& bugun)
{
    // An invalid date is treated like a missing one, because QDate would format it as an empty
    // string and leave the bullet with nothing after it.
    const QDate g = f.tarih && f.tarih->isValid() ? f.tarih->zaman.date() : bugun;
    // Type 1 reads as a purchase; whatever other value comes in reads as a sale.
    return (f.tur == 1 ? QStringLiteral("Alış") : QStringLiteral("Satış")) + QStringLiteral(" • ") + g.toString(QStringLiteral("dd.MM.yyyy"));
}

}  // namespace OzetRaporHesap
