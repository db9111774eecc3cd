// Sample accounts: list, editor, statement, balances and manual entries.
#include "sampledata.h"
#include "ticari.durum.h"

#include <algorithm>

namespace {

using namespace ornek;
using Istek = FakeApiServer::Istek;

// The running balance comes from the caller, since a movement knows only its own amounts. A
// movement with a debit gets tur 1 and any other gets 2, the same 1 for debit that ManuelEkle
// reads. The balance is rounded to two decimals only for output: 10.126 becomes 1012.6, then 1013,
// then 10.13.
QJsonObject hareketJson(const CariHareket& h, double bakiye)
{
    return QJsonObject{{"id", h.id},           {"tur", h.borc > 0 ? 1 : 2}, {"tarih", h.tarih},
                       {"aciklama", h.aciklama}, {"belgeTur", h.belgeTur},   {"belgeId", h.belgeId},
                       {"borc", h.borc},       {"alacak", h.alacak},        {"bakiye", std::round(bakiye * 100) / 100},
                       {"tlTutar", h.tlTutar}, {"kur", istegeBagli(h.kur)}};
}

void cariler(FakeApiServer& s)
{
    s.setHandler("/api/Cari/SiradakiKod", [](const Istek&) {
        Defter& d = defter();
        std::lock_guard k(d.kilit);
        // The map is ordered by id, so its last key is the highest. Gaps are not refilled: with
        // ids 1, 2 and 5 the proposal is built from 6. Nothing is reserved, so two calls without a
        // save between them give the same code.
        const int son = d.cariler.empty() ? 0 : d.cariler.rbegin()->first;
        return tamam(cariKodu(son + 1));
    });
    s.setHandler("/api/Cari/CariListesi", [](const Istek& i) {
        const QString aranan = alan(i, "aranan");
        Defter& d = defter();
        std::lock_guard k(d.kilit);
        QJsonArray liste;
        for (const auto& [id, c] : d.cariler) {
            if (eslesir(aranan, {c.value("unvan").toString(), c.value("cariKodu").toString(), c.value("telefon").toString(),
                                 c.value("vergiNo").toString()}))
                liste.append(c);
        }
        return tamam(liste);
    });
    s.setHandler("/api/Cari/CariGetirID", [](const Istek& i) {
        Defter& d = defter();
        std::lock_guard k(d.kilit);
        const auto it = d.cariler.find(tamsayi(i, "id"));
        if (it == d.cariler.end()) return red(QStringLiteral("Cari bulunamadı."));
        return tamam(it->second);
    });
    s.setHandler("/api/Cari/CariEkleGuncelle", [](const Istek& i) {
        QJsonObject c = veriNesnesi(i);
        if (c.value("unvan").toString().trimmed().isEmpty()) return red(QStringLiteral("Ünvan boş olamaz."));
        Defter& d = defter();
        std::lock_guard k(d.kilit);
        int id = c.value("id").toInt();
        // A missing id reads as 0 and so means a new account, numbered one above the highest.
        if (id <= 0) {
            id = d.cariler.empty() ? 1 : d.cariler.rbegin()->first + 1;
            c["id"] = id;
            c["eklemeTarihi"] = bugun();
            c["ekleyenKullaniciId"] = 1;
            // A code the user typed is kept; an empty one is made from the id, padded to four
            // digits: 7 gives "C-0007", 12345 gives "C-12345".
            if (c.value("cariKodu").toString().isEmpty()) c["cariKodu"] = QStringLiteral("C-%1").arg(id, 4, 10, QLatin1Char('0'));
        } else if (!d.cariler.count(id)) {
            return red(QStringLiteral("Cari bulunamadı."));
        }
        // The posted object replaces the stored one whole, with no merging. An edit must send
        // every field back, including eklemeTarihi, or the field is lost.
        d.cariler[id] = c;
        return tamam(c);
    });
}

void hareketler(FakeApiServer& s)
{
    s.setHandler("/api/CariHareket/Ekstre", [](const Istek& i) {
        const int cariId = tamsayi(i, "cariId");
        Defter& d = defter();
        std::lock_guard k(d.kilit);
        std::vector<CariHareket> satirlar;
        for (const CariHareket& h : d.cariHareketler)
            if (h.cariId == cariId) satirlar.push_back(h);
        // The dates are compared as text, which follows time as long as they are written year
        // first. The sort must be stable: manual entries all carry the time 12:00, and those of
        // one day keep the order they were entered in.
        std::stable_sort(satirlar.begin(), satirlar.end(), [](const auto& a, const auto& b) { return a.tarih < b.tarih; });
        QJsonArray liste;
        double bakiye = 0;
        for (const CariHareket& h : satirlar) {
            // The sum itself stays unrounded, so rounding does not add up over a long statement. A
            // debit of 100 followed by a credit of 30 gives rows with 100 and 70.
            bakiye += h.borc - h.alacak;
            liste.append(hareketJson(h, bakiye));
        }
        const auto c = d.cariler.find(cariId);
        // An unknown account is not refused here; it gets currency 1, as does an account without
        // the field.
        const int doviz = c == d.cariler.end() ? 1 : c->second.value("dovizTuru").toInt(1);
        return tamam(QJsonObject{{"bakiye", cariBakiye(d, cariId)}, {"doviz", doviz}, {"hareketler", liste}});
    });
    s.setHandler("/api/CariHareket/Bakiyeler", [](const Istek&) {
        Defter& d = defter();
        std::lock_guard k(d.kilit);
        // One pass over the movements: the big books have tens of thousands of both.
        std::map<int, double> bakiye;
        for (const CariHareket& h : d.cariHareketler) bakiye[h.cariId] += h.borc - h.alacak;
        QJsonArray liste;
        // Indexing with an id that has no movements yields 0, so every account gets a row.
        for (const auto& [id, c] : d.cariler) liste.append(QJsonObject{{"cariId", id}, {"bakiye", std::round(bakiye[id] * 100) / 100}});
        return tamam(liste);
    });
    s.setHandler("/api/CariHareket/ManuelEkle", [](const Istek& i) {
        const int cariId = tamsayi(i, "cariId");
        const double tutar = sayi(i, "tutar");
        if (tutar <= 0) return okMesaj(false, QStringLiteral("Tutar sıfırdan büyük olmalı."));
        Defter& d = defter();
        std::lock_guard k(d.kilit);
        const auto c = d.cariler.find(cariId);
        if (c == d.cariler.end()) return okMesaj(false, QStringLiteral("Cari bulunamadı."));
        const bool dolar = c->second.value("dovizTuru").toInt() == 2;
        const double kurDegeri = sayi(i, "kur");
        // Only a dollar account (dovizTuru 2) needs a rate, because its lira value is worked out
        // from it below.
        if (dolar && kurDegeri <= 0) return okMesaj(false, QStringLiteral("Dolar cari için kur girilmeli."));
        CariHareket h;
        h.id = d.yeniId();
        h.cariId = cariId;
        h.tarih = alan(i, "tarih") + QStringLiteral("T12:00:00");
        h.aciklama = alan(i, "aciklama").isEmpty() ? QStringLiteral("Cari mahsup") : alan(i, "aciklama");
        // 5 marks an entry made by hand; ManuelSil deletes only movements that carry it.
        h.belgeTur = 5;
        (tamsayi(i, "tur") == 1 ? h.borc : h.alacak) = tutar;
        // For a dollar account 12.5 at a rate of 32.333 is 404.1625, stored as 404.16. For other
        // accounts the amount is taken as it is and kur stays unset.
        h.tlTutar = dolar ? std::round(tutar * kurDegeri * 100) / 100 : tutar;
        if (dolar) h.kur = kurDegeri;
        d.cariHareketler.push_back(h);
        return okMesaj(true, QStringLiteral("Hareket kaydedildi."));
    });
    s.setHandler("/api/CariHareket/ManuelSil", [](const Istek& i) {
        const int id = tamsayi(i, "id");
        Defter& d = defter();
        std::lock_guard k(d.kilit);
        // Id and type must both match, so the id of a movement that belongs to a document is
        // refused like an unknown one.
        const auto it = std::find_if(d.cariHareketler.begin(), d.cariHareketler.end(),
                                     [id](const CariHareket& h) { return h.id == id && h.belgeTur == 5; });
        if (it == d.cariHareketler.end()) return okMesaj(false, QStringLiteral("Yalnız elle girilen mahsup silinebilir."));
        // No balance needs correcting: Bakiyeler and the statement's rows add up the movements
        // anew on each request.
        d.cariHareketler.erase(it);
        return okMesaj(true, QStringLiteral("Silindi."));
    });
}

void dolarKuru(FakeApiServer& s)
{
    s.setHandler("/api/Kur/Usd", [](const Istek&) {
        return tamam(QJsonObject{{"ok", true}, {"kur", kur()}, {"tarih", QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"))}});
    });
}

void installCari(FakeApiServer& s)
{
    // VELOR_ORNEK_BUYUK=1: 20,000 accounts and 50,000 movements on the first one, to try long lists.
    if (qEnvironmentVariableIntValue("VELOR_ORNEK_BUYUK") == 1) {
        // The static's initialiser runs once per process, so a second install does not add the
        // bulk data again.
        static const bool buyudu = (buyukDefter(defter(), 20000, 1, 50000), true);
        (void)buyudu;
    }
    defter();
    cariler(s);
    hareketler(s);
    dolarKuru(s);
}

}  // namespace

VELOR_SAMPLE_AREA("cari", installCari);
