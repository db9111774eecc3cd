#pragma once

// Sizes of the list benchmarks. VELOR_BENCH_ADET="5000,20000,80000" (or one number) sets the
// record counts a benchmark runs at; without it each program uses its own default.
//
//   BENCHMARK(BM_Oku)->Apply(bench::adetlerle<5000, 20000, 80000>);   // one run per size
//   const int adet = bench::adet(20000);                              // one size per process
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace bench {

inline std::vector<int> adetler(std::vector<int> varsayilan)
{
    const char* e = std::getenv("VELOR_BENCH_ADET");
    if (!e || !*e) return varsayilan;
    std::vector<int> v;
    std::stringstream ss(e);
    std::string parca;
    while (std::getline(ss, parca, ','))
        if (const int n = std::atoi(parca.c_str()); n > 0) v.push_back(n);
    return v.empty() ? varsayilan : v;
}

inline int adet(int varsayilan) { return adetler({varsayilan}).front(); }

template<int... Varsayilan>
void adetlerle(benchmark::internal::Benchmark* b)
{
    for (const int n : adetler({Varsayilan...})) b->Arg(n);
    b->ArgName("adet");
}

}  // namespace bench
