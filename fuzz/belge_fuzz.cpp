// libFuzzer target for the classic quote template ("tasarim.html") and its fill. The input is the
// template, then optionally a NUL and a JSON object with the records and settings to fill it with:
//   {"teklif": {...}, "cari": {...}, "detaylar": [{...}], "firma": {...}, "ayarlar": {"key": "text"}}
// Whatever the bytes, nothing crashes, and no record or settings text adds markup: the page
// filled with them has the same tags, attributes and quotes as the page filled with plain words.
#include "gecici.klasor.h"
#include "library/belgeler/belge.pdf.h"
#include "library/belgeler/yazdirma.islemleri.h"
#include "library/classes/localstorage.h"

#include <QCoreApplication>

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

// Texts the fill takes from the settings; the pictures and the colour are checked by their readers.
const char* const kMetinAyarlari[] = {"fisNoOnEk", "firmaWeb", "firmaEmail", "firmaTelefon", "firmaAdres",
                                      "odemeBilgisi", "altYazi"};
const char* const kDenetliAyarlar[] = {"firmaLogo", "altGorsel", "vurguRengi"};

// Markup in every text, for a run whose input brings no records.
const char kOrnek[] = R"({"teklif":{"id":7,"teklifTuru":1,"dovizTuru":1,"fisAciklama":"<script>x</script>#FisNo#",
"toplam":100,"kdvToplam":20,"genelToplam":120,"eklemeTarihi":"2026-02-01T10:00:00"},
"cari":{"unvan":"A & B <i>\"Ltd\"</i>","cariKodu":"C'1","email":"a@b/c","adres":"</td><td>","telefon":">",
"vergiDairesi":"<b>","vergiNo":"\"1\""},
"detaylar":[{"stokAdi":"<img src=x>","stokMarka":"#SatirToplam#","stokBirimAdi":"'","stokMiktar":2,"siraNo":1}],
"firma":{"gonderenUnvan":"<u>F</u>","vergiDairesi":"&","gonderenVkn":"\"","il":"<","ilce":">"},
"ayarlar":{"fisNoOnEk":"<T>-","altYazi":"<hr>","odemeBilgisi":"'IBAN'"}})";

// The same emptiness (as the fill tests it, with and without trimming), no markup.
QString duz(const QString& s)
{
    if (s.isEmpty()) return s;
    return s.trimmed().isEmpty() ? QStringLiteral(" ") : QStringLiteral("x");
}
void duz(std::optional<QString>& s)
{
    if (s) s = duz(*s);
}

struct Girdi {
    EntTeklif teklif;
    EntCari cari;
    QList<EntTeklifDetay> detaylar;
    EntEFaturaAyar firma = EntEFaturaAyar::bos();
    QHash<QString, QString> ayarlar;

    void duzlestir()
    {
        duz(teklif.fisAciklama);
        for (auto* s : {&cari.unvan, &cari.cariKodu, &cari.email, &cari.adres, &cari.telefon, &cari.vergiDairesi,
                        &cari.vergiNo})
            duz(*s);
        for (EntTeklifDetay& d : detaylar)
            for (auto* s : {&d.stokAdi, &d.stokMarka, &d.stokBirimAdi}) duz(*s);
        for (auto* s : {&firma.gonderenUnvan, &firma.vergiDairesi, &firma.gonderenVkn, &firma.il, &firma.ilce}) duz(*s);
        for (const char* k : kMetinAyarlari) {
            const auto it = ayarlar.find(QString::fromLatin1(k));
            if (it != ayarlar.end()) *it = duz(*it);
        }
    }
};

Girdi girdiOku(QByteArrayView json)
{
    Girdi g;
    std::optional<JsonEl> kok = JsonBelge::parse(json);
    if (!kok || !kok->isObject()) kok = JsonBelge::parse(QByteArrayView(kOrnek));
    const auto oku = [&](const char* ad, auto& hedef) {
        using R = std::remove_reference_t<decltype(hedef)>;
        if (const std::optional<JsonEl> e = kok->bul(ad))
            if (std::optional<R> r = R::fromJson(*e)) hedef = std::move(*r);
    };
    oku("teklif", g.teklif);
    oku("cari", g.cari);
    oku("firma", g.firma);
    if (const std::optional<JsonEl> d = kok->bul("detaylar"); d && d->isArray())
        for (const JsonEl e : d->elemanlar())
            if (std::optional<EntTeklifDetay> r = EntTeklifDetay::fromJson(e)) g.detaylar.append(std::move(*r));
    if (const std::optional<JsonEl> a = kok->bul("ayarlar"); a && a->isObject())
        for (const auto& u : a->uyeler())
            if (const auto m = u.deger.metinGorunumu()) g.ayarlar.insert(QString::fromUtf8(u.anahtar.data(), qsizetype(u.anahtar.size())), QString::fromUtf8(m->data(), qsizetype(m->size())));
    return g;
}

QString doldur(const QString& sayfa, const QString& satir, const Girdi& g)
{
    LocalStorage& ls = LocalStorage::instance();
    for (const char* k : kMetinAyarlari) ls.remove(QString::fromLatin1(k));
    for (const char* k : kDenetliAyarlar) ls.remove(QString::fromLatin1(k));
    for (auto it = g.ayarlar.cbegin(); it != g.ayarlar.cend(); ++it) ls.setString(it.key(), it.value());
    return YazdirmaIslemleri::sablonDoldur(sayfa, satir, g.teklif, g.detaylar, g.cari, g.firma);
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

    Girdi g = girdiOku(json);
    const QString dolu = doldur(parcalar->first, parcalar->second, g);
    g.duzlestir();
    const QString sade = doldur(parcalar->first, parcalar->second, g);
    kontrol(isaretler(dolu) == isaretler(sade));
    return 0;
}
