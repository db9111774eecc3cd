// Start-up time: from process start to the first painted frame of the app's root (after the
// local store opened), beside an empty Qt Widgets window started the same way. Each iteration
// starts a fresh process of this program in child mode and waits for its "frame" line.
#include "main.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QWidget>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

std::string g_self;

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
    IlkKare filtre(uygulama ? "MyApp" : "window");
    app.installEventFilter(&filtre);
    if (uygulama) velorAppMain(&window, argc, argv);
    window.show();
    return app.exec();
}

void calistir(benchmark::State& state, const char* mod)
{
    QTemporaryDir ayarlar;  // a fresh per-user settings folder: the store is created on first start
    setenv("XDG_CONFIG_HOME", ayarlar.path().toLocal8Bit().constData(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    for (auto _ : state) {
        int boru[2];
        if (pipe(boru) != 0) {
            state.SkipWithError("pipe");
            return;
        }
        posix_spawn_file_actions_t fa;
        posix_spawn_file_actions_init(&fa);
        posix_spawn_file_actions_adddup2(&fa, boru[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&fa, boru[0]);
        std::string arg = std::string("--cocuk=") + mod;
        char* args[] = {g_self.data(), arg.data(), nullptr};
        pid_t pid = 0;
        if (posix_spawn(&pid, g_self.c_str(), &fa, nullptr, args, environ) != 0) {
            state.SkipWithError("spawn");
            return;
        }
        posix_spawn_file_actions_destroy(&fa);
        close(boru[1]);
        char buf[64];
        std::string okunan;
        ssize_t n;
        while (okunan.find("frame") == std::string::npos && (n = read(boru[0], buf, sizeof buf)) > 0) okunan.append(buf, size_t(n));
        state.PauseTiming();
        close(boru[0]);
        int durum = 0;
        waitpid(pid, &durum, 0);
        if (okunan.find("frame") == std::string::npos) state.SkipWithError("no frame");
        state.ResumeTiming();
    }
}

void BM_BosPencere(benchmark::State& state) { calistir(state, "bos"); }
void BM_Uygulama(benchmark::State& state) { calistir(state, "uygulama"); }

BENCHMARK(BM_BosPencere)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
BENCHMARK(BM_Uygulama)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

}  // namespace

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--cocuk=", 8) == 0) return cocuk(std::strcmp(argv[i] + 8, "uygulama") == 0, argc, argv);
    }
    char yol[4096];
    const ssize_t n = readlink("/proc/self/exe", yol, sizeof yol - 1);
    g_self = n > 0 ? std::string(yol, size_t(n)) : std::string(argv[0]);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
