// Decoding a large list reply: our kit (parse + typed reads) against Qt's bare parse of the same bytes.
// Sizes: VELOR_BENCH_ADET (default 5000, 20000, 80000 objects of 20 keys, about 565 bytes each).
#include "library/json/json.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <benchmark/benchmark.h>

#include "boyut.h"

#include <map>

namespace {

// Builds one synthetic reply per list size and times several uses of it: a parse alone, a parse
// plus the sum of one number per record, a struct filled per record, and a parse into JsonDeger.
// The benchmarks share the text through zarf, which each calls once before its timed loop so that
// building it stays out of the figures. Hesap is the record that listeOku fills through fromJson.
// ayarla comes after the loop because it needs the final iteration count.
constexpr auto kAdetler = &bench::adetlerle<5000, 20000, 80000>;

// Returns the cached reply for adet, building it on the first call. An empty array marks a size
// not built yet; even adet 0 gives a non-empty envelope, so no size is built twice. The reference
// stays valid as other sizes are added, since std::map does not move its nodes. The map has no
// lock, so calls must stay on one thread.
const QByteArray& zarf(int adet) {
    static std::map<int, QByteArray> yanitlar;
    QByteArray& b = yanitlar[adet];
    if (b.isEmpty()) b = [adet] {
        QByteArray s = R"({"sonucDurum":1,"sonuc":[)";
        // 600 bytes an object is a little above the real size, so the appends need not regrow the
        // buffer. The cast widens before the multiplication, which would overflow an int above
        // about 3.5 million objects.
        s.reserve(qsizetype(adet) * 600);
        for (int i = 0; i < adet; ++i) {
            if (i) s += ',';
            const QByteArray n = QByteArray::number(i);
            // For i = 7: cariKodu C000007, cariTipi 2, eFaturaMukellef true, bakiye 7 * 12.25 -
            // 50000.5 = -49914.75, dovizTuru 1. rightJustified pads but does not cut, so from i =
            // 10000 the phone number grows a digit.
            s += R"({"id":)" + n + R"(,"cariKodu":"C)" + n.rightJustified(6, '0') + R"(","unvan":"Örnek Ticaret ve Sanayi Limited Şirketi )" + n +
                 R"(","cariTipi":)" + QByteArray::number(1 + i % 3) +
                 R"(,"vergiDairesi":"Kadıköy Vergi Dairesi","vergiNo":")" + QByteArray::number(1000000000 + i) +
                 R"(","tckn":null,"telefon":"+90 216 555 )" + n.rightJustified(4, '0') +
                 R"(","telefon2":null,"email":"muhasebe)" + n + R"(@ornek.com.tr",)" +
                 R"("adres":"Caferağa Mahallesi, Moda Caddesi No: )" + n + R"( Daire 4","il":"İstanbul","ilce":"Kadıköy",)" +
                 R"("aciklama":"Vadeli çalışır; aylık ekstre gönderilir.","eFaturaMukellef":)" + (i % 2 ? "true" : "false") +
                 R"(,"eklemeTarihi":"2024-03-05T10:20:30.123456",)" +
                 R"("ekleyenKullaniciId":)" + QByteArray::number(i % 17) + R"(,"fiyatListeId":null,"bakiye":)" +
                 QByteArray::number(i * 12.25 - 50000.5, 'f', 2) + R"(,"dovizTuru":)" + (i % 5 ? "1" : "2") + "}";
        }
        s += R"(],"sonucHata":null})";
        return s;
    }();
    return b;
}

struct Hesap {
    std::optional<qint64> id;
    std::optional<QString> cariKodu, unvan, vergiDairesi, vergiNo, tckn, telefon, telefon2, email, adres, il,
        ilce, aciklama;
    std::optional<qint64> cariTipi, ekleyenKullaniciId, fiyatListeId, dovizTuru;
    std::optional<bool> eFaturaMukellef;
    std::optional<Tarih> eklemeTarihi;
    std::optional<double> bakiye;

