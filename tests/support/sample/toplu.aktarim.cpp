// Sample bulk import: stock cards and accounts from the import page, added to or updated in the
// sample books, with codes given to rows without one and per-row results.
#include "sampledata.h"
#include "ticari.durum.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>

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

// The type as the sheet writes it: a number, or a word ("Müşteri", "Tedarikçi", "Her ikisi").
int cariTipi(const QJsonValue& v)
{
    if (v.isDouble()) return std::clamp(v.toInt(), 1, 3);
    const QString t = v.toString().trimmed().toLower();
    if (t == QLatin1String("2") || t.contains(QStringLiteral("tedarik")) || t.contains(QStringLiteral("satıcı")) ||
        t.contains(QStringLiteral("satici")))
        return t.contains(QStringLiteral("müşteri")) || t.contains(QStringLiteral("musteri")) ? 3 : 2;
    if (t == QLatin1String("3") || t.contains(QStringLiteral("her")) || t.contains(QStringLiteral("ikisi"))) return 3;
    return 1;
}

// The currency as written: "USD", "Dolar", "$" or 2 are dollars, anything else lira.
int doviz(const QJsonValue& v)
{
    if (v.isDouble()) return v.toInt() == 2 ? 2 : 1;
    const QString t = v.toString().trimmed().toLower();
    return t == QLatin1String("2") || t == QLatin1String("$") || t.contains(QStringLiteral("usd")) ||
                   t.contains(QStringLiteral("dolar"))
               ? 2
               : 1;
}

FakeApiServer::Cevap aktar(const Istek& i, const Tur& t)
{
    const QJsonDocument belge = QJsonDocument::fromJson(QByteArray::fromStdString(i.field("satirlar")));
    if (!belge.isArray()) return red(QStringLiteral("Satırlar okunamadı."));
    const bool guncelle = i.field("guncelle") == "1";
    const QDate tarih = QDate::fromString(alan(i, "tarih").left(10), Qt::ISODate);
    const QString acilisTarihi = (tarih.isValid() ? QDateTime(tarih, QTime(0, 0)) : QDateTime::fromString(bugun(), Qt::ISODate))
                                     .toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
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
            if (s.contains("doviz")) k["dovizId"] = doviz(s.value("doviz"));
            // The opening quantity, for a new card only: a goods-in movement on the date sent.
            const double miktar = s.value("miktar").toDouble();
            if (yeni && miktar > 0) {
                StokHareket h;
                h.id = d.yeniId();
                h.stokId = id;
                h.tur = 1;
                h.miktar = miktar;
                if (s.contains("maliyet")) h.birimFiyat = s.value("maliyet").toDouble();
                h.tarih = acilisTarihi;
                h.aciklama = QStringLiteral("Açılış stoku");
                d.stokHareketler.push_back(h);
            }
        } else {
            for (const char* a : {"vergiDairesi", "vergiNo", "tckn", "telefon", "email", "adres", "il", "ilce"}) {
                if (s.contains(a)) k[a] = s.value(a);
            }
            if (s.contains("tip")) k["cariTipi"] = cariTipi(s.value("tip"));
            else if (yeni) k["cariTipi"] = 1;
            if (s.contains("doviz")) k["dovizTuru"] = doviz(s.value("doviz"));
            else if (yeni) k["dovizTuru"] = 1;
            // The opening balance, for a new account only: a carried-over entry on the date sent,
            // in the account's currency (+ the account owes us).
            const double bakiye = s.value("bakiye").toDouble();
            if (yeni && bakiye != 0) {
                const bool dolar = k.value("dovizTuru").toInt() == 2;
                CariHareket h;
                h.id = d.yeniId();
                h.cariId = id;
                h.tarih = acilisTarihi;
                h.aciklama = QStringLiteral("Açılış bakiyesi (devir)");
                h.belgeTur = 5;
                (bakiye > 0 ? h.borc : h.alacak) = std::abs(bakiye);
                h.tlTutar = dolar ? std::round(std::abs(bakiye) * kur() * 100) / 100 : std::abs(bakiye);
                if (dolar) h.kur = kur();
                d.cariHareketler.push_back(h);
            }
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
