#pragma once
// The local service as one piece: its database file, the HTTP server on loopback and the routes
// of both outside peers on it (asset files, the account service, the game backend). The desktop
// game starts one in-process when no peer address is configured; tests start their own.

#include <memory>
#include <string>

#include "server/LocalServer.h"
#include "server/account/AccountRoutes.h"
#include "server/backend/BackendCatalogue.h"
#include "server/store/Database.h"

namespace vg {

class GameService {
public:
    static constexpr const char* DatabaseFileName = "local-service.sqlite";

    struct Options {
        // ":memory:" for a database that lives as long as the service.
        std::string databasePath = ":memory:";
        AccountServiceKeys accountKeys;
        // What the game backend sells and gives; seeds a new database.
        BackendCatalogue catalogue;
        // When not empty, served under `assetPrefix` ("" or "/name") as the asset server does.
        std::string assetFolder;
        std::string assetPrefix;
    };

    explicit GameService(Options options);
    ~GameService();
    GameService(const GameService&) = delete;
    GameService& operator=(const GameService&) = delete;

    // Port 0: a free one. False when it cannot listen.
    bool Start(int port = 0, const std::string& host = "127.0.0.1");
    void Stop();

    // "http://127.0.0.1:<port>": the account service's base address.
    std::string BaseUrl() const { return _server.BaseUrl(); }
    // The game backend's root; its routes sit under "/api" of it.
    std::string BackendRootUrl() const { return _server.BaseUrl(); }

    LocalServer& Server() { return _server; }
    store::Database& Database() { return _database; }

private:
    // Declared first, so it outlives the server's workers.
    store::Database _database;
    LocalServer _server;
};

}  // namespace vg
