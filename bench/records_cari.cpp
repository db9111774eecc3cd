// Reading a large account list: the records straight from the parsed reply, against Qt's own
// parser doing nothing but parse the same bytes. Also the memory the records take.
#include "library/classes/arka.plan.h"
#include "library/classes/json.h"
#include "library/models/httpsonuc.h"
#include "library/models/ent.cari.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QJsonDocument>
#include <benchmark/benchmark.h>

#include "cari.yaniti.h"

#include <fstream>
#include <malloc.h>
#include <string>
#include <unistd.h>

namespace {

using bench::cariListesiYaniti;
using bench::kCariSayisi;

// As the app does at start. VELOR_TZ_SERBEST=1 leaves TZ alone, to measure the unpinned case.
[[maybe_unused]] const bool kSaatDilimi = [] {
    if (!qEnvironmentVariableIsSet("VELOR_TZ_SERBEST")) Tarih::yerelSaatDiliminiSabitle();
    return true;
}();

QList<EntCari> oku(const QByteArray& yanit)
{
    const std::optional<JsonEl> kok = JsonBelge::parse(yanit);
    if (!kok) return {};
    return listeOku<EntCari>((*kok)["sonuc"]).value_or(QList<EntCari>());
}

// Heap bytes of one text: glibc rounds a request plus its 8-byte header up to 16.
size_t metinBaytlari(const std::optional<QString>& s)
{
    if (!s || s->isNull() || s->capacity() == 0) return 0;
    const size_t istek = 16 /* QArrayData */ + (static_cast<size_t>(s->capacity()) + 1) * sizeof(char16_t);
    return (istek + 8 + 15) / 16 * 16;
}

size_t kayitBaytlari(const QList<EntCari>& liste)
{
    size_t toplam = static_cast<size_t>(liste.capacity()) * sizeof(EntCari) + 32;
    for (const EntCari& c : liste) {
        for (const auto* m : {&c.cariKodu, &c.unvan, &c.vergiDairesi, &c.vergiNo, &c.tckn, &c.telefon, &c.telefon2,
                              &c.email, &c.webAdres, &c.adres, &c.il, &c.ilce, &c.aciklama, &c.eFaturaAlias})
            toplam += metinBaytlari(*m);
    }
    return toplam;
}

// Heap bytes in use, small blocks and mmapped ones.
long heapBaytlari()
{
    const struct mallinfo2 m = mallinfo2();
    return static_cast<long>(m.uordblks + m.hblkhd);
}

long rssBaytlari()
{
    std::ifstream f("/proc/self/statm");
    long boyut = 0, yerlesik = 0;
    f >> boyut >> yerlesik;
    return yerlesik * sysconf(_SC_PAGESIZE);
}

// One pass; the counters carry the memory figures (the time is not the point here).
void BM_CariKayitBellegi(benchmark::State& state)
{
    const QByteArray& yanit = cariListesiYaniti();
    for (auto _ : state) {
        const long once = rssBaytlari();
        const long heapOnce = heapBaytlari();
        QList<EntCari> liste = oku(yanit);
        const long heapSonra = heapBaytlari();
        const long sonra = rssBaytlari();
        const double tahmin = static_cast<double>(kayitBaytlari(liste));
        state.counters["kayit"] = static_cast<double>(liste.size());
        state.counters["alan_toplami_MB"] = tahmin / 1e6;
        state.counters["alan_orani"] = tahmin / static_cast<double>(yanit.size());
        state.counters["rss_farki_MB"] = static_cast<double>(sonra - once) / 1e6;
        state.counters["heap_farki_MB"] = static_cast<double>(heapSonra - heapOnce) / 1e6;
        state.counters["heap_orani"] = static_cast<double>(heapSonra - heapOnce) / static_cast<double>(yanit.size());
        state.counters["rss_orani"] = static_cast<double>(sonra - once) / static_cast<double>(yanit.size());
        benchmark::DoNotOptimize(liste);
    }
}
BENCHMARK(BM_CariKayitBellegi)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_QtBosAyristirma(benchmark::State& state)
{
    const QByteArray& yanit = cariListesiYaniti();
    for (auto _ : state) {
        QJsonDocument d = QJsonDocument::fromJson(yanit);
        benchmark::DoNotOptimize(d);
    }
    state.SetBytesProcessed(state.iterations() * yanit.size());
    state.counters["yanit_MB"] = yanit.size() / 1e6;
}
BENCHMARK(BM_QtBosAyristirma)->Unit(benchmark::kMillisecond);

void BM_CariKayitlariniOku(benchmark::State& state)
{
    const QByteArray& yanit = cariListesiYaniti();
    qsizetype adet = 0;
    for (auto _ : state) {
        QList<EntCari> liste = oku(yanit);
        adet = liste.size();
        benchmark::DoNotOptimize(liste);
    }
    state.SetBytesProcessed(state.iterations() * yanit.size());
    state.counters["kayit"] = static_cast<double>(adet);
}
BENCHMARK(BM_CariKayitlariniOku)->Unit(benchmark::kMillisecond);

// The same reply as the program handles it now: parsed on a worker (as the request wrapper does
// for a large reply), then the records read on a worker (as CariServis::veriListesi does), with
// the event loop turning meanwhile. Counter: the longest stretch the loop could not turn, to set
// beside the time above (which the window used to freeze for).
void BM_CariKayitlariIscide(benchmark::State& state)
{
    const QByteArray& yanit = cariListesiYaniti();
    qint64 enUzun = 0;
    QList<EntCari> tutulan;  // a page keeps the list: freeing it is not part of the wait
    for (auto _ : state) {
        bool bitti = false;
        QList<EntCari> gelen;
        auto yol = [&]() -> QCoro::Task<> {
            auto ayristir = [&yanit] { return HttpSonuc::fromJson(*JsonBelge::parse(yanit)); };
            const std::optional<HttpSonuc> zarf = co_await arkaPlanda(std::move(ayristir));
            auto oku = [veri = zarf->veri()] { return listeOku<EntCari>(veri).value_or(QList<EntCari>()); };
            gelen = co_await arkaPlanda(std::move(oku));
            bitti = true;
        };
        QElapsedTimer saat;
        saat.start();
        QTimer tik;  // the loop sleeps between events, as in the program; a tick every millisecond
        tik.start(1);
        auto is = yol();
        qint64 son = saat.elapsed();
        qint64 durma = son;
        while (!bitti) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            const qint64 simdi = saat.elapsed();
            durma = std::max(durma, simdi - son);
            son = simdi;
        }
        enUzun = std::max(enUzun, durma);
        tutulan = std::move(gelen);
    }
    state.counters["kayit"] = static_cast<double>(tutulan.size());
    state.counters["en_uzun_durma_ms"] = static_cast<double>(enUzun);
}
BENCHMARK(BM_CariKayitlariIscide)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);  // the worker's result comes back through the event loop
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
