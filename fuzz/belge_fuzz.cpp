// libFuzzer target for the classic quote template ("tasarim.html") and its fill, and the pages of
// the three designs (invoice, statement, quote). The input is the template, then optionally a
// NUL and a JSON object with the records and settings to fill them with:
//   {"teklif": {...}, "cari": {...}, "detaylar": [...], "fis": {...}, "fisDetaylar": [...],
//    "hareketler": [...], "devir": number, "firma": {...}, "ayarlar": {"key": "text"}}
// Whatever the bytes, nothing crashes, and no record or settings text adds markup: each page
// made from them has the same tags, attributes and quotes as the page made from plain words.
#include "gecici.klasor.h"
#include "library/belgeler/belge.pdf.h"
#include "library/belgeler/yazdirma.islemleri.h"
#include "library/depo/localstorage.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// The line of a broken promise, for the report.
void kontrolEt(bool kosul, int satir)
{
    if (kosul) return;
    std::fprintf(stderr, "%s:%d: promise broken\n", __FILE__, satir);
    std::abort();
}
#define kontrol(k) kontrolEt(static_cast<bool>(k), __LINE__)

// Settings whose text is checked by its reader before it reaches a page (pictures, the colour):
// kept as they are in the plain run.
const char* const kDenetliAyarlar[] = {"firmaLogo", "altGorsel", "vurguRengi"};

// Markup in every text, for a run whose input brings no records.
const char kOrnek[] = R"({"teklif":{"id":7,"teklifTuru":1,"dovizTuru":1,"fisAciklama":"<script>x</script>#FisNo#",
"toplam":100,"kdvToplam":20,"genelToplam":120,"eklemeTarihi":"2026-02-01T10:00:00"},
"cari":{"id":3,"unvan":"A & B <i>\"Ltd\"</i>","cariKodu":"C'1","email":"a@b/c","adres":"</td><td>","telefon":">",
"vergiDairesi":"<b>","vergiNo":"\"1\"","il":"<x","ilce":"y>"},
"detaylar":[{"stokAdi":"<img src=x>","stokMarka":"#SatirToplam#","stokBirimAdi":"'","stokMiktar":2,"siraNo":1}],
"fis":{"id":9,"fisNo":"<F>","girisCikisTur":2,"aciklama":"</div>","eklemeTarihi":"2026-02-01T10:00:00","genelToplam":5},
"fisDetaylar":[{"stokAdi":"<s>","stokBirimAdi":"\"","miktar":1,"birimFiyat":5,"kdvOrani":20}],
"hareketler":[{"tarih":"2026-02-01T10:00:00","belgeTur":1,"aciklama":"<a href=x>","borc":5}],
"devir":12.5,
"firma":{"gonderenUnvan":"<u>F</u>","vergiDairesi":"&","gonderenVkn":"\"","il":"<","ilce":">"},
"ayarlar":{"fisNoOnEk":"<T>-","altYazi":"<hr>","odemeBilgisi":"'IBAN'","firmaWeb":"<w>"}})";

// A text that cannot carry markup (dates, numbers as text) stays; any other text becomes a plain
// word of the same emptiness, as the pages test it with and without trimming.
bool isaretsiz(const QString& s)
{
    for (const QChar c : s)
        if (!QStringView(u"0123456789 .,:+-TZ").contains(c)) return false;
    return true;
}

JsonDeger duz(const JsonDeger& d, bool ayarlarda = false)
{
    if (d.isString()) {
        const QString s = d.toString();
        if (isaretsiz(s)) return d;
        return s.trimmed().isEmpty() ? QStringLiteral(" ") : QStringLiteral("x");
    }
    if (const JsonDizi* l = d.dizi()) {
        JsonDizi y;
        for (const JsonDeger& e : *l) y.push_back(duz(e));
        return y;
    }
    if (const JsonNesne* n = d.nesne()) {
        JsonNesne y;
        for (const auto& uye : *n) {
            const QString& k = uye.first;
            const bool denetli = ayarlarda && std::any_of(std::begin(kDenetliAyarlar), std::end(kDenetliAyarlar),
                                                          [&k](const char* a) { return k == QLatin1String(a); });
            y.insert(k, denetli ? uye.second : duz(uye.second, k == QLatin1String("ayarlar")));
        }
        return y;
    }
    return d;
}

struct Girdi {
    EntTeklif teklif;
    EntCari cari;
    QList<EntTeklifDetay> detaylar;
    EntFis fis;
    QList<EntFisDetay> fisDetaylar;
    QList<EntCariHareket> hareketler;
    double devir = 0;
    std::optional<EntEFaturaAyar> firma;
    QList<std::pair<QString, QString>> ayarlar;
};

template<class R>
void oku(const JsonEl& kok, const char* ad, R& hedef)
{
    if (const std::optional<JsonEl> e = kok.bul(ad))
        if (std::optional<R> r = R::fromJson(*e)) hedef = std::move(*r);
}

