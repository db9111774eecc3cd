// Sample price lists and their per-stock prices.
#include "sampledata.h"
#include "ticari.durum.h"

#include <QStringList>

namespace {

using namespace ornek;
using Istek = FakeApiServer::Istek;

// Answers the price-list routes from the in-memory books. The lists sit in one map and their
// prices in another, keyed by list id and then stock id, while accounts point to a list through
// fiyatListeId; a deletion therefore has to touch all three places. Each handler holds the books'
// lock for as long as it works on these maps, and checks that need only the request come before
// it. Stocks are read here but not changed.
void installFiyatListesi(FakeApiServer& s)
{
    defter();
    s.setHandler("/api/FiyatListesi/Listele", [](const Istek&) {
        Defter& d = defter();
        std::lock_guard k(d.kilit);
        QJsonArray liste;
        for (const auto& [id, l] : d.fiyatListeleri) {
            QJsonObject o = l;
            const auto f = d.fiyatlar.find(id);
            // A list may have no entry in fiyatlar yet; find reports that as 0 prices, where
            // operator[] would insert an empty map just by listing.
            o["stokSayisi"] = f == d.fiyatlar.end() ? 0 : static_cast<int>(f->second.size());
            int cari = 0;
            for (const auto& [cid, c] : d.cariler) cari += c.value("fiyatListeId").toInt() == id;
            o["cariSayisi"] = cari;
            liste.append(o);
        }
        return tamam(liste);
    });
    s.setHandler("/api/FiyatListesi/Fiyatlar", [](const Istek& i) {
        const int listeId = tamsayi(i, "listeId");
        Defter& d = defter();
        std::lock_guard k(d.kilit);
        // Checked before the operator[] below, which would otherwise create a price map for a list
        // id that does not exist.
        if (!d.fiyatListeleri.count(listeId)) return red(QStringLiteral("Fiyat listesi bulunamadı."));
        const std::map<int, double>& fiyatlar = d.fiyatlar[listeId];
        QJsonArray liste;
        for (const auto& [id, st] : d.stoklar) {
            const auto f = fiyatlar.find(id);
            // Each stock gets a row, priced or not. A null fiyat means the list sets no price,
            // which keeps it apart from a price of 0.
            liste.append(QJsonObject{{"stokId", id},
                                     {"stokKodu", st.value("stokKodu")},
                                     {"stokAdi", st.value("stokAdi")},
                                     {"birimAdi", st.value("birimAdi")},
                                     {"kategoriAdi", st.value("kategoriAdi")},
                                     {"tanimliFiyat", st.value("tanimliFiyat")},
                                     {"dovizId", st.value("dovizId")},
                                     {"fiyat", f == fiyatlar.end() ? QJsonValue() : QJsonValue(f->second)}});
        }
        return tamam(liste);
    });
    s.setHandler("/api/FiyatListesi/EkleGuncelle", [](const Istek& i) {
        QJsonObject l = veriNesnesi(i);
        if (l.value("adi").toString().trimmed().isEmpty()) return okMesaj(false, QStringLiteral("Liste adı boş olamaz."));
        Defter& d = defter();
        std::lock_guard k(d.kilit);
        int id = l.value("id").toInt();
        if (id <= 0) {
            // The map is ordered, so its last key is the highest id: lists 1, 2 and 5 give 6. Once
            // list 5 is deleted, the next new list gets 3, because the highest key left is 2.
            id = d.fiyatListeleri.empty() ? 1 : d.fiyatListeleri.rbegin()->first + 1;
            l["id"] = id;
        }
        // Replaces the stored object whole, so a field missing from the request is lost. A
        // positive id that is not in the map yet is added under that id.
        d.fiyatListeleri[id] = l;
        return okMesaj(true, QStringLiteral("Fiyat listesi kaydedildi."));
    });
    s.setHandler("/api/FiyatListesi/Sil", [](const Istek& i) {
        const int id = tamsayi(i, "id");
        Defter& d = defter();
        std::lock_guard k(d.kilit);
        if (!d.fiyatListeleri.erase(id)) return okMesaj(false, QStringLiteral("Fiyat listesi bulunamadı."));
        // Ids can be given out again after a deletion, so prices and account links left behind
        // would attach themselves to a later list with the same id.
        d.fiyatlar.erase(id);
        for (auto& [cid, c] : d.cariler)
            if (c.value("fiyatListeId").toInt() == id) c["fiyatListeId"] = QJsonValue();
        return okMesaj(true, QStringLiteral("Fiyat listesi silindi."));
    });
    s.setHandler("/api/FiyatListesi/FiyatlarKaydet", [](const Istek& i) {
        const int listeId = tamsayi(i, "listeId");
        const QJsonArray satirlar = QJsonDocument::fromJson(QByteArray::fromStdString(i.field("satirlar"))).array();
        Defter& d = defter();
        std::lock_guard k(d.kilit);
        if (!d.fiyatListeleri.count(listeId)) return tamam(QJsonObject{{"ok", false}, {"mesaj", "Fiyat listesi bulunamadı."}});
        std::map<int, double>& fiyatlar = d.fiyatlar[listeId];
        int degisen = 0;
        for (const QJsonValue& v : satirlar) {
            const int stokId = v.toObject().value("stokId").toInt();
            const QJsonValue fiyat = v.toObject().value("fiyat");
            // A null price removes the entry, and erase returns 0 if there was none, so degisen
            // counts real changes only. With prices 3:10 and 4:20, the rows 3:10, 4:null and 7:5
            // give 2: one removal and one addition.
            if (fiyat.isNull()) degisen += static_cast<int>(fiyatlar.erase(stokId));
            else if (!fiyatlar.count(stokId) || fiyatlar[stokId] != fiyat.toDouble()) {
                fiyatlar[stokId] = fiyat.toDouble();
                ++degisen;
            }
        }
        return tamam(QJsonObject{{"ok", true}, {"degisen", degisen}});
    });
    s.setHandler("/api/FiyatListesi/FiyatBul", [](const Istek& i) {
        const int listeId = tamsayi(i, "listeId");
        const QStringList idler = alan(i, "stokIdler").split(QLatin1Char(','), Qt::SkipEmptyParts);
        Defter& d = defter();
        std::lock_guard k(d.kilit);
        const auto l = d.fiyatListeleri.find(listeId);
        // An unknown list and an inactive one get the same answer, with no name and no prices. A
        // list without an aktif field counts as active.
        if (l == d.fiyatListeleri.end() || !l->second.value("aktif").toBool(true))
            return tamam(QJsonObject{{"listeAdi", QJsonValue()}, {"dovizTuru", 1}, {"fiyatlar", QJsonArray()}});
        const std::map<int, double>& fiyatlar = d.fiyatlar[listeId];
        QJsonArray bulunan;
        for (const QString& id : idler) {
            const auto f = fiyatlar.find(id.toInt());
            // Stocks the list does not price are left out of the reply, so it can be shorter than
            // the ids asked for.
            if (f != fiyatlar.end()) bulunan.append(QJsonObject{{"stokId", f->first}, {"fiyat", f->second}});
        }
        return tamam(QJsonObject{{"listeAdi", l->second.value("adi")}, {"dovizTuru", l->second.value("dovizTuru")},
                                 {"fiyatlar", bulunan}});
    });
}

}  // namespace

VELOR_SAMPLE_AREA("fiyat.listesi", installFiyatListesi);
