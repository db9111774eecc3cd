// The number and date formatters the lists call for every row they paint, beside Qt's bare
// number and date texts (QString::number with two places, QDate::toString(Qt::ISODate)).
// Each iteration formats 1,000 values; items/s gives the calls per second.
#include "library/bicim/bakiye.gosterimi.h"
#include "library/bicim/islemler.h"
#include "library/json/json.tarih.h"
#include "library/rapor/rapor.bicim.h"

#include <QCoreApplication>
#include <QDateTime>
#include <benchmark/benchmark.h>

#include <vector>

namespace {

// Both value lists have this length, so number and date benchmarks do the same number of calls per
// iteration.
constexpr int kAdet = 1000;

const std::vector<double>& sayilar()
{
    static const std::vector<double> v = [] {
        std::vector<double> s;
        // Every seventh value is negative, and the second term varies the last decimals: i = 1
        // gives 1234.572, i = 7 gives -(8641.969 + 0.035) = -8642.004. For i = 0 the product is
        // negative zero.
        for (int i = 0; i < kAdet; ++i) s.push_back((i % 7 ? 1 : -1) * (i * 1234.567 + i % 13 * 0.005));
        return s;
    }();
    return v;
}

const std::vector<QDateTime>& zamanlar()
{
    static const std::vector<QDateTime> v = [] {
        std::vector<QDateTime> s;
        const QDateTime bas(QDate(2023, 1, 1), QTime(8, 30), Qt::LocalTime);
        // A step of 7919 s is 2 h 11 min 59 s, so the time of day varies along with the date; the
        // last value lies about 91 days after the start.
        for (int i = 0; i < kAdet; ++i) s.push_back(bas.addSecs(qint64(i) * 7919));
        return s;
    }();
    return v;
}

// Calls f on every value in each iteration. DoNotOptimize keeps the compiler from dropping results
// that nobody reads.
template<class F>
void her(benchmark::State& st, const auto& degerler, F f)
{
    for (auto _ : st)
        for (const auto& d : degerler) benchmark::DoNotOptimize(f(d));
    st.SetItemsProcessed(st.iterations() * qint64(degerler.size()));
}

void BM_SayiTabani(benchmark::State& st) { her(st, sayilar(), [](double d) { return QString::number(d, 'f', 2); }); }
void BM_FiyatFormat(benchmark::State& st) { her(st, sayilar(), [](double d) { return Islemler::fiyatFormat(d); }); }
// Takes the numbers of BM_FiyatFormat as text in a QVariant, so the gap between the two shows what
// text input costs. The texts are made once, before the timed loop.
void BM_FiyatFormatMetin(benchmark::State& st)
{
    static const std::vector<QVariant> metinler = [] {
        std::vector<QVariant> v;
        // 17 significant digits are enough to get the same double back from the text.
        for (double d : sayilar()) v.emplace_back(QString::number(d, 'g', 17));
        return v;
    }();
    her(st, metinler, [](const QVariant& v) { return Islemler::fiyatFormat(v); });
}
void BM_BakiyeTutari(benchmark::State& st)
{
    // Made before the loop, so building the string is not timed.
    const QString tl = QStringLiteral("₺");
    her(st, sayilar(), [&](double d) { return BakiyeGosterimi::tutar(d, tl); });
}
void BM_MiktarFormat(benchmark::State& st) { her(st, sayilar(), [](double d) { return miktarFormat(d / 1000); }); }
void BM_Yuzde(benchmark::State& st) { her(st, sayilar(), [](double d) { return yuzde(d / 10000); }); }

void BM_TarihTabani(benchmark::State& st)
{
    her(st, zamanlar(), [](const QDateTime& t) { return t.date().toString(Qt::ISODate); });
}
void BM_TarihFormat(benchmark::State& st)
{
    her(st, zamanlar(), [](const QDateTime& t) { return Islemler::tarihFormat(t); });
}
void BM_TarihFormatSaatli(benchmark::State& st)
{
    her(st, zamanlar(), [](const QDateTime& t) { return Islemler::tarihFormat(t, {}, true); });
}
void BM_TarihFormatMetin(benchmark::State& st)
{
    static const std::vector<QVariant> metinler = [] {
        std::vector<QVariant> v;
        // The texts look like 2023-01-01T08:30:00.000.
        for (const QDateTime& t : zamanlar()) v.emplace_back(t.toString(Qt::ISODateWithMs));
        return v;
    }();
    her(st, metinler, [](const QVariant& v) { return Islemler::tarihFormat(v); });
}
void BM_TarihKisa(benchmark::State& st)
{
    // The optional is built inside the timed call, so its copy of the QDateTime counts too.
    her(st, zamanlar(), [](const QDateTime& t) { return tarihKisa(std::optional<QDateTime>(t)); });
}
void BM_KayitTarihi(benchmark::State& st)
{
    // Constructing the Tarih is timed together with yaz().
    her(st, zamanlar(), [](const QDateTime& t) { return Tarih(t, 456).yaz(); });
}

// With 1,000 values an iteration, microseconds read as nanoseconds per value: 250 µs means 250 ns
// each.
BENCHMARK(BM_SayiTabani)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FiyatFormat)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FiyatFormatMetin)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BakiyeTutari)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MiktarFormat)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Yuzde)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TarihTabani)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TarihFormat)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TarihFormatSaatli)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TarihFormatMetin)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TarihKisa)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KayitTarihi)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    // Has to come before the benchmarks run, because zamanlar() builds its local times on first
    // use and keeps them.
    Tarih::yerelSaatDiliminiSabitle();
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
