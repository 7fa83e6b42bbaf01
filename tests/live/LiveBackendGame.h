#pragma once
// The real game started against a local game backend of the test's own (its database, the
// shipped catalogue, one player with an issued token), into `WorldId()` ("" keeps the start
// scene).

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "backend/manager/BrimbleCloudsManager.h"
#include "server/LocalServer.h"
#include "server/backend/BackendRoutes.h"
#include "server/store/Database.h"
#include "server/store/UserTokens.h"
#include "tests/live/LiveGame.h"

namespace live {

class LiveBackendGame : public vgtest::GameFixture<> {
protected:
    virtual std::string WorldId() const { return "meadow"; }

    void SetUp() override {
        GameFixture::SetUp();
        database = std::make_unique<vg::store::Database>(backendFolder / "service.db");
        catalogue = vg::BackendCatalogue::Load(std::string(VG_TEST_EMBEDDED_DIR) + "/backend/catalogue.json");
        vg::BackendRoutes::Mount(server, *database, catalogue);
        ASSERT_TRUE(server.Start());
        token = database->Transaction([](vg::store::Connection& c) { return vg::store::UserTokens::Issue(c, 1); });
        vg::BrimbleCloudsManager::ConfiguredRoot() = server.BaseUrl();
        Start(rt, WorldId());
    }
    void TearDown() override {
        Stop(rt);
        vg::BrimbleCloudsManager::ConfiguredRoot().clear();
        server.Stop();
        GameFixture::TearDown();
    }
    // Frames while the replies come in over the network.
    bool StepUntil(int frames, const std::function<bool()>& done) {
        return GameFixture::StepUntil(rt, frames, done, [] { std::this_thread::sleep_for(std::chrono::milliseconds(2)); });
    }

    // The coin balance the test's backend holds for the player's account.
    int64_t ServerCoins() {
        return database->Transaction([](vg::store::Connection& c) {
            auto q = c.Prepare("SELECT balance FROM wallets WHERE account_id = 1");
            return q.Step() ? q.Int(0) : -1;
        });
    }

    vgtest::TempFolder backendFolder{"live-backend"};
    std::unique_ptr<vg::store::Database> database;
    vg::BackendCatalogue catalogue;  // what the service sells, and its seed
    vg::LocalServer server;
    std::string token;
    engine::Runtime rt;
};

}  // namespace live
