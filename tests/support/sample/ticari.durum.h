#pragma once

// In-memory books of the sample server for accounts, registers, stock and price lists: filled
// once from a fixed seed, changed by the add/update/delete routes, shared by their files.
#include "fakeserver.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace ornek {

struct CariHareket {
    int id = 0;
    int cariId = 0;
    QString tarih;
    QString aciklama;
    int belgeTur = 5;  // 1 sales inv., 2 collection, 3 purchase inv., 4 payment, 5 manual entry
    int belgeId = 0;
    double borc = 0;
    double alacak = 0;
    double tlTutar = 0;
    std::optional<double> kur;
};

struct KasaHareket {
    int id = 0;
    int kasaId = 0;
    int cariId = 0;  // 0: none
    int tur = 1;     // 1 in, 2 out
    double tutar = 0;
    QString tarih;
    QString aciklama;
    int belgeTur = 0;  // 5 transfer half
    int belgeId = 0;
};

struct Virman {
    int virmanNo = 0;
    int kaynak = 0;
    int hedef = 0;
    QString tarih;
    double tutar = 0;
    QString aciklama;
};

struct StokHareket {
    int id = 0;
    int stokId = 0;
    int tur = 1;  // 1 in, 2 out
    double miktar = 0;
    std::optional<double> birimFiyat;
    QString tarih;
    QString aciklama;
    int belgeTur = 0;  // 1 sales inv., 2 purchase inv., 3 count difference, 0 manual
    int belgeId = 0;
    std::optional<double> dovizFiyat;
    std::optional<double> kur;
};

struct Sayim {
    int sayimNo = 0;
    QString tarih;
    QString aciklama;
    int artan = 0, azalan = 0, ayni = 0;
    double girisDegeri = 0, cikisDegeri = 0;
};

struct Defter {
    std::mutex kilit;
    std::map<int, QJsonObject> cariler;
    std::vector<CariHareket> cariHareketler;
    std::map<int, QJsonObject> kasalar;
    std::vector<KasaHareket> kasaHareketler;
    std::vector<Virman> virmanlar;
    std::map<int, QJsonObject> stoklar;
    std::map<int, QJsonObject> birimler;
    std::vector<QString> bosKategoriler;  // categories added while no card has them
    std::vector<StokHareket> stokHareketler;
    std::vector<Sayim> sayimlar;
    std::map<int, QJsonObject> fiyatListeleri;
    std::map<int, std::map<int, double>> fiyatlar;  // list id -> stock id -> price
    int sonId = 1000;  // every new row takes the next number
    int yeniId() { return ++sonId; }
};

// The one set of books, filled on first use.
Defter& defter();
// Grows the books for the benchmarks and for trying long lists by hand: accounts up to
// `cariSayisi` in all, and `hareketSayisi` movements on the account `ekstreCariId`.
void buyukDefter(Defter& d, int cariSayisi, int ekstreCariId, int hareketSayisi);
// Stock cards up to `stokSayisi` in all, copies of the sample's cards under new ids and codes,
// each with one goods-in movement so that the balances have an entry per card.
void buyukStoklar(Defter& d, int stokSayisi);

double kur();  // the sample's dollar rate
QString bugun();  // today as yyyy-MM-ddTHH:mm:ss
// The day the books are dated back from: the clock's date when they are first filled, so their
// newest entries are today's however long ago the program was built; kept for the run.
QDate bugunTarihi();

inline std::string metin(const QJsonValue& v)
{
    if (v.isArray()) return QJsonDocument(v.toArray()).toJson(QJsonDocument::Compact).toStdString();
    if (v.isObject()) return QJsonDocument(v.toObject()).toJson(QJsonDocument::Compact).toStdString();
    if (v.isNull() || v.isUndefined()) return "null";
    // A scalar: wrap it to let Qt write it, then take it out again.
    QJsonArray a{v};
    const std::string s = QJsonDocument(a).toJson(QJsonDocument::Compact).toStdString();
    return s.substr(1, s.size() - 2);
}
inline FakeApiServer::Cevap tamam(const QJsonValue& v) { return FakeApiServer::ok(metin(v)); }
inline FakeApiServer::Cevap red(const QString& mesaj) { return FakeApiServer::fail(400, mesaj.toStdString()); }
inline FakeApiServer::Cevap okMesaj(bool ok, const QString& mesaj)
{
    return tamam(QJsonObject{{"ok", ok}, {"mesaj", mesaj}});
}

inline QString alan(const FakeApiServer::Istek& i, const char* ad) { return QString::fromStdString(i.field(ad)); }
inline int tamsayi(const FakeApiServer::Istek& i, const char* ad) { return alan(i, ad).toInt(); }
inline double sayi(const FakeApiServer::Istek& i, const char* ad) { return alan(i, ad).toDouble(); }
inline QJsonObject veriNesnesi(const FakeApiServer::Istek& i, const char* ad = "data")
{
    return QJsonDocument::fromJson(QByteArray::fromStdString(i.field(ad))).object();
}
inline QJsonValue istegeBagli(const std::optional<double>& d) { return d ? QJsonValue(*d) : QJsonValue(); }

// Search text matched case-insensitively against any of the given texts.
inline bool eslesir(const QString& aranan, std::initializer_list<QString> metinler)
{
    if (aranan.trimmed().isEmpty()) return true;
    for (const QString& m : metinler)
        if (m.contains(aranan.trimmed(), Qt::CaseInsensitive)) return true;
    return false;
}

// Balances computed from the books (the caller holds the lock).
double cariBakiye(const Defter& d, int cariId);
double kasaBakiye(const Defter& d, int kasaId);
double stokMiktar(const Defter& d, int stokId);
// Every card's quantity on hand, in one pass over the movements.
std::unordered_map<int, double> stokMiktarlari(const Defter& d);

// The code the editors propose for the record that gets this id ("STK-0012", "C-0012"); the bulk
// import gives the same to rows without a code.
inline QString stokKodu(int id) { return QStringLiteral("STK-%1").arg(id, 4, 10, QLatin1Char('0')); }
inline QString cariKodu(int id) { return QStringLiteral("C-%1").arg(id, 4, 10, QLatin1Char('0')); }

// The quote `teklifId` turned into the sales invoice `faturaId`: marked invoiced, with the entry
// in its history (the quote books' own lock; call it holding no other).
void teklifFaturalandi(int teklifId, int faturaId, const QString& fisNo);

// A one-page PDF with the given line, Base64: the documents the sample routes answer.
QString pdfBase64(const QString& yazi);

}  // namespace ornek
