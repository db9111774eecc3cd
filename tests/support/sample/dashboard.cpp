// Sample dashboard summary, worked out from the account and register books on every call, so
// invoices saved in the sample show up in it. The books' "today" is the day of their latest
// invoice: the seeded books end before the real today.
#include "sampledata.h"
#include "ticari.durum.h"

#include <algorithm>
#include <cmath>

namespace {

using namespace ornek;

// Rounds to two decimals, halves away from zero. The sums below stay unrounded and pass through it
// only when the answer is built, so small errors don't pile up.
double yuvarla(double d) { return std::round(d * 100) / 100; }

QJsonObject ozet()
{
    Defter& d = defter();
    // Held to the end: faturalar stores pointers into d.cariHareketler, and an invoice saved
    // meanwhile could move that vector's elements.
    std::lock_guard k(d.kilit);

    std::vector<const CariHareket*> faturalar;
    for (const CariHareket& h : d.cariHareketler)
        if (h.belgeTur == 1 || h.belgeTur == 3) faturalar.push_back(&h);
    // ISO date text in one format sorts like the dates themselves. Newest first is what lets the
    // list of last invoices below simply take the first eight.
    std::stable_sort(faturalar.begin(), faturalar.end(),
                     [](const CariHareket* a, const CariHareket* b) { return a->tarih > b->tarih; });
    // Today is the books' today, the day the invoice list's "Bugün" shows.
    const QDate bugun = bugunTarihi();

    double bugunSatis = 0, aySatis = 0, ayAlis = 0;
    int bugunAdet = 0;
    std::map<QString, std::pair<double, double>> aylar;  // "yyyy-MM" -> sales, purchases
    std::map<QDate, double> gunler;
    // Filling the months first makes an empty one show as zero, and the lookups further down drop
    // whatever falls outside the window. addMonths clips to the month's end, so one month back
    // from 31 March is still February.
    for (int i = 11; i >= 0; --i) aylar[bugun.addMonths(-i).toString(QStringLiteral("yyyy-MM"))] = {0, 0};
    for (int i = 29; i >= 0; --i) gunler[bugun.addDays(-i)] = 0;
    for (const CariHareket* h : faturalar) {
        const QDate gun = QDateTime::fromString(h->tarih, Qt::ISODate).date();
        const bool satis = h->belgeTur == 1;
        if (gun == bugun) {
            // Purchases count here too, while the amount beside it takes sales only.
            ++bugunAdet;
            if (satis) bugunSatis += h->tlTutar;
        }
        if (gun.year() == bugun.year() && gun.month() == bugun.month()) (satis ? aySatis : ayAlis) += h->tlTutar;
        const auto ay = aylar.find(gun.toString(QStringLiteral("yyyy-MM")));
        if (ay != aylar.end()) (satis ? ay->second.first : ay->second.second) += h->tlTutar;
        const auto g = gunler.find(gun);
        if (g != gunler.end() && satis) g->second += h->tlTutar;
    }

    // Open balances in lira, account by account.
    std::map<int, double> bakiyeler;
    // borc only gives the direction; the amount is tlTutar, since borc may be in dollars. A sale
    // of 1,200 and a collection of 500 leave +700.
    for (const CariHareket& h : d.cariHareketler) bakiyeler[h.cariId] += h.borc > 0 ? h.tlTutar : -h.tlTutar;
    double alacak = 0, borc = 0;
    // Accounts are not netted against each other: balances of +700 and -300 give 700 receivable
    // and 300 payable, not 400.
    for (const auto& [id, b] : bakiyeler) (b > 0 ? alacak : borc) += std::abs(b);

    QJsonArray kasalar;
    double kasaToplam = 0;
    for (const auto& [id, kasa] : d.kasalar) {
        // A register without the flag counts as active; an inactive one is left out of both the
        // list and the total.
        if (!kasa.value("aktif").toBool(true)) continue;
        const double b = kasaBakiye(d, id);
        kasaToplam += b;
        kasalar.append(QJsonObject{{"ad", kasa.value("ad")}, {"bakiye", b}});
    }

    QJsonArray son;
    for (size_t i = 0; i < faturalar.size() && i < 8; ++i) {
        const CariHareket* h = faturalar[i];
        const auto c = d.cariler.find(h->cariId);
        // Entry kinds 1 and 3 go out as the invoice's own kinds, 3 for a sale and 1 for a
        // purchase. An account that no longer exists gives a null name.
        son.append(QJsonObject{{"id", h->belgeId},
                               {"tutar", yuvarla(h->tlTutar)},
                               {"tarih", h->tarih},
                               {"tur", h->belgeTur == 1 ? 3 : 1},
                               {"cari", c == d.cariler.end() ? QJsonValue() : c->second.value("unvan")}});
    }
    QJsonArray aylik;
    // The map's "yyyy-MM" keys sort as text in calendar order, so the series runs from the oldest
    // month to the current one.
    for (const auto& [ay, t] : aylar) aylik.append(QJsonObject{{"ay", ay}, {"satis", yuvarla(t.first)}, {"alis", yuvarla(t.second)}});
    QJsonArray gunluk;
    for (const auto& [gun, t] : gunler)
        gunluk.append(QJsonObject{{"gun", gun.toString(QStringLiteral("yyyy-MM-dd"))}, {"satis", yuvarla(t)}});

    return QJsonObject{{"bugunSatis", yuvarla(bugunSatis)},
                       {"aySatis", yuvarla(aySatis)},
                       {"ayAlis", yuvarla(ayAlis)},
                       {"bugunFaturaAdet", bugunAdet},
                       {"kasaToplam", yuvarla(kasaToplam)},
                       {"acikAlacak", yuvarla(alacak)},
                       {"acikBorc", yuvarla(borc)},
                       {"sonFaturalar", son},
                       {"aylik", aylik},
                       {"gunluk", gunluk},
                       {"kasalar", kasalar}};
}

void dashboardAlani(FakeApiServer& s)
{
    defter();
    s.setHandler("/api/Dashboard/Ozet", [](const FakeApiServer::Istek&) { return tamam(ozet()); });
}

}  // namespace

VELOR_SAMPLE_AREA("dashboard", dashboardAlani);