    // Asks for the keys in the order zarf writes them, so the timing describes in-order access.
    // tckn, telefon2 and fiyatListeId are null in every object and must not count as errors.
    static std::optional<Hesap> fromJson(const JsonEl& el) {
        JsonOkuyucu r(el);
        Hesap h;
        h.id = r.tamsayi("id");
        h.cariKodu = r.metin("cariKodu");
        h.unvan = r.metin("unvan");
        h.cariTipi = r.tamsayi("cariTipi");
        h.vergiDairesi = r.metin("vergiDairesi");
        h.vergiNo = r.metin("vergiNo");
        h.tckn = r.metin("tckn");
        h.telefon = r.metin("telefon");
        h.telefon2 = r.metin("telefon2");
        h.email = r.metin("email");
        h.adres = r.metin("adres");
        h.il = r.metin("il");
        h.ilce = r.metin("ilce");
        h.aciklama = r.metin("aciklama");
        h.eFaturaMukellef = r.bayrak("eFaturaMukellef");
        h.eklemeTarihi = r.tarihEsnek("eklemeTarihi");
        h.ekleyenKullaniciId = r.tamsayi("ekleyenKullaniciId");
        h.fiyatListeId = r.tamsayi("fiyatListeId");
        h.bakiye = r.sayi("bakiye");
        h.dovizTuru = r.tamsayi("dovizTuru");
        // One check after all the reads covers the whole record.
        if (!r.ok()) return std::nullopt;
        return h;
    }
};

void ayarla(benchmark::State& st) {
    // The product needs 64 bits: 48 iterations over 45 MB already pass the 32-bit limit.
    st.SetBytesProcessed(int64_t(st.iterations()) * zarf(int(st.range(0))).size());
    st.counters["MB"] = double(zarf(int(st.range(0))).size()) / 1e6;
}

void BM_QtBareParse(benchmark::State& st) {
    zarf(int(st.range(0)));  // built before the timing
    for (auto _ : st) {
        // The document dies at the end of the body, so freeing it is part of the measured time.
        QJsonDocument d = QJsonDocument::fromJson(zarf(int(st.range(0))));
        benchmark::DoNotOptimize(d);
    }
    ayarla(st);
}

void BM_QtParseReadOneField(benchmark::State& st) {
    zarf(int(st.range(0)));  // built before the timing
    for (auto _ : st) {
        const QJsonDocument d = QJsonDocument::fromJson(zarf(int(st.range(0))));
        double toplam = 0;
        for (const QJsonValue v : d.object().value(QLatin1String("sonuc")).toArray())
            toplam += v.toObject().value(QLatin1String("bakiye")).toDouble();
        benchmark::DoNotOptimize(toplam);
    }
    ayarla(st);
}

void BM_KitParse(benchmark::State& st) {
    zarf(int(st.range(0)));  // built before the timing
    for (auto _ : st) {
        auto kok = JsonBelge::parse(zarf(int(st.range(0))));
        benchmark::DoNotOptimize(kok);
    }
    ayarla(st);
}

void BM_KitParseReadOneField(benchmark::State& st) {
    zarf(int(st.range(0)));  // built before the timing
    for (auto _ : st) {
        const auto kok = JsonBelge::parse(zarf(int(st.range(0))));
        double toplam = 0;
        for (const JsonEl e : (*kok)["sonuc"].elemanlar()) {
            // A reader is made per element, so its construction is counted too.
            JsonOkuyucu r(e);
            toplam += r.sayi0("bakiye");
        }
        benchmark::DoNotOptimize(toplam);
    }
    ayarla(st);
}

void BM_KitParseReadRecords(benchmark::State& st) {
    zarf(int(st.range(0)));  // built before the timing
    for (auto _ : st) {
        const auto kok = JsonBelge::parse(zarf(int(st.range(0))));
        auto liste = listeOku<Hesap>((*kok)["sonuc"]);
        // A short list would look like a fast one, so a count other than the requested size is
        // reported as an error.
        if (!liste || liste->size() != st.range(0)) st.SkipWithError("read failed");
        benchmark::DoNotOptimize(liste);
    }
    ayarla(st);
}

// Set against BM_KitParse, the difference is the cost of producing a JsonDeger instead of
// JsonBelge's result.
void BM_KitParseToOwnedValue(benchmark::State& st) {
    zarf(int(st.range(0)));  // built before the timing
    for (auto _ : st) {
        auto d = JsonDeger::parse(zarf(int(st.range(0))));
        benchmark::DoNotOptimize(d);
    }
    ayarla(st);
}

BENCHMARK(BM_QtBareParse)->Apply(kAdetler)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QtParseReadOneField)->Apply(kAdetler)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KitParse)->Apply(kAdetler)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KitParseReadOneField)->Apply(kAdetler)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KitParseReadRecords)->Apply(kAdetler)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KitParseToOwnedValue)->Apply(kAdetler)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
