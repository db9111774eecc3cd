#pragma once

// A figure beside its baseline, measured in turns within one run so both meet the same load:
// wall clock, CPU time of the calling thread and of the whole process, each a median, and each
// ratio to the baseline's wall clock or CPU.
//
//   bench::Oran o;
//   for (auto _ : state) {
//       o.taban([&] { decode(); });
//       o.olcum([&] { decodeAndPaint(); });
//   }
//   o.yaz(state);
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <vector>

namespace bench {

inline double cpuMs(clockid_t saat)
{
    timespec t{};
    clock_gettime(saat, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

inline double medyan(std::vector<double> v)
{
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

struct Olcu {
    std::vector<double> duvar, is, surec;
    template<typename F>
    void al(F&& f)
    {
        const double d0 = cpuMs(CLOCK_MONOTONIC), i0 = cpuMs(CLOCK_THREAD_CPUTIME_ID), s0 = cpuMs(CLOCK_PROCESS_CPUTIME_ID);
        f();
        is.push_back(cpuMs(CLOCK_THREAD_CPUTIME_ID) - i0);
        surec.push_back(cpuMs(CLOCK_PROCESS_CPUTIME_ID) - s0);
        duvar.push_back(cpuMs(CLOCK_MONOTONIC) - d0);
    }
};

struct Oran {
    Olcu tabanOlcu, olcumOlcu;
    template<typename F>
    void taban(F&& f) { tabanOlcu.al(f); }
    template<typename F>
    void olcum(F&& f) { olcumOlcu.al(f); }
    // Counters: taban_/olcum_ duvar (wall), is (the thread's CPU), surec (every thread's CPU), in
    // ms; oran_duvar and oran_cpu: the figure over the baseline (CPU: every thread over the
    // baseline's thread, which runs it alone).
    void yaz(benchmark::State& st) const
    {
        const double td = medyan(tabanOlcu.duvar), ti = medyan(tabanOlcu.is);
        st.counters["taban_duvar_ms"] = td;
        st.counters["taban_cpu_ms"] = ti;
        st.counters["olcum_duvar_ms"] = medyan(olcumOlcu.duvar);
        st.counters["olcum_is_cpu_ms"] = medyan(olcumOlcu.is);
        st.counters["olcum_surec_cpu_ms"] = medyan(olcumOlcu.surec);
        st.counters["oran_duvar"] = td > 0 ? medyan(olcumOlcu.duvar) / td : 0;
        st.counters["oran_cpu"] = ti > 0 ? medyan(olcumOlcu.surec) / ti : 0;
    }
};

}  // namespace bench
