// Sample bulk import: stock cards and accounts from the import page, added to or updated in the
// sample books, with codes given to rows without one and per-row results.
#include "sampledata.h"
#include "ticari.durum.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

using namespace ornek;
using Istek = FakeApiServer::Istek;

struct Tur {
    bool stok;
    const char* kodAlani;  // key of the record's code
    const char* adAlani;   // key of the record's name
    const char* satirAdi;  // key of the name in the sent row
    QString (*kodu)(int id);  // automatic code, as the editors propose it
};

FakeApiServer::Cevap aktar(const Istek& i, const Tur& t)
{
    const QJsonDocument belge = QJsonDocument::fromJson(QByteArray::fromStdString(i.field("satirlar")));
    if (!belge.isArray()) return red(QStringLiteral("Satırlar okunamadı."));
    const bool guncelle = i.field("guncelle") == "1";
    Defter& d = defter();
    std::lock_guard kilit(d.kilit);
    std::map<int, QJsonObject>& kayitlar = t.stok ? d.stoklar : d.cariler;
    QJsonArray sonuc;
    for (const QJsonValue& v : belge.array()) {
        const QJsonObject s = v.toObject();
        QJsonObject r{{"satir", s.value("satir")}};
        const QString ad = s.value(t.satirAdi).toString().trimmed();
        QString kod = s.value("kod").toString().trimmed();
        if (ad.isEmpty()) {
            r["durum"] = "hata";
            r["mesaj"] = QStringLiteral("Ad boş");
            sonuc.append(r);
            continue;
        }
        int id = 0;
        for (const auto& [kid, k] : kayitlar) {
            if (!kod.isEmpty() && k.value(t.kodAlani).toString().compare(kod, Qt::CaseInsensitive) == 0) id = kid;
        }
        if (id && !guncelle) {
            r["durum"] = "atlandi";
            r["mesaj"] = QStringLiteral("Bu kodla kayıt zaten var");
            r["kod"] = kod;
            sonuc.append(r);
            continue;
        }
        const bool yeni = id == 0;
        if (yeni) {
            id = kayitlar.empty() ? 1 : kayitlar.rbegin()->first + 1;
            if (kod.isEmpty()) kod = t.kodu(id);
        }
        QJsonObject& k = kayitlar[id];
        k["id"] = id;
        k[t.kodAlani] = kod;
        k[t.adAlani] = ad;
        if (yeni) {
            k["eklemeTarihi"] = bugun();
            k["ekleyenKullaniciId"] = 1;
        }
        if (t.stok) {
            if (s.contains("birim")) k["birimAdi"] = s.value("birim");
            if (s.contains("kategori")) k["kategoriAdi"] = s.value("kategori");
            if (s.contains("marka")) k["stokMarka"] = s.value("marka");
            if (s.contains("kdv")) k["kdvOrani"] = s.value("kdv");
            if (s.contains("fiyat")) k["tanimliFiyat"] = s.value("fiyat");
        } else {
            for (const char* a : {"vergiDairesi", "vergiNo", "tckn", "telefon", "email", "adres", "il", "ilce"}) {
                if (s.contains(a)) k[a] = s.value(a);
            }
            if (yeni) k["dovizTuru"] = 1;
        }
        r["durum"] = yeni ? "eklendi" : "guncellendi";
        r["kod"] = kod;
        sonuc.append(r);
    }
    return tamam(sonuc);
}

void installTopluAktarim(FakeApiServer& s)
{
    defter();
    s.setHandler("/api/TopluAktarim/StokTopluAktar",
                 [](const Istek& i) { return aktar(i, {true, "stokKodu", "stokAdi", "ad", &stokKodu}); });
    s.setHandler("/api/TopluAktarim/CariTopluAktar",
                 [](const Istek& i) { return aktar(i, {false, "cariKodu", "unvan", "unvan", &cariKodu}); });
}

}  // namespace

VELOR_SAMPLE_AREA("toplu.aktarim", installTopluAktarim);
