// Sample quotes: headers with lines in lira and dollars, their history, and the quote report.
#include "sampledata.h"
#include "ticari.durum.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

using namespace ornek;
using Istek = FakeApiServer::Istek;

// One quote, kept as the JSON the routes send out. Saving replaces baslik and detaylar whole,
// while loglar and faturaId sit outside them and so survive an update.
struct Teklif {
    QJsonObject baslik;
    QJsonArray detaylar;
    QJsonArray loglar;
    // Zero means no invoice. Once set, it outranks the approval field in durumu, and
    // teklifFaturalandi won't overwrite it.
    int faturaId = 0;  // the invoice made from it
};

// Shared by the route handlers: hold kilit while reading or changing any of it, counters included.
// The map is ordered by id, so walking it backwards gives the newest first. The counters are
// raised before use, so ids start at 1.
struct TeklifDefteri {
    std::mutex kilit;
    std::map<int, Teklif> teklifler;
    int sonId = 0;
    int sonDetay = 0;
    int sonLog = 0;
};

double yuvarla(double d) { return std::round(d * 100) / 100; }

// A timestamp at half past the given hour, counted back from today: tarih(2, 11) is 11:30 the day
// before yesterday. A negative geriGun lands in the future.
QString tarih(int geriGun, int saat)
{
    return QDateTime(QDate::currentDate().addDays(-geriGun), QTime(saat, 30)).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
}

// Expects the caller to hold td.kilit, or to be still building the book. The header must already
// carry its id, because teklifId is copied from it. An empty aciklama is stored as null, not as an
// empty text.
void logEkle(TeklifDefteri& td, Teklif& t, const QString& islem, const QString& aciklama, const QString& zaman)
{
    t.loglar.append(QJsonObject{{"id", ++td.sonLog},
                                {"teklifId", t.baslik.value("id")},
                                {"kullaniciId", 1},
                                {"kullaniciAdi", QStringLiteral("Ayşe Demir")},
                                {"islem", islem},
                                {"aciklama", aciklama.isEmpty() ? QJsonValue() : QJsonValue(aciklama)},
                                {"tarih", zaman}});
}

// Totals as the editor computes them, so the sample's own quotes look saved by the app.
void toplamla(QJsonObject& b, QJsonArray& detaylar)
{
    double toplam = 0;
    // toObject gives a copy, so changes to a line don't reach the array by themselves. The changed
    // lines are gathered here and replace the old array after the loop.
    QJsonArray yeni;
    int sira = 0;
    for (const QJsonValue& v : detaylar) {
        QJsonObject d = v.toObject();
        d["siraNo"] = ++sira;
        d["stokSatirToplam"] = yuvarla(d.value("stokMiktar").toDouble() * d.value("stokBirimFiyat").toDouble());
        toplam += d.value("stokSatirToplam").toDouble();
        yeni.append(d);
    }
    detaylar = yeni;
    // A header without the flag counts as showing VAT. With the flag off the VAT is zero, so
    // genelToplam equals toplam.
    const bool kdvli = b.value("kdvAlanlariGozuksun").toBool(true);
    const double kdv = kdvli ? yuvarla(toplam * 0.2) : 0;
    // Only currency 2 uses the stored rate; any other is taken as lira at 1. For a dollar total of
    // 100 at 38.25 the VAT is 20, genelToplam 120 and tlToplam 4590.
    const double kur = b.value("dovizTuru").toInt() == 2 ? b.value("dovizKuru").toDouble(1) : 1;
    b["toplam"] = yuvarla(toplam);
    b["kdvToplam"] = kdv;
    b["genelToplam"] = yuvarla(toplam + kdv);
    b["tlToplam"] = yuvarla((toplam + kdv) * kur);
}

