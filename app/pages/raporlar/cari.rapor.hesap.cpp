/*
 * Turns account records into what the report shows and exports: sections, rows, totals, cards, the
 * file name and the sheet. The functions keep no state. bolumu() settles the side of a balance
 * from its sign, after which balances are written as absolute values and the section or colour
 * tells the side. Sums across accounts use the lira balance, since the accounts may be in
 * different currencies.
 */
#include "pages/raporlar/cari.rapor.hesap.h"

#include "library/bicim/islemler.h"
#include "library/rapor/rapor.bicim.h"
#include "library/rapor/rapor.renk.h"

#include <cmath>

namespace CariRaporHesap {

namespace {

// Sort key of a date: a missing or invalid one gives 0, which places it before any date after the
// start of 1970.
double ms(const std::optional<Tarih>& t) { return t && t->isValid() ? double(t->zaman.toMSecsSinceEpoch()) : 0.0; }
QString gun(const std::optional<Tarih>& t)
{
    return t && t->isValid() ? tarihKisa(std::optional<QDateTime>(t->zaman)) : QStringLiteral("-");
}
// Takes the absolute value of each record, not of the sum: -100 and 50 would give 150. Callers
// pass one section at a time, where the balances share a side.
double mutlakTL(const QList<EntCariRapor>& l)
{
    double d = 0;
    for (const EntCariRapor& c : l) d += std::fabs(c.bakiyeTL);
    return d;
}

}  // namespace

// The bounds themselves count as no balance: 0.004 is sifir, 0.01 is borclu, -0.01 is alacakli.
// Tiny remainders of floating-point sums therefore do not make a debtor. NaN fails both tests and
// lands in sifir.
CariBolum bolumu(double bakiye)
{
    if (bakiye > 0.004) return CariBolum::borclu;
    if (bakiye < -0.004) return CariBolum::alacakli;
    return CariBolum::sifir;
}

// Every code other than 2 and 3 reads as a customer, unknown ones included.
QString tipMetni(qint64 cariTipi)
{
    if (cariTipi == 2) return QStringLiteral("Tedarikçi");
    if (cariTipi == 3) return QStringLiteral("Müşteri/Tedarikçi");
    return QStringLiteral("Müşteri");
}

// The spaces keep the end of one field from running into the next; a missing field adds nothing
// but its space.
QString aramaMetni(const EntCariRapor& c)
{
    return c.unvan + QLatin1Char(' ') + c.cariKodu.value_or(QString()) + QLatin1Char(' ') + c.telefon.value_or(QString()) +
           QLatin1Char(' ') + c.il.value_or(QString());
}

// satir() and toplam() fill six cells in this order, so a column added or moved here has to change
// in both.
QList<RaporKolon> kolonlar()
{
    return {{QStringLiteral("Cari"), 5, false},        {QStringLiteral("Tip"), 2, false},
            {QStringLiteral("Borç"), 2, true},         {QStringLiteral("Alacak"), 2, true},
            {QStringLiteral("Bakiye"), 3, true},       {QStringLiteral("Son hareket"), 2, true}};
}

RaporSatir satir(const EntCariRapor& c)
{
    QStringList alt;
    // Missing and empty parts are skipped, so the joined line has no stray separators.
    for (const std::optional<QString>& p : {c.cariKodu, c.telefon, c.il})
        if (p && !p->isEmpty()) alt.append(*p);
    const CariBolum b = bolumu(c.bakiye);
    // The text is in the account's own currency but the sort value in lira, so mixed rows compare:
    // 100 dollars worth 3,500 lira ranks above 2,000 lira.
    RaporHucre bakiye{.metin = paraDoviz(c.doviz, std::fabs(c.bakiye)), .siralama = std::fabs(c.bakiyeTL), .kalin = true};
    if (b == CariBolum::borclu) bakiye.renk = RaporRenk::olumlu;
    else if (b == CariBolum::alacakli) bakiye.renk = RaporRenk::olumsuz;
    if (c.doviz == 2) bakiye.alt = QStringLiteral("≈ ") + Islemler::fiyatFormat(std::fabs(c.bakiyeTL)) + QStringLiteral(" ₺");
    RaporSatir s;
    s.hucreler = {{.metin = c.unvan, .alt = alt.join(QStringLiteral(" · "))},
                  {.metin = tipMetni(c.cariTipi)},
                  {.metin = paraDoviz(c.doviz, c.borc), .siralama = c.borc},
                  {.metin = paraDoviz(c.doviz, c.alacak), .siralama = c.alacak},
                  bakiye,
                  {.metin = gun(c.sonHareket), .siralama = ms(c.sonHareket)}};
    return s;
}

QString bosMetin(CariBolum b)
{
    switch (b) {
    case CariBolum::borclu: return QStringLiteral("Borçlu cari yok");
    case CariBolum::alacakli: return QStringLiteral("Alacaklı cari yok");
    // Leaves the switch for the return below, which also covers a value outside the enum.
    case CariBolum::sifir: break;
    }
    return QStringLiteral("Bakiyesiz cari yok");
}

std::optional<RaporSatir> toplam(CariBolum b, const QList<EntCariRapor>& satirlar)
{
    if (b == CariBolum::sifir || satirlar.isEmpty()) return std::nullopt;
    RaporSatir t;
    // The empty cells keep the sum under the fifth column, the balance.
    t.hucreler = {{.metin = QStringLiteral("Toplam (%1 cari)").arg(satirlar.size())},
                  {},
                  {},
                  {},
                  {.metin = paraTL(mutlakTL(satirlar)), .kalin = true},
                  {}};
    return t;
}

// Adds up the dollar balances alone: 120 and -30 give 150. Without any, the note falls back to the
// number of accounts.
QString dolarNotu(const QList<EntCariRapor>& satirlar)
{
    double u = 0;
    for (const EntCariRapor& c : satirlar)
        if (c.doviz == 2) u += std::fabs(c.bakiye);
    if (u > 0) return QStringLiteral("içinde ") + paraDoviz(2, u) + QStringLiteral(" (güncel kurla)");
    return QStringLiteral("%1 cari").arg(satirlar.size());
}

QList<OzetKarti> kartlar(const QList<EntCariRapor>& borclu, const QList<EntCariRapor>& alacakli)
{
    const double d = mutlakTL(borclu), c = mutlakTL(alacakli);
    // A tie counts as in our favour: 5,000 against 2,000 gives a net of 3,000, and equal sides
    // give 0 with the same label. When creditors outweigh, the net is shown negative.
    const bool lehte = d >= c;
    return {{QStringLiteral("Alacağımız (borçlu cariler)"), paraTL(d), dolarNotu(borclu), QStringLiteral("trending_up"), RaporRenk::olumlu},
            {QStringLiteral("Borcumuz (alacaklı cariler)"), paraTL(c), dolarNotu(alacakli), QStringLiteral("trending_down"),
             RaporRenk::olumsuz},
            {QStringLiteral("Net durum"), paraTL(d - c), lehte ? QStringLiteral("lehimize") : QStringLiteral("aleyhimize"),
             QStringLiteral("balance"), lehte ? RaporRenk::lacivert : RaporRenk::olumsuz}};
}

QString dosyaAdi(CariBolum b, const QDateTime& tarih)
{
    const QString bolum = b == CariBolum::borclu     ? QStringLiteral("Borclu")
                          : b == CariBolum::alacakli ? QStringLiteral("Alacakli")
                                                     : QStringLiteral("Bakiyesiz");
    return QStringLiteral("Cari_Rapor_") + bolum + QLatin1Char('_') + dosyaTarihi(tarih) + QStringLiteral(".xlsx");
}

// The header, the records and the total row have ten cells each, matching excelGenislikleri().
// Amounts go in as numbers, not formatted text. Balances are absolute, so the side is told by the
// section in the file name.
QList<QVariantList> excelSatirlari(const QList<EntCariRapor>& satirlar)
{
    QList<QVariantList> l;
    l.append({QStringLiteral("Cari Kodu"), QStringLiteral("Ünvan"), QStringLiteral("Tip"), QStringLiteral("Telefon"),
              QStringLiteral("Para Birimi"), QStringLiteral("Borç"), QStringLiteral("Alacak"), QStringLiteral("Bakiye"),
              QStringLiteral("Bakiye (TL)"), QStringLiteral("Son Hareket")});
    for (const EntCariRapor& c : satirlar)
        l.append({c.cariKodu.value_or(QString()), c.unvan, tipMetni(c.cariTipi), c.telefon.value_or(QString()),
                  c.doviz == 2 ? QStringLiteral("USD") : QStringLiteral("TL"), c.borc, c.alacak, std::fabs(c.bakiye),
                  std::fabs(c.bakiyeTL), gun(c.sonHareket)});
    l.append({QString(), QStringLiteral("TOPLAM"), QString(), QString(), QString(), QString(), QString(), QString(),
              mutlakTL(satirlar), QString()});
    return l;
}

QList<double> excelGenislikleri() { return {12, 34, 16, 16, 10, 14, 14, 14, 14, 12}; }

}  // namespace CariRaporHesap
