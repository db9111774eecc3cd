// Standalone sample server: the fake API with sample data, for trying the program on this machine.
// Usage: velor-sample-server [--port N] [--port-file PATH]
#include "sampledata.h"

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
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--port") && i + 1 < argc) port = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--port-file") && i + 1 < argc) portFile = argv[++i];
    }
    FakeApiServer server;
    installSampleData(server);
    if (!server.start(port)) {
        std::fprintf(stderr, "sample server: cannot listen\n");
        return 1;
    }
    std::printf("%d\n", server.port());
    std::fflush(stdout);
    if (!portFile.empty()) std::ofstream(portFile) << server.port() << "\n";
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    while (!stopRequested) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    server.stop();
    return 0;
}
