// Serves a folder as the asset server does, on a loopback port, until interrupted.
//   vg_local_service [--port N] [--folder PATH]
// Port 0 (the default) picks a free port; the chosen one is printed.

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <unistd.h>

#include "server/AssetFileRoutes.h"
#include "server/LocalServer.h"

namespace {

volatile std::sig_atomic_t g_stop = 0;

void OnSignal(int) {
    g_stop = 1;
}

}  // namespace

int main(int argc, char** argv) {
    int port = 0;
    std::string folder = ".";
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--port" && i + 1 < argc) {
            port = std::atoi(argv[++i]);
        } else if (arg == "--folder" && i + 1 < argc) {
            folder = argv[++i];
        } else {
            std::fprintf(stderr, "usage: %s [--port N] [--folder PATH]\n", argv[0]);
            return 2;
        }
    }
    vg::LocalServer server;
    vg::AssetFileRoutes::Mount(server, folder);
    if (!server.Start(port)) {
        std::fprintf(stderr, "could not listen on port %d\n", port);
        return 1;
    }
    std::printf("serving %s on %s\n", folder.c_str(), server.BaseUrl().c_str());
    std::fflush(stdout);
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    while (!g_stop) ::pause();
    server.Stop();
    return 0;
}