// Builds the sample quotes on the first call and returns the same book afterwards; the static's
// initialiser runs once even when several threads arrive together. That first build takes the
// trade book's lock, so don't call this while holding it.
TeklifDefteri& defterim()
{
    static TeklifDefteri* td = [] {
        auto* yeni = new TeklifDefteri;
        Defter& d = defter();
        std::lock_guard k(d.kilit);
        // Accounts of type 2 are skipped: hareketleriDoldur books just purchases for them, so a
        // quote marked as invoiced would find no sale to point at.
        std::vector<int> cariIdleri;
        for (const auto& [id, c] : d.cariler)
            if (c.value("cariTipi").toInt() != 2) cariIdleri.push_back(id);
        // Without accounts the book stays empty; going on would divide by zero where cariSira is
        // wrapped below.
        if (cariIdleri.empty()) return yeni;
        const double dolarKuru = kur();
        // cariSira is a position in cariIdleri, not an account id: 3 gives account 5, as account 4
        // is of type 2. geri is the age in days and has to grow down the table, because the
        // numbering below relies on it.
        const struct {
            int cariSira;
            bool dolar;
            int geri;
            int tur;       // 1 quote, 2 proforma
            int onay;      // 1 approved, 2 pending
            bool fatura;   // turned into an invoice
            const char* aciklama;
            int kalem;
        } ornekler[] = {
            {0, false, 2, 1, 2, false, "Fiyatlarımız 15 gün geçerlidir.", 3},
            {1, false, 9, 1, 1, true, "Teslimat sipariş onayından sonra 5 iş günüdür.", 4},
            {2, true, 16, 1, 1, false, "Fiyatlar USD olup ödeme günü TCMB efektif satış kuru uygulanır.", 2},
            {3, false, 24, 2, 1, true, "Proforma faturadır, peşin ödemede %3 indirim.", 3},
            {4, true, 38, 1, 2, false, "Montaj ve nakliye fiyata dahil değildir.", 5},
            {5, false, 47, 1, 2, false, nullptr, 2},
            {6, false, 63, 1, 1, true, "Kargo alıcıya aittir.", 3},
            {7, true, 78, 2, 2, false, "Proforma fatura, ihracat kaydıyla.", 2},
            {8, false, 95, 1, 1, false, "Fiyatlara KDV dahil değildir.", 4},
            {9, false, 121, 1, 2, false, nullptr, 1},
            {10, true, 150, 1, 1, true, "USD teklif, 30 gün vadeli.", 3},
        };
        // At least 1, so the remainder below is defined even with no stock; the lines then fall
        // back to a service item at 100.
        const int stokSayisi = std::max<int>(1, static_cast<int>(d.stoklar.size()));
        // Oldest first, so numbers grow with the date as the server gives them.
        for (auto oi = std::rbegin(ornekler); oi != std::rend(ornekler); ++oi) {
            const auto& o = *oi;
            const int cariId = cariIdleri[static_cast<size_t>(o.cariSira) % cariIdleri.size()];
            const QJsonObject& cari = d.cariler.at(cariId);
            Teklif t;
            const int id = ++yeni->sonId;
            const QString zaman = tarih(o.geri, 10 + id % 6);
            // The totals start at zero and are filled by toplamla once the lines exist. Quotes 5
            // and 10 hide the VAT fields and so carry no VAT.
            t.baslik = QJsonObject{{"id", id},
                                   {"musteriId", cariId},
                                   {"musteriAdi", cari.value("unvan")},
                                   {"dovizTuru", o.dolar ? 2 : 1},
                                   {"eklemeTarihi", zaman},
                                   {"ekleyenKullaniciId", 1},
                                   {"teklifOlusturan", id % 3 == 0 ? QStringLiteral("Mehmet Kaya") : QStringLiteral("Ayşe Demir")},
                                   {"teklifTuru", o.tur},
                                   {"dovizKuru", o.dolar ? dolarKuru : 1.0},
                                   {"toplam", 0.0},
                                   {"kdvToplam", 0.0},
                                   {"genelToplam", 0.0},
                                   {"tlToplam", 0.0},
                                   {"kdvAlanlariGozuksun", id % 5 != 0},
                                   {"fisOnayDurum", o.onay},
                                   {"fisAciklama", o.aciklama ? QJsonValue(QString::fromUtf8(o.aciklama)) : QJsonValue()}};
            for (int n = 0; n < o.kalem; ++n) {
                // Spreads the lines over the cards in a repeatable way: with 320 cards, quote 1
                // starts with cards 32 and 49. A number with no card gives an empty object, and
                // the defaults below fill in for it.
                const int stokId = 1 + (id * 31 + n * 17) % stokSayisi;
                const QJsonObject st = d.stoklar.count(stokId) ? d.stoklar.at(stokId) : QJsonObject();
                double fiyat = st.value("tanimliFiyat").toDouble(100);
                // Brings the price into the quote's currency: a card at 382.50 lira goes on a
                // dollar quote as 10.00. A card with no currency chosen counts as lira.
                if (o.dolar && st.value("dovizId").toInt() != 2) fiyat = yuvarla(fiyat / dolarKuru);
                if (!o.dolar && st.value("dovizId").toInt() == 2) fiyat = yuvarla(fiyat * dolarKuru);
                t.detaylar.append(QJsonObject{{"id", ++yeni->sonDetay},
                                              {"teklifId", id},
                                              {"stokId", stokId},
                                              {"siraNo", n + 1},
                                              {"stokAdi", st.value("stokAdi").toString(QStringLiteral("Hizmet bedeli"))},
                                              {"stokMiktar", static_cast<double>(1 + (id + n) % 6)},
                                              {"stokBirimFiyat", fiyat},
                                              {"stokSatirToplam", 0.0},
                                              {"stokBirimAdi", st.value("birimAdi").toString(QStringLiteral("Adet"))},
                                              {"stokMarka", st.value("stokMarka")}});
            }
            toplamla(t.baslik, t.detaylar);
            logEkle(*yeni, t, QStringLiteral("Ekleme"), QString(), zaman);
            // Approval is logged at 15:30 a day after the quote, so an approved row needs a geri
            // of at least 2 to be sure it isn't in the future.
            if (o.onay == 1)
                logEkle(*yeni, t, QStringLiteral("Onaylandı"), QStringLiteral("Müşteri e-posta ile onay verdi."),
                        tarih(o.geri - 1, 15));
            // Invoiced quotes point at a sales invoice of the same account in the books.
            if (o.fatura) {
                // There is no early exit, so the account's last sales invoice in the book wins. If
                // it has none, faturaId stays 0 and the quote remains approved.
                for (const CariHareket& h : d.cariHareketler)
                    if (h.belgeTur == 1 && h.cariId == cariId) t.faturaId = h.belgeId;
            }
            if (t.faturaId) {
                // Uses the number format of hareketleriDoldur, where belgeId is the invoice's
                // running number, so 7 reads F-2026-0007 in both places.
                logEkle(*yeni, t, QStringLiteral("Faturaya dönüştürüldü"),
                        QStringLiteral("Satış faturası F-2026-%1").arg(t.faturaId, 4, 10, QLatin1Char('0')), tarih(std::max(0, o.geri - 2), 11));
            }
            yeni->teklifler[id] = t;
        }
        return yeni;
    }();
    return *td;
}

