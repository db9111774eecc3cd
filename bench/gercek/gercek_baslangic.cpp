// The real program's start: VelorDervo (host, engine, plug-ins, app) from process start to the
// first paint of the app's root, under an X display, beside the one-label baseline of
// bench_startup (bench_startup_taban) started the same way. Each iteration starts both, one after
// the other, the order alternating; the counters are the medians and their ratio (VELOR_BENCH_TUR
// pairs, default 15). Both get the same environment: a fresh settings folder, the X display and
// the preloaded velor_ilk_kare, which ends each at its first frame. The display is an Xvfb this
// program starts (1600x900, no window manager) unless VELOR_BENCH_DISPLAY names one (":99").
// VELOR_BENCH_PROGRAM runs another build's VelorDervo in place of this build's (a copy of an
// older bin/ folder, to set two builds side by side against the same baseline).
#include <QByteArray>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

std::string g_display;
std::string g_program = VELOR_PROGRAM;
std::vector<std::string> g_ortam;  // the children's environment, without the target

double medyan(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

double simdiMs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// One child from spawn to its "frame" line, in ms; negative when it ended without one.
double birKez(const char* program, const char* hedef)
{
    std::vector<std::string> ortam = g_ortam;
    ortam.push_back(std::string("VELOR_ILK_KARE_HEDEF=") + hedef);
    std::vector<char*> envp;
    for (std::string& s : ortam) envp.push_back(s.data());
    envp.push_back(nullptr);
    int boru[2];
    if (pipe(boru) != 0) return -1;
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_adddup2(&fa, boru[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&fa, boru[0]);
    std::string ad = program;
    char* args[] = {ad.data(), nullptr};
    pid_t pid = 0;
    const double t0 = simdiMs();
    const int hata = posix_spawn(&pid, program, &fa, nullptr, args, envp.data());
    posix_spawn_file_actions_destroy(&fa);
    close(boru[1]);
    if (hata != 0) {
        close(boru[0]);
        return -1;
    }
    char buf[256];
    std::string okunan;
    ssize_t n;
    while (okunan.find("frame") == std::string::npos && (n = read(boru[0], buf, sizeof buf)) > 0) okunan.append(buf, size_t(n));
    const double ms = simdiMs() - t0;
    close(boru[0]);
    int durum = 0;
    waitpid(pid, &durum, 0);
    return okunan.find("frame") == std::string::npos ? -1 : ms;
}

void BM_GercekBaslangic(benchmark::State& state)
{
    std::vector<double> taban, program;
    for (auto _ : state) {
        const bool tabanOnce = taban.size() % 2 == 0;
        const double a = tabanOnce ? birKez(VELOR_TABAN, "satir") : birKez(g_program.c_str(), "MyApp");
        const double b = tabanOnce ? birKez(g_program.c_str(), "MyApp") : birKez(VELOR_TABAN, "satir");
        if (a < 0 || b < 0) {
            state.SkipWithError("no frame");
            return;
        }
        taban.push_back(tabanOnce ? a : b);
        program.push_back(tabanOnce ? b : a);
        state.SetIterationTime((tabanOnce ? b : a) / 1e3);
    }
    state.counters["taban_ms"] = medyan(taban);
    state.counters["program_ms"] = medyan(program);
    state.counters["oran"] = medyan(program) / medyan(taban);
}

BENCHMARK(BM_GercekBaslangic)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations([] {
    const char* n = std::getenv("VELOR_BENCH_TUR");
    return n && std::atoi(n) > 0 ? std::atoi(n) : 15;
}());

// An Xvfb of our own on a free display (it writes the number it took); its pid in *pid.
std::string xvfbBaslat(pid_t* pid)
{
    int boru[2];
    if (pipe(boru) != 0) return {};
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addclose(&fa, boru[0]);
    std::string fd = std::to_string(boru[1]);
    char ad[] = "Xvfb", d[] = "-displayfd", ekran[] = "-screen", sifir[] = "0", boyut[] = "1600x900x24",
         tcp[] = "-nolisten", tcpAd[] = "tcp";
    char* args[] = {ad, d, fd.data(), ekran, sifir, boyut, tcp, tcpAd, nullptr};
    const int hata = posix_spawnp(pid, "Xvfb", &fa, nullptr, args, environ);
    posix_spawn_file_actions_destroy(&fa);
    close(boru[1]);
    if (hata != 0) {
        close(boru[0]);
        return {};
    }
    std::string no;
    char c;
    while (read(boru[0], &c, 1) == 1 && c != '\n') no += c;
    close(boru[0]);
    return no.empty() ? std::string() : ":" + no;
}

}  // namespace

int main(int argc, char** argv)
{
    if (const char* baska = std::getenv("VELOR_BENCH_PROGRAM"); baska && *baska) g_program = baska;
    pid_t xvfb = 0;
    const char* verilen = std::getenv("VELOR_BENCH_DISPLAY");
    g_display = verilen && *verilen ? std::string(verilen) : xvfbBaslat(&xvfb);
    if (g_display.empty()) {
        std::fputs("no X display: Xvfb could not be started (set VELOR_BENCH_DISPLAY)\n", stderr);
        return 1;
    }
    QTemporaryDir ayarlar;  // a fresh per-user settings folder, as on a first start
    const auto bizim = [](const std::string& s) {
        for (const char* ad : {"DISPLAY=", "QT_QPA_PLATFORM=", "XDG_CONFIG_HOME=", "LD_PRELOAD=", "VELOR_ILK_KARE_HEDEF="})
            if (s.rfind(ad, 0) == 0) return true;
        return false;
    };
    for (char** e = environ; *e; ++e)
        if (!bizim(*e)) g_ortam.emplace_back(*e);
    g_ortam.push_back("DISPLAY=" + g_display);
    g_ortam.push_back("QT_QPA_PLATFORM=xcb");
    g_ortam.push_back("XDG_CONFIG_HOME=" + ayarlar.path().toStdString());
    g_ortam.push_back(std::string("LD_PRELOAD=") + VELOR_ILK_KARE);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (xvfb > 0) {
        kill(xvfb, SIGTERM);
        waitpid(xvfb, nullptr, 0);
    }
    return 0;
}
