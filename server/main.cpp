// The local service as a program: the account service's and the game backend's routes on a
// database file and, with --folder, a folder served as the asset server does, on a loopback port,
// until interrupted. --catalogue names the backend's catalogue that seeds a new database.
//   vg_local_service [--port N] [--folder PATH] [--database PATH] [--catalogue PATH]
// Port 0 (the default) picks a free port; the chosen one is printed. The account service's
// application key and secret come from the environment (VG_ACCOUNT_APPLICATION_KEY,
// VG_ACCOUNT_APPLICATION_SECRET), never from the command line, which other users can read; without
// them the account routes refuse every request.

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include <unistd.h>

#include "server/GameService.h"

namespace {

volatile std::sig_atomic_t g_stop = 0;

void OnSignal(int) {
    g_stop = 1;
}

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

int main(int argc, char** argv) {
    int port = 0;
    vg::GameService::Options options;
    options.databasePath = vg::GameService::DatabaseFileName;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--port" && i + 1 < argc) {
            port = std::atoi(argv[++i]);
        } else if (arg == "--folder" && i + 1 < argc) {
            options.assetFolder = argv[++i];
        } else if (arg == "--database" && i + 1 < argc) {
            options.databasePath = argv[++i];
        } else if (arg == "--catalogue" && i + 1 < argc) {
            try {
                options.catalogue = vg::BackendCatalogue::Load(argv[++i]);
            } catch (const std::exception& e) {
                std::fprintf(stderr, "%s\n", e.what());
                return 2;
            }
        } else {
            std::fprintf(stderr, "usage: %s [--port N] [--folder PATH] [--database PATH] [--catalogue PATH]\n",
                         argv[0]);
            return 2;
        }
    }
    options.accountKeys = {Environment("VG_ACCOUNT_APPLICATION_KEY"), Environment("VG_ACCOUNT_APPLICATION_SECRET")};
    if (options.accountKeys.applicationKey.empty() || options.accountKeys.applicationSecret.empty())
        std::fprintf(stderr, "no account keys in the environment: the account routes refuse every request\n");
    vg::GameService service(options);
    if (!service.Start(port)) {
        std::fprintf(stderr, "could not listen on port %d\n", port);
        return 1;
    }
    std::printf("serving on %s (database %s)\n", service.BaseUrl().c_str(), options.databasePath.c_str());
    std::fflush(stdout);
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    while (!g_stop) ::pause();
    service.Stop();
    return 0;
}
