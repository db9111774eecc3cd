// Sample reports: the sales and purchase summary, the account, stock and invoice reports worked
// out from the shared books, and a short error log.
#include "sampledata.h"
#include "fatura.h"
#include "ticari.durum.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>

namespace {

using namespace ornek;
using Istek = FakeApiServer::Istek;

// Rounds to two decimals, halves away from zero: 12.346 becomes 1234.6, then 1235, then 12.35.
double yuvarla(double d) { return std::round(d * 100) / 100; }

// Takes the first ten characters, so a time after the day is ignored: "2026-03-05T14:20:00" gives
// 5 March 2026. Other text gives an invalid date.
QDate gunu(const QString& tarih) { return QDate::fromString(tarih.left(10), QStringLiteral("yyyy-MM-dd")); }

// A request day; an unreadable one counts as today, as the server does.
QDate istekGunu(const Istek& i, const char* ad)
{
    const QDate g = QDate::fromString(alan(i, ad), QStringLiteral("yyyy-MM-dd"));
    return g.isValid() ? g : QDate::currentDate();
}

// Both ends count, so equal days select that single day, and a start after the end selects
// nothing. Records with an unreadable date are left out.
bool arada(const QString& tarih, const QDate& bas, const QDate& bit)
{
    const QDate g = gunu(tarih);
    return g.isValid() && g >= bas && g <= bit;
}

// The invoices of the books carry their VAT at 20%.
double matrahi(double toplam) { return yuvarla(toplam / 1.2); }

// Average purchase price in lira of a card up to a day; none without any purchase.
std::optional<double> ortalamaMaliyet(const Defter& d, int stokId, const QDate& kadar)
{
    // The average is weighted by quantity: 10 pieces at 5 and 30 at 9 give 320 / 40 = 8.
    double miktar = 0, tutar = 0;
    for (const StokHareket& h : d.stokHareketler) {
        // Incoming movements without a unit price are skipped in both the quantity and the amount;
        // counting their pieces alone would pull the average down.
        if (h.stokId != stokId || h.tur != 1 || !h.birimFiyat || gunu(h.tarih) > kadar) continue;
        miktar += h.miktar;
        tutar += h.miktar * *h.birimFiyat;
    }
    // Also keeps the division below from running on zero. Callers value a missing average as 0,
    // and faturaRaporu flags it as well.
    if (miktar <= 0) return std::nullopt;
    return yuvarla(tutar / miktar);
}

FakeApiServer::Cevap ozet(const Istek& i)
{
    const QDate bas = istekGunu(i, "bas"), bit = istekGunu(i, "bit");
    // Collected before the book is locked; faturaRaporu keeps the same order.
    const std::map<int, FaturaOzeti> ozetler = faturaOzetleri();
    Defter& d = defter();
    std::lock_guard k(d.kilit);
    double satis = 0, alis = 0, tahsilat = 0, odeme = 0;
    double satisMatrah = 0, alisMatrah = 0;
    int satisAdet = 0, alisAdet = 0;
    // Customer id to sales total and number of sales invoices in the period.
    std::map<int, std::pair<double, int>> cariSatis;
    for (const CariHareket& h : d.cariHareketler) {
        if (!arada(h.tarih, bas, bit)) continue;
        const auto oz = ozetler.find(h.belgeId);
        // Document types 1 and 3 are sales and purchase invoices, 2 and 4 collections and
        // payments, as the switch below uses them. The type is tested along with the id, so a
        // payment whose document id equals an invoice's keeps its own amount.
        const bool fatura = (h.belgeTur == 1 || h.belgeTur == 3) && oz != ozetler.end();
        const double toplam = fatura ? oz->second.toplam : h.tlTutar;
        // Without a summary the base is worked out of the total at the fixed rate: 120 gives 100.
        const double matrah = fatura ? oz->second.matrah : matrahi(h.tlTutar);
        switch (h.belgeTur) {
        case 1:
            satis += toplam;
            satisMatrah += matrah;
            ++satisAdet;
            cariSatis[h.cariId].first += toplam;
            ++cariSatis[h.cariId].second;
            break;
        case 3:
            alis += toplam;
            alisMatrah += matrah;
            ++alisAdet;
            break;
        case 2: tahsilat += h.tlTutar; break;
        case 4: odeme += h.tlTutar; break;
        default: break;
        }
    }
    // The map is ordered by customer id, so its entries are copied into a vector to be sorted by
    // total, the highest first. Customers with equal totals may come in either order.
    std::vector<std::pair<int, std::pair<double, int>>> sirali(cariSatis.begin(), cariSatis.end());
    std::sort(sirali.begin(), sirali.end(), [](const auto& a, const auto& b) { return a.second.first > b.second.first; });
    QJsonArray topCari;
    // At most five customers are listed, fewer when the period has fewer.
    for (size_t n = 0; n < sirali.size() && n < 5; ++n) {
        const auto& [cariId, deger] = sirali[n];
        // Movements can name an account that is not in the book; "-" stands in for its title, and
        // the check keeps at() from throwing.
        topCari.append(QJsonObject{{"cari", d.cariler.count(cariId) ? d.cariler.at(cariId).value("unvan") : QJsonValue("-")},
                                   {"tutar", yuvarla(deger.first)},
                                   {"adet", deger.second}});
    }
    // The bases are rounded before VAT and gross profit are taken from them, so the figures shown
    // add up: sales of 100 with a base of 83.333 give 83.33 and a VAT of 16.67.
    satisMatrah = yuvarla(satisMatrah);
    alisMatrah = yuvarla(alisMatrah);
    // Here brutKar is the sales base minus the purchase base of the period, whereas faturaRaporu
    // subtracts the cost of the goods sold. The cash flow is built from collections and payments,
    // not from invoices.
    return tamam(QJsonObject{{"bas", bas.toString(Qt::ISODate)},
                             {"bit", bit.toString(Qt::ISODate)},
                             {"satisToplam", yuvarla(satis)},
                             {"satisMatrah", satisMatrah},
                             {"satisKdv", yuvarla(satis - satisMatrah)},
                             {"satisAdet", satisAdet},
                             {"alisToplam", yuvarla(alis)},
                             {"alisMatrah", alisMatrah},
                             {"alisKdv", yuvarla(alis - alisMatrah)},
                             {"alisAdet", alisAdet},
                             {"brutKar", yuvarla(satisMatrah - alisMatrah)},
                             {"tahsilat", yuvarla(tahsilat)},
                             {"odeme", yuvarla(odeme)},
                             {"netKasaAkisi", yuvarla(tahsilat - odeme)},
                             {"topCari", topCari}});
}

// Lists the accounts with their balance at the end of the requested day, going through the whole
// movement list for each one. An account without movements still gets a row, with zeros and a null
// last date.
FakeApiServer::Cevap cariRaporu(const Istek& i)
{
    const QDate kadar = istekGunu(i, "tarih");
    Defter& d = defter();
    std::lock_guard k(d.kilit);
    QJsonArray cariler;
    for (const auto& [id, c] : d.cariler) {
        double borc = 0, alacak = 0;
        int adet = 0;
        QString son;
        for (const CariHareket& h : d.cariHareketler) {
            // Days are compared, not times, so a movement late on the requested day still counts.
            if (h.cariId != id || gunu(h.tarih) > kadar) continue;
            borc += h.borc;
            alacak += h.alacak;
            ++adet;
            // Comparing text works because year-first dates sort in time order, and the empty
            // start value is smaller than any of them.
            son = std::max(son, h.tarih);
        }
        // Anything but 2, a missing field included, is reported as currency 1.
        const int doviz = c.value("dovizTuru").toInt() == 2 ? 2 : 1;
        // Positive when the account owes, negative when it is owed: 500 debit and 200 credit give
        // 300.
        const double bakiye = yuvarla(borc - alacak);
        // bakiyeTL converts the rounded balance of a currency 2 account at kur(); at a rate of 40,
        // a balance of 100 becomes 4000. For currency 1 it is the balance itself.
        cariler.append(QJsonObject{{"cariId", id},
                                   {"cariTipi", c.value("cariTipi")},
                                   {"doviz", doviz},
                                   {"hareketAdet", adet},
                                   {"unvan", c.value("unvan")},
                                   {"cariKodu", c.value("cariKodu")},
                                   {"telefon", c.value("telefon")},
                                   {"il", c.value("il")},
                                   {"borc", yuvarla(borc)},
                                   {"alacak", yuvarla(alacak)},
                                   {"bakiye", bakiye},
                                   {"bakiyeTL", doviz == 2 ? yuvarla(bakiye * kur()) : bakiye},
                                   {"sonHareket", son.isEmpty() ? QJsonValue() : QJsonValue(son)}});
    }
    return tamam(QJsonObject{{"cariler", cariler}});
}

// Works out the quantity on hand per card at the end of the requested day and values it twice, at
// average purchase cost and at the card's sales price.
FakeApiServer::Cevap stokRaporu(const Istek& i)
{
    const QDate kadar = istekGunu(i, "tarih");
    Defter& d = defter();
    std::lock_guard k(d.kilit);
    QJsonArray stoklar;
    for (const auto& [id, s] : d.stoklar) {
        // Movements of type 1 add to giris and those of any other type to cikis, so quantities
        // have to be stored positive for both directions.
        double giris = 0, cikis = 0;
        QString son;
        for (const StokHareket& h : d.stokHareketler) {
            if (h.stokId != id || gunu(h.tarih) > kadar) continue;
            (h.tur == 1 ? giris : cikis) += h.miktar;
            son = std::max(son, h.tarih);
        }
        // Falls below zero when more went out than came in; both values of the row then turn
        // negative too.
        const double miktar = giris - cikis;
        // Averaged up to the same day as the quantity, so a later purchase does not change the
        // report of an earlier day.
        const std::optional<double> maliyet = ortalamaMaliyet(d, id, kadar);
        const int doviz = s.value("dovizId").toInt() == 2 ? 2 : 1;
        // Only a JSON number counts as a price; a null or missing field means the card has none.
        const QJsonValue fiyat = s.value("tanimliFiyat");
        // Prices in currency 2 are turned into lira. kur() takes no day, so a report for a past
        // day is converted at the same rate as today's.
        const std::optional<double> fiyatTl =
            fiyat.isDouble() ? std::optional<double>(doviz == 2 ? yuvarla(fiyat.toDouble() * kur()) : fiyat.toDouble()) : std::nullopt;
        // A missing cost or price counts as 0 in the two value fields, while the unit fields are
        // given the empty optional, so "no price" is not mixed up with a price of 0.
        // satisFiyatiDoviz keeps the price in the card's own currency.
        stoklar.append(QJsonObject{{"stokId", id},
                                   {"satisDoviz", doviz},
                                   {"stokAdi", s.value("stokAdi")},
                                   {"stokKodu", s.value("stokKodu")},
                                   {"birim", s.value("birimAdi")},
                                   {"kategori", s.value("kategoriAdi")},
                                   {"marka", s.value("stokMarka")},
                                   {"giris", giris},
                                   {"cikis", cikis},
                                   {"miktar", miktar},
                                   {"maliyetDegeri", yuvarla(miktar * maliyet.value_or(0))},
                                   {"satisDegeri", yuvarla(miktar * fiyatTl.value_or(0))},
                                   {"birimMaliyet", istegeBagli(maliyet)},
                                   {"satisFiyati", istegeBagli(fiyatTl)},
                                   {"satisFiyatiDoviz", fiyat.isDouble() ? fiyat : QJsonValue()},
                                   {"sonHareket", son.isEmpty() ? QJsonValue() : QJsonValue(son)}});
    }
    return tamam(QJsonObject{{"stoklar", stoklar}, {"kur", kur()}});
}

// Works in two passes over the book. The stock movements give sales and cost per product and cost
// per invoice; the account movements then give one row per invoice, which looks up that cost. The
// first pass must therefore be complete before the second starts.
FakeApiServer::Cevap faturaRaporu(const Istek& i)
{
    const QDate bas = istekGunu(i, "bas"), bit = istekGunu(i, "bit");
    // The invoices' own figures, so the report adds up to the kuruş with the invoice lists.
    const std::map<int, FaturaOzeti> ozetler = faturaOzetleri();
    Defter& d = defter();
    std::lock_guard k(d.kilit);

    // Profit per product from the stock-out movements of sales invoices in the period.
    struct Urun {
        double miktar = 0, satis = 0, maliyet = 0;
        // Stays set once one sale of the product had no purchase price to cost it with.
        bool eksik = false;
    };
    std::map<int, Urun> urunler;
    std::map<int, std::pair<double, bool>> faturaMaliyeti;  // sales invoice -> cost, a line without cost
    std::map<int, int> faturaKalemi;
    for (const StokHareket& h : d.stokHareketler) {
        // Takes the outgoing lines of sales invoices; movements of other documents and incoming
        // ones are left out of the profit.
        if (h.belgeTur != 1 || h.tur == 1 || !arada(h.tarih, bas, bit)) continue;
        // The average runs up to the end of the period, not to the day of the sale, so all sales
        // of a product in one report share the same unit cost.
        const std::optional<double> birim = ortalamaMaliyet(d, h.stokId, bit);
        Urun& u = urunler[h.stokId];
        u.miktar += h.miktar;
        // A movement without a unit price adds its quantity and cost but no sales amount.
        u.satis += h.miktar * h.birimFiyat.value_or(0);
        u.maliyet += h.miktar * birim.value_or(0);
        u.eksik = u.eksik || !birim;
        // The same cost is gathered per invoice. The flag beside it is joined with "or", so one
        // line without a cost marks the whole invoice.
        faturaMaliyeti[h.belgeId].first += h.miktar * birim.value_or(0);
        faturaMaliyeti[h.belgeId].second = faturaMaliyeti[h.belgeId].second || !birim;
        ++faturaKalemi[h.belgeId];
    }

    QJsonArray satislar, alislar;
    double satisMatrah = 0, satisToplam = 0, alisMatrah = 0, alisToplam = 0, maliyetToplam = 0;
    for (const CariHareket& h : d.cariHareketler) {
        if ((h.belgeTur != 1 && h.belgeTur != 3) || !arada(h.tarih, bas, bit)) continue;
        const bool satis = h.belgeTur == 1;
        const auto oz = ozetler.find(h.belgeId);
        const bool kayitli = oz != ozetler.end();
        // Without a summary the three figures are derived in this order so that they add up: a
        // total of 250 gives a base of 208.33 and a VAT of 41.67.
        const double toplam = kayitli ? oz->second.toplam : yuvarla(h.tlTutar);
        const double matrah = kayitli ? oz->second.matrah : matrahi(toplam);
        const double kdv = kayitli ? oz->second.kdv : yuvarla(toplam - matrah);
        // Invoices without stock lines in the books are costed at 70% of their base.
        const auto fm = faturaMaliyeti.find(h.belgeId);
        // With a base of 1000 and no stock lines the cost is 700 and the profit 300. Purchases
        // carry neither cost nor profit.
        const double maliyet = satis ? yuvarla(fm != faturaMaliyeti.end() ? fm->second.first : matrah * 0.7) : 0;
        const double kar = satis ? yuvarla(matrah - maliyet) : 0;
        const QJsonValue cari = d.cariler.count(h.cariId) ? d.cariler.at(h.cariId).value("unvan") : QJsonValue();
        // The line count falls back from the summary to the stock lines counted above, then to 1.
        // A missing slip number is made from the id, padded to four digits: 42 gives
        // "F-2026-0042". maliyetEksik is about stock lines without a purchase price; an invoice
        // costed by the 70% estimate is not marked.
        QJsonObject satir{{"id", h.belgeId},
                          {"kalem", kayitli ? oz->second.kalem : (faturaKalemi.count(h.belgeId) ? faturaKalemi.at(h.belgeId) : 1)},
                          {"cari", cari},
                          {"fisNo", kayitli ? oz->second.fisNo : QStringLiteral("F-2026-%1").arg(h.belgeId, 4, 10, QLatin1Char('0'))},
                          {"belgeNo", kayitli ? oz->second.belgeNo : QString()},
                          {"tarih", h.tarih},
                          {"matrah", matrah},
                          {"kdv", kdv},
                          {"toplam", toplam},
                          {"maliyet", maliyet},
                          {"kar", kar},
                          {"karYuzde", satis && matrah > 0 ? yuvarla(kar * 100 / matrah) : 0.0},
                          {"maliyetEksik", satis && fm != faturaMaliyeti.end() && fm->second.second}};
        // The totals are summed from the rounded row figures, so they match the rows shown.
        if (satis) {
            satislar.append(satir);
            satisMatrah += matrah;
            satisToplam += toplam;
            maliyetToplam += maliyet;
        } else {
            alislar.append(satir);
            alisMatrah += matrah;
            alisToplam += toplam;
        }
    }

    QJsonArray urunListesi;
    int eksikUrun = 0;
    for (const auto& [stokId, u] : urunler) {
        // For a card that is no longer in the book, an empty object is used: its values are
        // undefined, and Qt leaves such keys out of the row.
        const QJsonObject st = d.stoklar.count(stokId) ? d.stoklar.at(stokId) : QJsonObject();
        // Taken from the unrounded sums, so it can differ by a kuruş from the difference of the
        // two rounded figures in the row.
        const double kar = yuvarla(u.satis - u.maliyet);
        eksikUrun += u.eksik ? 1 : 0;
        urunListesi.append(QJsonObject{{"stokId", stokId},
                                       {"stokAdi", st.value("stokAdi")},
                                       {"stokKodu", st.value("stokKodu")},
                                       {"birim", st.value("birimAdi")},
                                       {"miktar", u.miktar},
                                       {"satis", yuvarla(u.satis)},
                                       {"maliyet", yuvarla(u.maliyet)},
                                       {"kar", kar},
                                       {"karYuzde", u.satis > 0 ? yuvarla(kar * 100 / u.satis) : 0.0},
                                       {"maliyetEksik", u.eksik}});
    }
    // Rests on the invoices' bases and includes the estimated costs, so it need not equal the sum
    // of the product profits, which come from stock lines alone.
    const double brutKar = yuvarla(satisMatrah - maliyetToplam);
    // The percentage is of the sales base, not of the cost: a profit of 300 on 1000 gives 30.
    // Without sales it is 0, which avoids dividing by zero.
    const QJsonObject ozetNesne{{"satisAdet", satislar.size()},
                                {"alisAdet", alislar.size()},
                                {"maliyetEksikUrun", eksikUrun},
                                {"satisMatrah", yuvarla(satisMatrah)},
                                {"satisToplam", yuvarla(satisToplam)},
                                {"alisMatrah", yuvarla(alisMatrah)},
                                {"alisToplam", yuvarla(alisToplam)},
                                {"maliyet", yuvarla(maliyetToplam)},
                                {"brutKar", brutKar},
                                {"karYuzde", satisMatrah > 0 ? yuvarla(brutKar * 100 / satisMatrah) : 0.0},
                                {"stoksuzSatis", 0.0}};
    return tamam(QJsonObject{{"ozet", ozetNesne}, {"satislar", satislar}, {"alislar", alislar}, {"urunler", urunListesi}});
}

FakeApiServer::Cevap hataKayitlari(const Istek& i)
{
    // Values below 1 count as one day.
    const int gun = std::max(1, tamsayi(i, "gun"));
    const bool tumFirmalar = alan(i, "tumFirmalar") == QLatin1String("1");
    // Ages are given in hours back from the request, so the log looks equally fresh on whatever
    // day it is read.
    const struct {
        int geriSaat;
        const char* kod;
        const char* firma;
        const char* islem;
        const char* baglam;
        const char* ozet;
        const char* kullanici;
        int kullaniciId;
    } kayitlar[] = {
        {3, "HK-1042", "ORNEK", "POST /api/Fatura/FaturaEkleGuncelle", "FaturaServis.kaydet", "Stok kartı bulunamadı (id 0).",
         "admin", 1},
        {27, "HK-1041", "ORNEK", "POST /api/EFatura/FaturaGonder", "EFaturaEntegrator.gonder",
         "Entegratör zaman aşımı: 30 saniye içinde yanıt alınamadı.", "admin", 1},
        {50, "HK-1039", "DEMIRTAS", "POST /api/Kasa/Tahsilat", "KasaServis.tahsilat", "Kasa kilitli: gün sonu alınmış.", "muhasebe", 4},
        {75, "HK-1038", "ORNEK", "POST /api/StokHareket/SayimKaydet", "SayimServis.kaydet",
         "Aynı stok iki kez sayıldı: STK-0012.", "depo", 2},
        {200, "HK-1030", "KUZEY", "POST /api/Rapor/Fatura", "RaporServis.fatura", "Sorgu 60 saniyede tamamlanmadı.", "kuzey", 9},
        {400, "HK-1021", "ORNEK", "POST /api/Cari/CariEkleGuncelle", "CariServis.kaydet", "Vergi numarası 10 haneli olmalı.",
         "depo", 2},
    };
    QJsonArray liste;
    const QDateTime simdi = QDateTime::currentDateTime();
    for (const auto& k : kayitlar) {
        // One day lets through entries up to 24 hours old, here the one of 3 hours; two days, 48
        // hours, add the one of 27.
        if (k.geriSaat > gun * 24) continue;
        // "ORNEK" plays the caller's own company. With three days the 50-hour entry is recent
        // enough but belongs to another one, so it shows only with tumFirmalar.
        if (!tumFirmalar && QLatin1String(k.firma) != QLatin1String("ORNEK")) continue;
        // The detail is a stack trace put together from the entry's summary and context. Both go
        // through fromUtf8, as the summaries hold Turkish letters.
        const QString ayrinti = QStringLiteral("System.InvalidOperationException: %1\n   at %2()\n   at Api.Middleware.Invoke()")
                                    .arg(QString::fromUtf8(k.ozet), QString::fromUtf8(k.baglam));
        liste.append(QJsonObject{{"kod", k.kod},
                                 {"firma", k.firma},
                                 {"islem", k.islem},
                                 {"baglam", k.baglam},
                                 {"ozet", QString::fromUtf8(k.ozet)},
                                 {"kullaniciAdi", k.kullanici},
                                 {"ayrinti", ayrinti},
                                 {"kullaniciId", k.kullaniciId},
                                 {"tarih", simdi.addSecs(-k.geriSaat * 3600).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"))}});
    }
    return tamam(QJsonObject{{"kayitlar", liste}, {"destek", true}});
}

void raporAlani(FakeApiServer& s)
{
    s.setHandler("/api/Rapor/Ozet", ozet);
    s.setHandler("/api/Rapor/Cari", cariRaporu);
    s.setHandler("/api/Rapor/Stok", stokRaporu);
    s.setHandler("/api/Rapor/Fatura", faturaRaporu);
    s.setHandler("/api/HataKaydi/Listele", hataKayitlari);
}

}  // namespace

VELOR_SAMPLE_AREA("rapor", raporAlani);
