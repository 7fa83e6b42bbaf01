#include "server/GameService.h"

#include "server/AssetFileRoutes.h"
#include "server/backend/BackendRoutes.h"

namespace vg {

GameService::GameService(Options options) : _database(options.databasePath) {
    if (!options.assetFolder.empty())
        AssetFileRoutes::Mount(_server, options.assetFolder, options.assetPrefix);
    AccountRoutes::Mount(_server, _database, std::move(options.accountKeys));
    // The game backend's routes ("/api/..."), on the same database, so the bearer tokens the
    // account routes issue are the ones the backend accepts.
    BackendRoutes::Mount(_server, _database, options.catalogue);
}

GameService::~GameService() {
    Stop();
}

bool GameService::Start(int port, const std::string& host) {
    return _server.Start(port, host);
}

void GameService::Stop() {
    _server.Stop();
}

}  // namespace vg
