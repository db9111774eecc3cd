// Start-up time: from process start to the first painted frame of the app's root (after the
// local store opened), beside a Qt Widgets window that paints one line of text (so its fonts are
// loaded) started the same way. Both sides are programs of their own beside this one:
// bench_startup_uygulama, the app's objects without the benchmark library (the program never
// loads it), and bench_startup_taban, linked with Qt Widgets alone. `--cocuk=uygulama` and
// `--cocuk=taban` still run either inside this program, which loads the benchmark library and,
// for the baseline, the app's objects too. Each iteration starts both, one after the other, the
// order alternating, and waits for their "frame" lines; the counters are the medians and their
// ratio (VELOR_BENCH_TUR sets the number of pairs, default 21).
#include "main.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QWidget>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

std::string g_self;
std::string g_taban;     // the baseline program, beside this one
std::string g_uygulama;  // the app's side, beside this one

class IlkKare : public QObject {
public:
    explicit IlkKare(const char* hedef) : hedef_(hedef) {}

protected:
    bool eventFilter(QObject* obj, QEvent* event) override
    {
        // The root is covered by its pages, so any painted widget inside it counts.
        bool icinde = false;
        for (QObject* o = obj; o && !icinde; o = o->parent()) icinde = o->objectName() == QLatin1String(hedef_);
        if (event->type() == QEvent::Paint && icinde) {
            std::fputs("frame\n", stdout);
            std::fflush(stdout);
            _exit(0);
        }
        return false;
    }

private:
    const char* hedef_;
};

int cocuk(bool uygulama, int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setObjectName(QStringLiteral("window"));
    window.resize(1280, 720);
    window.move(10, 10);
    IlkKare filtre(uygulama ? "MyApp" : "satir");
    app.installEventFilter(&filtre);
    if (uygulama) {
        velorAppMain(&window, argc, argv);
    } else {
        auto* l = new QVBoxLayout(&window);
        auto* satir = new QLabel(QStringLiteral("Velor Dervo — Kullanıcı Girişi"), &window);
        satir->setObjectName(QStringLiteral("satir"));
        l->addWidget(satir, 0, Qt::AlignCenter);
    }
    window.show();
    return app.exec();
}

// One child process from spawn to its "frame" line, in milliseconds; negative when it failed.
double birKez(const char* mod)
{
    const bool taban = std::strcmp(mod, "taban") == 0;
    const std::string& program = taban ? g_taban : g_uygulama;
    int boru[2];
    if (pipe(boru) != 0) return -1;
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_adddup2(&fa, boru[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&fa, boru[0]);
    std::string ad = program;
    char* args[] = {ad.data(), nullptr};
    pid_t pid = 0;
    QElapsedTimer t;
    t.start();
    const int hata = posix_spawn(&pid, program.c_str(), &fa, nullptr, args, environ);
    posix_spawn_file_actions_destroy(&fa);
    close(boru[1]);
    if (hata != 0) {
        close(boru[0]);
        return -1;
    }
    char buf[64];
    std::string okunan;
    ssize_t n;
    while (okunan.find("frame") == std::string::npos && (n = read(boru[0], buf, sizeof buf)) > 0) okunan.append(buf, size_t(n));
    const double ms = t.nsecsElapsed() / 1e6;
    close(boru[0]);
    int durum = 0;
    waitpid(pid, &durum, 0);
    return okunan.find("frame") == std::string::npos ? -1 : ms;
}

double medyan(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

void BM_Baslangic(benchmark::State& state)
{
    QTemporaryDir ayarlar;  // a fresh per-user settings folder: the store is created on first start
    setenv("XDG_CONFIG_HOME", ayarlar.path().toLocal8Bit().constData(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    std::vector<double> taban, uygulama;
    for (auto _ : state) {
        // Alternating which one goes first, so neither always meets a warmer cache.
        const bool tabanOnce = taban.size() % 2 == 0;
        const double a = birKez(tabanOnce ? "taban" : "uygulama");
        const double b = birKez(tabanOnce ? "uygulama" : "taban");
        if (a < 0 || b < 0) {
            state.SkipWithError("no frame");
            return;
        }
        taban.push_back(tabanOnce ? a : b);
        uygulama.push_back(tabanOnce ? b : a);
        state.SetIterationTime((tabanOnce ? b : a) / 1e3);
    }
    state.counters["taban_ms"] = medyan(taban);
    state.counters["uygulama_ms"] = medyan(uygulama);
    state.counters["oran"] = medyan(uygulama) / medyan(taban);
}

BENCHMARK(BM_Baslangic)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations([] {
    const int n = qEnvironmentVariableIntValue("VELOR_BENCH_TUR");
    return n > 0 ? n : 21;
}());

}  // namespace

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--cocuk=", 8) == 0) return cocuk(std::strcmp(argv[i] + 8, "uygulama") == 0, argc, argv);
    }
    char yol[4096];
    const ssize_t n = readlink("/proc/self/exe", yol, sizeof yol - 1);
    g_self = n > 0 ? std::string(yol, size_t(n)) : std::string(argv[0]);
    g_taban = g_self.substr(0, g_self.find_last_of('/') + 1) + "bench_startup_taban";
    g_uygulama = g_self.substr(0, g_self.find_last_of('/') + 1) + "bench_startup_uygulama";
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