// An invoice outranks approval, and an approval value other than 1 counts as pending. rapor uses
// the returned words as keys, so they must match the status lists there.
QString durumu(const Teklif& t)
{
    if (t.faturaId) return QStringLiteral("faturalandi");
    return t.baslik.value("fisOnayDurum").toInt() == 1 ? QStringLiteral("onaylandi") : QStringLiteral("bekliyor");
}

// Gathers everything in one pass over the quotes, then shapes the reply. The caller holds
// td.kilit. Both end dates count as inside the range, and a range without quotes gives zeros and
// empty lists.
QJsonObject rapor(TeklifDefteri& td, const QDate& bas, const QDate& bit)
{
    struct Grup {
        int adet = 0;
        double tutar = 0;
    };
    std::map<QString, Grup> gruplar;
    std::map<QString, QJsonObject> aylar;
    std::map<QString, std::pair<int, std::pair<int, double>>> musteriler;  // name -> (count, (won, amount))
    QJsonArray teklifler;
    int adet = 0;
    double toplam = 0;
    // Newest first, as the server lists them.
    for (auto ti = td.teklifler.rbegin(); ti != td.teklifler.rend(); ++ti) {
        const int id = ti->first;
        const Teklif& t = ti->second;
        const QString zaman = t.baslik.value("eklemeTarihi").toString();
        // Cutting at 19 characters keeps yyyy-MM-ddTHH:mm:ss and drops any fraction or zone a
        // client sent. A date that still can't be read leaves the quote out of the report.
        const QDate gun = QDateTime::fromString(zaman.left(19), Qt::ISODate).date();
        if (!gun.isValid() || gun < bas || gun > bit) continue;
        const QString durum = durumu(t);
        // The lira total is used throughout, so dollar and lira quotes can be added together.
        const double tl = t.baslik.value("tlToplam").toDouble();
        ++adet;
        toplam += tl;
        gruplar[durum].adet++;
        gruplar[durum].tutar += tl;
        const QString ay = gun.toString(QStringLiteral("yyyy-MM"));
        QJsonObject& a = aylar[ay];
        a["ay"] = ay;
        a[durum] = a.value(durum).toInt() + 1;
        a["tutar"] = yuvarla(a.value("tutar").toDouble() + tl);
        // Grouped by name, not by account id, so two customers with the same name share a row.
        auto& m = musteriler[t.baslik.value("musteriAdi").toString()];
        m.first++;
        if (durum != QLatin1String("bekliyor")) m.second.first++;
        m.second.second += tl;
        teklifler.append(QJsonObject{{"id", id},
                                     {"musteriAdi", t.baslik.value("musteriAdi")},
                                     {"tarih", zaman},
                                     {"dovizTuru", t.baslik.value("dovizTuru")},
                                     {"genelToplam", t.baslik.value("genelToplam")},
                                     {"tlTutar", tl},
                                     {"durum", durum},
                                     {"faturaId", t.faturaId ? QJsonValue(t.faturaId) : QJsonValue()}});
    }
    QJsonArray grupListesi;
    for (const char* d : {"faturalandi", "onaylandi", "bekliyor"}) {
        const auto it = gruplar.find(QString::fromLatin1(d));
        if (it == gruplar.end()) continue;  // the app fills in missing ones
        grupListesi.append(QJsonObject{{"durum", it->first}, {"adet", it->second.adet}, {"tutar", yuvarla(it->second.tutar)}});
    }
    QJsonArray aylik;
    for (auto& [ay, a] : aylar) {
        for (const char* d : {"faturalandi", "onaylandi", "bekliyor"})
            if (!a.contains(d)) a[d] = 0;
        aylik.append(a);
    }
    // The map hands customers over by name, and the stable sort keeps that order between equal
    // amounts.
    std::vector<std::pair<QString, std::pair<int, std::pair<int, double>>>> sirali(musteriler.begin(), musteriler.end());
    std::stable_sort(sirali.begin(), sirali.end(),
                     [](const auto& x, const auto& y) { return x.second.second.second > y.second.second.second; });
    QJsonArray top;
    for (size_t i = 0; i < sirali.size() && i < 5; ++i)
        top.append(QJsonObject{{"musteri", sirali[i].first},
                               {"adet", sirali[i].second.first},
                               {"kazanilan", sirali[i].second.second.first},
                               {"tutar", yuvarla(sirali[i].second.second.second)}});
    // An invoiced quote counts as approved too, because durumu reports just the invoice for it.
    const int onayli = (gruplar.count("onaylandi") ? gruplar["onaylandi"].adet : 0) +
                       (gruplar.count("faturalandi") ? gruplar["faturalandi"].adet : 0);
    const int faturali = gruplar.count("faturalandi") ? gruplar["faturalandi"].adet : 0;
    // Rates are percentages with one decimal: 6 won out of 11 gives 545.45, rounded to 545, then
    // 54.5. No quotes gives 0 instead of a division by zero.
    return QJsonObject{{"toplamAdet", adet},
                       {"toplamTutar", yuvarla(toplam)},
                       {"onayOrani", adet ? std::round(onayli * 1000.0 / adet) / 10 : 0.0},
                       {"faturaOrani", adet ? std::round(faturali * 1000.0 / adet) / 10 : 0.0},
                       {"gruplar", grupListesi},
                       {"aylik", aylik},
                       {"topMusteri", top},
                       {"teklifler", teklifler}};
}

