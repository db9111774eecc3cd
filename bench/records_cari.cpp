// Reading a large account list: the records straight from the parsed reply, against Qt's own
// parser doing nothing but parse the same bytes, interleaved in one run. Also the memory a read
// leaves behind, and the longest stop of the event loop while workers read.
//
// Sizes: VELOR_BENCH_ADET (default 5000, 20000, 80000 accounts; about 580 bytes each).
#include "library/arkaplan/arka.plan.h"
#include "library/json/json.h"
#include "library/json/json.tampon.h"
#include "library/models/httpsonuc.h"
#include "library/models/ent.cari.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QThreadPool>
#include <QTimer>
#include <benchmark/benchmark.h>

#include "boyut.h"
#include "cari.yaniti.h"

#include <algorithm>
#include <fstream>
#include <malloc.h>
#include <string>
#include <time.h>
#include <unistd.h>

namespace {

// The reply as the request layer reads it: with room after it for the parser's padding.
const QByteArray& cariListesiYaniti(int adet)
{
    static std::map<int, QByteArray> yanitlar;
    QByteArray& y = yanitlar[adet];
    if (y.isEmpty()) y = JsonTampon::dolguluKopya(bench::cariListesiYaniti(adet));
    return y;
}

constexpr auto kAdetler = &bench::adetlerle<5000, 20000, 80000>;

// As the app does at start. VELOR_TZ_SERBEST=1 leaves TZ alone, to measure the unpinned case.
[[maybe_unused]] const bool kSaatDilimi = [] {
    if (!qEnvironmentVariableIsSet("VELOR_TZ_SERBEST")) Tarih::yerelSaatDiliminiSabitle();
    return true;
}();

QList<EntCari> oku(const QByteArray& yanit)
{
    const std::optional<JsonEl> kok = JsonTampon::yanitParse(yanit);
    if (!kok) return {};
    return listeOku<EntCari>((*kok)["sonuc"]).value_or(QList<EntCari>());
}

double medyan(std::vector<double> v)
{
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// Heap bytes in use in every arena, small blocks and mmapped ones, and the parser's buffers the
// JSON kit maps itself.
long heapBaytlari()
{
    const struct mallinfo2 m = mallinfo2();
    return static_cast<long>(m.uordblks + m.hblkhd + JsonTampon::tutulanBellek());
}

long rssBaytlari()
{
    std::ifstream f("/proc/self/statm");
    long boyut = 0, yerlesik = 0;
    f >> boyut >> yerlesik;
    return yerlesik * sysconf(_SC_PAGESIZE);
}

// Runs the event loop until cond holds; the longest stretch it could not turn, in ms.
template<class F>
qint64 donerken(F cond)
{
    QElapsedTimer saat;
    saat.start();
    QTimer tik;  // the loop sleeps between events, as in the program; a tick every millisecond
    tik.start(1);
    qint64 son = 0, durma = 0;
    while (!cond()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        const qint64 simdi = saat.elapsed();
        durma = std::max(durma, simdi - son);
        son = simdi;
    }
    return durma;
}

// The read as the program does it: parsed on a worker (as the request wrapper does for a large
// reply), then the records read on a worker (as the account service does).
QCoro::Task<QList<EntCari>> iscideOku(const QByteArray& yanit)
{
    auto ayristir = [&yanit] { return HttpSonuc::fromJson(*JsonTampon::yanitParse(yanit)); };
    const std::optional<HttpSonuc> zarf = co_await arkaPlanda(std::move(ayristir));
    auto okuIs = [veri = zarf->veri()] { return listeOku<EntCari>(veri).value_or(QList<EntCari>()); };
    co_return co_await arkaPlanda(std::move(okuIs));
}

// CPU time of the calling thread in ms (its page faults included): on a loaded machine the wall
// clock mostly measures the wait for a core.
double isParcacigiCpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

// Interleaved: Qt's bare parse, then the records from the same bytes, each iteration; the
// freeing of either result is left out of both. Counters are medians; "oran" is ours over Qt's
// by the wall clock, "oran_cpu" by the thread's CPU time.
void BM_OkumaOrani(benchmark::State& state)
{
    const QByteArray& yanit = cariListesiYaniti(int(state.range(0)));
    std::vector<double> qt, kayit, qtCpu, kayitCpu;
    qsizetype adet = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        double cpu = isParcacigiCpuMs();
        QJsonDocument d = QJsonDocument::fromJson(yanit);
        qt.push_back(t.nsecsElapsed() / 1e6);
        qtCpu.push_back(isParcacigiCpuMs() - cpu);
        benchmark::DoNotOptimize(d);
        d = QJsonDocument();
        t.restart();
        cpu = isParcacigiCpuMs();
        QList<EntCari> liste = oku(yanit);
        const double ms = t.nsecsElapsed() / 1e6;
        kayitCpu.push_back(isParcacigiCpuMs() - cpu);
        kayit.push_back(ms);
        adet = liste.size();
        benchmark::DoNotOptimize(liste);
        liste = {};
        state.SetIterationTime(ms / 1e3);
    }
    state.counters["kayit"] = double(adet);
    state.counters["yanit_MB"] = yanit.size() / 1e6;
    state.counters["qt_ms"] = medyan(qt);
    state.counters["kayit_ms"] = medyan(kayit);
    state.counters["oran"] = medyan(kayit) / medyan(qt);
    state.counters["oran_cpu"] = medyan(kayitCpu) / medyan(qtCpu);
}
BENCHMARK(BM_OkumaOrani)->Apply(kAdetler)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(11);

// Memory one read leaves behind, every thread that parsed counted: right after the read (the
// parser's buffers kept for the next reply) and once they were let go after the idle time. The
// records are kept: they are what the page holds. The program's idle time: with a shorter one the
// parser's buffers went while a slow read still held the document, before "right after".
void BM_OkumaBellegi(benchmark::State& state)
{
    const QByteArray& yanit = cariListesiYaniti(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        donerken([] { return JsonBelge::tutulanKapasite() == 0; });
        QThreadPool::globalInstance()->waitForDone();
        malloc_trim(0);
        const long heapOnce = heapBaytlari(), rssOnce = rssBaytlari();
        state.ResumeTiming();
        QList<EntCari> liste = QCoro::waitFor(iscideOku(yanit));
        state.PauseTiming();
        const long heapHemen = heapBaytlari(), rssHemen = rssBaytlari();
        const double tamponHemen = double(JsonTampon::tutulanBellek());
        donerken([] { return JsonBelge::tutulanKapasite() == 0; });
        QThreadPool::globalInstance()->waitForDone();
        const long heapSonra = heapBaytlari(), rssSonra = rssBaytlari();
        const double y = double(yanit.size());
        state.counters["kayit"] = double(liste.size());
        state.counters["yanit_MB"] = y / 1e6;
        state.counters["heap_hemen_orani"] = (heapHemen - heapOnce) / y;
        state.counters["rss_hemen_orani"] = (rssHemen - rssOnce) / y;
        state.counters["tampon_hemen_orani"] = tamponHemen / y;  // of it the parser's kept buffers
        state.counters["heap_orani"] = (heapSonra - heapOnce) / y;
        state.counters["rss_orani"] = (rssSonra - rssOnce) / y;
        benchmark::DoNotOptimize(liste);
        liste = {};
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OkumaBellegi)->Apply(kAdetler)->Unit(benchmark::kMillisecond)->Iterations(1);

// The read on workers with the event loop turning meanwhile. Counter: the longest stretch the
// loop could not turn, beside the reading in place above (which the window used to freeze for).
void BM_CariKayitlariIscide(benchmark::State& state)
{
    const QByteArray& yanit = cariListesiYaniti(int(state.range(0)));
    qint64 enUzun = 0;
    QList<EntCari> tutulan;  // a page keeps the list: freeing it is not part of the wait
    for (auto _ : state) {
        bool bitti = false;
        QList<EntCari> gelen;
        auto yol = [&]() -> QCoro::Task<> {
            gelen = co_await iscideOku(yanit);
            bitti = true;
        };
        auto is = yol();
        enUzun = std::max(enUzun, donerken([&] { return bitti; }));
        tutulan = std::move(gelen);
    }
    state.counters["kayit"] = static_cast<double>(tutulan.size());
    state.counters["en_uzun_durma_ms"] = static_cast<double>(enUzun);
}
BENCHMARK(BM_CariKayitlariIscide)->Apply(kAdetler)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);  // the worker's result comes back through the event loop
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
