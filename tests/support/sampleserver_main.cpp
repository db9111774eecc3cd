// Standalone sample server: the fake API with sample data, for trying the program on this machine.
// Usage: velor-sample-server [--port N] [--port-file PATH] [--settings INI] [--request-log PATH] [--delay MS]
// --settings makes the server the only, active address of the program settings file INI.
// --request-log appends the method and path of every request, a line each, as they arrive, and
// keeps the number of answered requests in PATH.answered
// (the real-window test watches it).
// --delay makes every answer MS milliseconds later: a slow server or network, for trying what the
// program does with keys pressed while it waits.
#include "sampledata.h"

#include <QSettings>
#include <QString>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>

namespace {
volatile std::sig_atomic_t stopRequested = 0;
void onSignal(int) { stopRequested = 1; }
} // namespace

int main(int argc, char** argv)
{
    int port = 0;
    std::string portFile;
    std::string settingsFile;
    std::string requestLog;
    int delayMs = 0;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--port") && i + 1 < argc) port = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--port-file") && i + 1 < argc) portFile = argv[++i];
        else if (!std::strcmp(argv[i], "--settings") && i + 1 < argc) settingsFile = argv[++i];
        else if (!std::strcmp(argv[i], "--request-log") && i + 1 < argc) requestLog = argv[++i];
        else if (!std::strcmp(argv[i], "--delay") && i + 1 < argc) delayMs = std::atoi(argv[++i]);
    }
    FakeApiServer server;
    installSampleData(server);
    server.setExtraDelay(delayMs);
    if (!server.start(port)) {
        std::fprintf(stderr, "sample server: cannot listen\n");
        return 1;
    }
    std::printf("%d\n", server.port());
    std::fflush(stdout);
    if (!settingsFile.empty()) {
        QSettings settings(QString::fromStdString(settingsFile), QSettings::IniFormat);
        settings.setValue("ayarlar", QStringLiteral(R"({"SERVIS_ADRESLERI":[{"ADI":"Örnek","SERVIS_ADRESI":"%1","AKTIFLIK":true}]})")
                                         .arg(server.url()));
        settings.sync();
    }
    if (!portFile.empty()) std::ofstream(portFile) << server.port() << "\n";
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    std::ofstream log;
    if (!requestLog.empty()) log.open(requestLog, std::ios::app);
    std::size_t logged = 0;
    while (!stopRequested) {
        std::this_thread::sleep_for(std::chrono::milliseconds(log.is_open() ? 20 : 100));
        if (!log.is_open()) continue;
        const auto seen = server.requests();
        for (; logged < seen.size(); ++logged) log << seen[logged].method << ' ' << seen[logged].path << '\n';
        log.flush();
        // How many of them have been answered, beside the log: a driver tells from the two
        // whether the program still waits for the server.
        std::ofstream(requestLog + ".answered", std::ios::trunc) << server.answered() << '\n';
    }
    server.stop();
    return 0;
}
