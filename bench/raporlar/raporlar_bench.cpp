// The invoice report with 20,000 sales invoices (VELOR_BENCH_ADET=N for N): the reply decoded; the reply to the painted
// table (decode, the rows built on a worker, the table filled, one frame painted at 1280 × 800);
// a header tap sorting all rows, painted; a search keystroke (filter, counts, totals, the table,
// painted). The goals: the painted table within 1.5× the decode, a sort and a keystroke each
// under 50 ms of the UI thread.
#include "../boyut.h"
#include "../oran.h"
#include "library/json/json.h"
#include "library/rapor/rapor.tablo.h"
#include "pages/raporlar/fatura.rapor.h"
#include "pages/raporlar/fatura.rapor.hesap.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListView>
#include <QThreadPool>
#include <QCoro/QCoroTask>
#include <benchmark/benchmark.h>

namespace {

const int kFatura = bench::adet(20000);

const QByteArray& yanit()
{
    static const QByteArray b = [] {
        QByteArray s = R"({"sonucDurum":1,"sonucHata":null,"sonuc":{"ozet":{"satisAdet":20000,"alisAdet":0,"maliyetEksikUrun":0,"satisMatrah":1,"satisToplam":1,"alisMatrah":0,"alisToplam":0,"maliyet":0,"brutKar":1,"karYuzde":1,"stoksuzSatis":0},"satislar":[)";
        for (int i = 0; i < kFatura; ++i) {
            if (i) s += ',';
            const int n = (i * 7919) % kFatura;
            s += QStringLiteral(R"({"id":%1,"kalem":%2,"cari":"Cari %3 Ticaret","fisNo":"F%4","belgeNo":"%5","tarih":"2025-%6-%7T10:00:00","matrah":%8.5,"kdv":%9.1,"toplam":%10.6,"maliyet":%11,"kar":%12,"karYuzde":%13.2,"maliyetEksik":%14})")
                     .arg(i + 1).arg(1 + i % 7).arg(n).arg(i + 1, 6, 10, QLatin1Char('0'))
                     .arg(i % 3 == 0 ? QStringLiteral("VLR2025%1").arg(i, 9, 10, QLatin1Char('0')) : QString())
                     .arg(1 + i % 12, 2, 10, QLatin1Char('0')).arg(1 + i % 28, 2, 10, QLatin1Char('0'))
                     .arg(n * 3).arg(n % 97).arg(n * 3 + n % 97).arg(n * 2).arg(n - n * 2 / 3).arg(n % 50)
                     .arg(i % 11 == 0 ? QStringLiteral("true") : QStringLiteral("false"))
                     .toUtf8();
        }
        s += R"(],"alislar":[],"urunler":[]}})";
        return s;
    }();
    return b;
}

[[gnu::noinline]] std::optional<EntFaturaRapor> coz()
{
    const auto kok = JsonBelge::parse(yanit());
    if (!kok) return std::nullopt;
    return EntFaturaRapor::fromJson((*kok)["sonuc"]);
}

// As the page does it: the section's rows made as shown, the total over the found records.
RaporTabloVerisi tabloVerisi(const FaturaRaporVerisi& v, const QList<int>& gecen)
{
    return FaturaRapor::tabloVerisi(v, FaturaBolum::satis, gecen, [](qint64, bool) {}).second;
}

// The frame the event loop paints after a change: the table's layout, then the changed widgets
// with the rows in sight.
[[gnu::noinline]] void ciz(RaporTablo& t)
{
    (void)t;
    QCoreApplication::processEvents();
}

// The page's thread filling the table: the found rows, the total, the table's model.
[[gnu::noinline]] void goster(RaporTablo& t, const FaturaRaporVerisi& v)
{
    t.goster(QStringLiteral("satis"), tabloVerisi(v, v.satislar.suz(QString())));
}

void BM_Coz(benchmark::State& st)
{
    std::optional<EntFaturaRapor> onceki;
    for (auto _ : st) {
        std::optional<EntFaturaRapor> r = coz();
        benchmark::DoNotOptimize(r);
        // Freeing the records is no part of the decode (the page frees a reload's on a worker).
        st.PauseTiming();
        onceki = std::move(r);
        st.ResumeTiming();
    }
}
BENCHMARK(BM_Coz)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_YanittanTabloya(benchmark::State& st)
{
    RaporTablo t;
    t.resize(1280, 800);
    t.show();
    FaturaRaporVerisi v;
    for (auto _ : st) {
        // As the page does it: the previous load is freed on a worker once the table holds the new.
        FaturaRaporVerisi eski = std::exchange(v, QCoro::waitFor(FaturaRapor::veriYap(coz())));
        goster(t, v);
        arkadaBirak(std::move(eski));
        ciz(t);
    }
}
BENCHMARK(BM_YanittanTabloya)->Unit(benchmark::kMillisecond)->UseRealTime();

// The decode and the reply to the painted table in turns, so both meet the same load: medians
// and their ratios (see oran.h). The goal: the painted table within 1.5x the decode.
void BM_Oran(benchmark::State& st)
{
    RaporTablo t;
    t.resize(1280, 800);
    t.show();
    FaturaRaporVerisi v;
    bench::Oran o;
    for (auto _ : st) {
        std::optional<EntFaturaRapor> r;
        o.taban([&] { r = coz(); });
        r.reset();
        QThreadPool::globalInstance()->waitForDone();
        o.olcum([&] {
            FaturaRaporVerisi eski = std::exchange(v, QCoro::waitFor(FaturaRapor::veriYap(coz())));
            goster(t, v);
            arkadaBirak(std::move(eski));
            ciz(t);
        });
        QThreadPool::globalInstance()->waitForDone();
    }
    o.yaz(st);
}
BENCHMARK(BM_Oran)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(11);

struct Hazir {
    RaporTablo t;
    FaturaRaporVerisi v;
    Hazir()
    {
        t.resize(1280, 800);
        t.show();
        v = QCoro::waitFor(FaturaRapor::veriYap(coz()));
        t.goster(QStringLiteral("satis"), tabloVerisi(v, v.satislar.suz(QString())));
        ciz(t);
    }
};

// The UI thread's share of a sort: the header tap to the painted frame, the worker's sort awaited
// with the loop running; the longest stop of the loop is reported beside it.
void BM_Sirala(benchmark::State& st)
{
    Hazir h;
    qint64 enUzun = 0;
    int kolon = 0;
    for (auto _ : st) {
        QElapsedTimer z;
        z.start();
        h.t._sirala(kolon = (kolon + 1) % 7);
        enUzun = std::max(enUzun, z.nsecsElapsed());
        while (h.t.siralaniyor()) {
            QElapsedTimer d;
            d.start();
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            enUzun = std::max(enUzun, d.nsecsElapsed());
        }
        QElapsedTimer p;
        p.start();
        ciz(h.t);
        enUzun = std::max(enUzun, p.nsecsElapsed());
    }
    st.counters["enUzunDurusMs"] = double(enUzun) / 1e6;
}
BENCHMARK(BM_Sirala)->Unit(benchmark::kMillisecond)->UseRealTime();

// A search keystroke under an active sort: filter, table, paint; as the page does it. suzMs,
// veriMs and gosterMs: the keystroke's mean running time up to the filter, the rows and totals,
// and the table handed its rows.
void BM_AramaTusu(benchmark::State& st)
{
    Hazir h;
    h.t._sirala(5);
    while (h.t.siralaniyor()) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const QStringList aramalar{QStringLiteral("1"), QStringLiteral("12"), QStringLiteral("vlr"), QString()};
    int i = 0;
    qint64 enUzun = 0, suz = 0, veri = 0, goster = 0, n = 0;
    for (auto _ : st) {
        ++n;
        QElapsedTimer z;
        z.start();
        const QList<int> gecen = h.v.satislar.suz(aramalar[i++ % aramalar.size()]);
        suz += z.nsecsElapsed();
        RaporTabloVerisi tv = tabloVerisi(h.v, gecen);
        veri += z.nsecsElapsed();
        h.t.goster(QStringLiteral("satis"), std::move(tv));
        goster += z.nsecsElapsed();
        enUzun = std::max(enUzun, z.nsecsElapsed());
        while (h.t.siralaniyor()) {
            QElapsedTimer d;
            d.start();
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            enUzun = std::max(enUzun, d.nsecsElapsed());
        }
        ciz(h.t);
    }
    st.counters["enUzunDurusMs"] = double(enUzun) / 1e6;
    st.counters["suzMs"] = double(suz) / 1e6 / double(n);
    st.counters["veriMs"] = double(veri) / 1e6 / double(n);
    st.counters["gosterMs"] = double(goster) / 1e6 / double(n);
}
BENCHMARK(BM_AramaTusu)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