template<class R>
void oku(const JsonEl& kok, const char* ad, QList<R>& hedef)
{
    if (const std::optional<JsonEl> d = kok.bul(ad); d && d->isArray())
        for (const JsonEl e : d->elemanlar())
            if (std::optional<R> r = R::fromJson(e)) hedef.append(std::move(*r));
}

Girdi girdiOku(const QByteArray& json)
{
    Girdi g;
    const std::optional<JsonEl> kok = JsonBelge::parse(json);
    if (!kok) return g;
    oku(*kok, "teklif", g.teklif);
    oku(*kok, "cari", g.cari);
    oku(*kok, "detaylar", g.detaylar);
    oku(*kok, "fis", g.fis);
    oku(*kok, "fisDetaylar", g.fisDetaylar);
    oku(*kok, "hareketler", g.hareketler);
    if (const std::optional<JsonEl> d = kok->bul("devir")) g.devir = d->toDouble().value_or(0);
    EntEFaturaAyar firma;
    oku(*kok, "firma", firma);
    if (kok->bul("firma")) g.firma = firma;
    if (const std::optional<JsonEl> a = kok->bul("ayarlar"); a && a->isObject())
        for (const auto& u : a->uyeler())
            if (const auto m = u.deger.metinGorunumu())
                g.ayarlar.append({QString::fromUtf8(u.anahtar.data(), qsizetype(u.anahtar.size())),
                                  QString::fromUtf8(m->data(), qsizetype(m->size()))});
    return g;
}

// Every page the records and settings reach.
QStringList sayfalar(const std::pair<QString, QString>& sablon, const Girdi& g, int tasarim)
{
    LocalStorage& ls = LocalStorage::instance();
    static QStringList onceki;  // the keys the run before set
    for (const QString& k : std::as_const(onceki)) ls.remove(k);
    onceki.clear();
    for (const auto& [k, v] : g.ayarlar) {
        ls.setString(k, v);
        onceki.append(k);
    }
    const EntEFaturaAyar firma = BelgePdf::firmaBirlesik(g.firma);
    QStringList l{YazdirmaIslemleri::sablonDoldur(sablon.first, sablon.second, g.teklif, g.detaylar, g.cari, firma)};
    l << BelgePdf::faturaHtml(g.fis, g.fisDetaylar, g.cari, tasarim, firma)
      << BelgePdf::ekstreHtml(g.cari, g.hareketler, tasarim, QDate(2026, 1, 1), QDate(2026, 12, 31), firma, g.devir,
                              g.cari.dovizTuru == 2 ? QStringLiteral("$") : QStringLiteral("₺"))
      << BelgePdf::teklifHtml(g.teklif, g.detaylar, g.cari, tasarim, firma);
    return l;
}

std::array<qsizetype, 4> isaretler(const QString& html)
{
    return {html.count(u'<'), html.count(u'>'), html.count(u'"'), html.count(u'\'')};
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    static QTemporaryDir klasor(geciciKlasorKalibi());
    kontrol(klasor.isValid());
    LocalStorage::instance().openAtForTests(klasor.filePath(QStringLiteral("belge.ini")));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* veri, size_t boy)
{
    const char* bas = reinterpret_cast<const char*>(veri);
    const void* nul = std::memchr(bas, 0, boy);
    const size_t sablonBoyu = nul ? static_cast<size_t>(static_cast<const char*>(nul) - bas) : boy;
    const QByteArray sablon(bas, static_cast<qsizetype>(sablonBoyu));
    const QByteArrayView json = nul ? QByteArrayView(bas + sablonBoyu + 1, static_cast<qsizetype>(boy - sablonBoyu - 1))
                                    : QByteArrayView();

    const std::optional<std::pair<QString, QString>> parcalar = YazdirmaIslemleri::sablonParcalari(sablon);
    kontrol(parcalar.has_value() == QString::fromUtf8(sablon).contains(QStringLiteral("*-*")));
    if (!parcalar) return 0;

    // Both runs read what the owned value writes: it keeps the last of duplicate keys.
    std::optional<JsonDeger> kayitlar = JsonDeger::parse(json);
    if (!kayitlar || !kayitlar->isObject()) kayitlar = JsonDeger::parse(QByteArrayView(kOrnek));
    // One design a run, by the input's length: all three would make a run three times longer.
    const int tasarim = 1 + static_cast<int>(boy % 3);
    const QStringList dolu = sayfalar(*parcalar, girdiOku(kayitlar->yaz()), tasarim);
    const QStringList sade = sayfalar(*parcalar, girdiOku(duz(*kayitlar).yaz()), tasarim);
    for (qsizetype i = 0; i < dolu.size(); ++i) {
        if (isaretler(dolu[i]) == isaretler(sade[i])) continue;
        std::fprintf(stderr, "page %lld: markup from a record or a setting\n", static_cast<long long>(i));
        kontrol(false);
    }
    return 0;
}