void teklifAlani(FakeApiServer& s)
{
    s.setHandler("/api/Teklif/TeklifListesi", [](const Istek& i) {
        const QString aranan = alan(i, "aranan");
        TeklifDefteri& td = defterim();
        std::lock_guard k(td.kilit);
        QJsonArray liste;
        for (auto it = td.teklifler.rbegin(); it != td.teklifler.rend(); ++it) {
            const QJsonObject& b = it->second.baslik;
            if (eslesir(aranan, {b.value("musteriAdi").toString(), b.value("teklifOlusturan").toString(),
                                 b.value("fisAciklama").toString(), QString::number(it->first)}))
                liste.append(b);
        }
        return tamam(liste);
    });
    // Fetch-one routes answer a missing quote with an empty payload, as the server does.
    s.setHandler("/api/Teklif/TeklifGetirId", [](const Istek& i) {
        TeklifDefteri& td = defterim();
        std::lock_guard k(td.kilit);
        const auto it = td.teklifler.find(tamsayi(i, "id"));
        return it == td.teklifler.end() ? tamam(QJsonValue()) : tamam(it->second.baslik);
    });
    s.setHandler("/api/Teklif/TeklifDetaylari", [](const Istek& i) {
        TeklifDefteri& td = defterim();
        std::lock_guard k(td.kilit);
        const auto it = td.teklifler.find(tamsayi(i, "id"));
        return tamam(it == td.teklifler.end() ? QJsonArray() : it->second.detaylar);
    });
    s.setHandler("/api/Teklif/TeklifLoglari", [](const Istek& i) {
        TeklifDefteri& td = defterim();
        std::lock_guard k(td.kilit);
        const auto it = td.teklifler.find(tamsayi(i, "id"));
        return tamam(it == td.teklifler.end() ? QJsonArray() : it->second.loglar);
    });
    // Adds a quote when the sent id is zero or less, otherwise replaces the stored one. Amounts
    // are kept as sent; toplamla isn't run on saved quotes.
    s.setHandler("/api/Teklif/TeklifEkleGuncelle", [](const Istek& i) {
        QJsonObject b = veriNesnesi(i, "teklif");
        QJsonArray detaylar = QJsonDocument::fromJson(QByteArray::fromStdString(i.field("detaylar"))).array();
        QJsonObject musteri = veriNesnesi(i, "musteri");
        if (musteri.value("id").toInt() <= 0 && musteri.value("unvan").toString().trimmed().isEmpty())
            return red(QStringLiteral("Müşteri seçilmedi."));
        if (detaylar.isEmpty()) return red(QStringLiteral("Teklifte kalem yok."));
        // A customer without an account gets one from the data sent, as the server does.
        if (musteri.value("id").toInt() <= 0) {
            Defter& d = defter();
            // This lock ends with the block, before defterim is called: a first call there takes
            // the same lock to build the samples, so it must be free by then.
            std::lock_guard dk(d.kilit);
            const int cariId = d.cariler.empty() ? 1 : d.cariler.rbegin()->first + 1;
            musteri["id"] = cariId;
            musteri["cariKodu"] = QStringLiteral("C-%1").arg(cariId, 4, 10, QLatin1Char('0'));
            if (musteri.value("cariTipi").isNull()) musteri["cariTipi"] = 1;
            if (musteri.value("dovizTuru").isNull()) musteri["dovizTuru"] = b.value("dovizTuru").toInt() == 2 ? 2 : 1;
            musteri["eklemeTarihi"] = bugun();
            musteri["ekleyenKullaniciId"] = 1;
            d.cariler[cariId] = musteri;
        }
        TeklifDefteri& td = defterim();
        std::lock_guard k(td.kilit);
        int id = b.value("id").toInt();
        const bool yeni = id <= 0;
        // Refused here because the indexing below would otherwise create an empty quote under the
        // unknown id.
        if (!yeni && !td.teklifler.count(id)) return red(QStringLiteral("Teklif bulunamadı."));
        if (yeni) id = ++td.sonId;
        Teklif& t = td.teklifler[id];
        // Read before the header is replaced, to tell a fresh approval from one already logged. A
        // new quote has an empty header and gives 0.
        const int eskiOnay = t.baslik.value("fisOnayDurum").toInt();
        b["id"] = id;
        if (musteri.value("id").toInt() > 0) {
            b["musteriId"] = musteri.value("id");
            b["musteriAdi"] = musteri.value("unvan");
        }
        if (b.value("eklemeTarihi").isNull()) b["eklemeTarihi"] = bugun();
        if (b.value("ekleyenKullaniciId").isNull()) b["ekleyenKullaniciId"] = 1;
        QJsonArray satirlar;
        for (const QJsonValue& v : detaylar) {
            QJsonObject d = v.toObject();
            d["teklifId"] = id;
            // Lines that come with an id keep it; new ones take the next number. Stored lines that
            // weren't sent again disappear with the old array.
            if (d.value("id").toInt() <= 0) d["id"] = ++td.sonDetay;
            satirlar.append(d);
        }
        t.baslik = b;
        t.detaylar = satirlar;
        // Has to come after the header is stored, since logEkle takes the quote id from it.
        logEkle(td, t, yeni ? QStringLiteral("Ekleme") : QStringLiteral("Güncelleme"),
                QStringLiteral("%1 kalem").arg(satirlar.size()), bugun());
        // Logged just when an update turns approval on. Saving an approved quote again adds no
        // second entry, and a new quote that arrives approved gets the Ekleme entry alone.
        if (!yeni && eskiOnay != 1 && b.value("fisOnayDurum").toInt() == 1)
            logEkle(td, t, QStringLiteral("Onaylandı"), QString(), bugun());
        return tamam(QJsonValue(true));
    });
    s.setHandler("/api/TeklifRapor/Ozet", [](const Istek& i) {
        const QDate bas = QDate::fromString(alan(i, "bas"), QStringLiteral("yyyy-MM-dd"));
        const QDate bit = QDate::fromString(alan(i, "bit"), QStringLiteral("yyyy-MM-dd"));
        // A start after the end passes this check and gives an empty report, since no day
        // satisfies both limits.
        if (!bas.isValid() || !bit.isValid()) return red(QStringLiteral("Tarih aralığı geçersiz."));
        TeklifDefteri& td = defterim();
        std::lock_guard k(td.kilit);
        return tamam(rapor(td, bas, bit));
    });
}

}  // namespace

namespace ornek {

void teklifFaturalandi(int teklifId, int faturaId, const QString& fisNo)
{
    TeklifDefteri& td = defterim();
    std::lock_guard k(td.kilit);
    const auto t = td.teklifler.find(teklifId);
    if (t == td.teklifler.end() || t->second.faturaId) return;
    t->second.faturaId = faturaId;
    logEkle(td, t->second, QStringLiteral("Faturaya dönüştürüldü"), QStringLiteral("Satış faturası ") + fisNo, bugun());
}

}  // namespace ornek

VELOR_SAMPLE_AREA("teklif", teklifAlani);
