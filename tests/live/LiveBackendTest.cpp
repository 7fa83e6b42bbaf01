// The running game talks to the local game backend: the backend manager of the start-up scene
// takes a session token, fetches the player's profile into its cache and buys an offer behind
// the loading window.

#include <chrono>
#include <memory>
#include <thread>

#include "app/windows/LoadingWindowController.h"
#include "backend/manager/BrimbleCloudsManager.h"
#include "server/LocalServer.h"
#include "server/backend/BackendRoutes.h"
#include "server/store/Database.h"
#include "server/store/UserTokens.h"
#include "tests/live/LiveGame.h"

namespace live {
namespace {

class LiveBackend : public vgtest::GameFixture<> {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        database = std::make_unique<vg::store::Database>(backendFolder / "service.db");
        vg::BackendRoutes::Mount(server, *database,
                                 vg::BackendCatalogue::Load(std::string(VG_TEST_EMBEDDED_DIR) + "/backend/catalogue.json"));
        ASSERT_TRUE(server.Start());
        token = database->Transaction([](vg::store::Connection& c) { return vg::store::UserTokens::Issue(c, 1); });
        vg::BrimbleCloudsManager::ConfiguredRoot() = server.BaseUrl();
        Start(rt, "meadow");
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

    vgtest::TempFolder backendFolder{"live-backend"};
    std::unique_ptr<vg::store::Database> database;
    vg::LocalServer server;
    std::string token;
    engine::Runtime rt;
};

TEST_F(LiveBackend, TheGameFetchesThePlayersProfileAndBuysAToolBehindTheLoadingWindow) {
    ASSERT_NE(WaitForWorld(rt), nullptr);
    auto* manager = vg::BrimbleCloudsManager::Instance();
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(manager->IsSetUp());
    manager->OnSessionTokenCreated(token);
    ASSERT_TRUE(StepUntil(3000, [&] {
        return manager->GetLastUpdatedCoinsBalance() == 150 && manager->GetLastUpdatedItemBoard().characters.size() == 3 &&
               manager->GetLastUpdatedInventory().Tools && manager->GetLastUpdatedInventory().Tools->size() == 1;
    }));

    auto* loading = vg::LoadingWindowController::Instance();
    ASSERT_NE(loading, nullptr);
    bool bought = false;
    manager->PurchaseSoftCurrencyOffer("tool_tnt", [&](const auto&) { bought = true; });
    EXPECT_TRUE(loading->Blocking());
    ASSERT_TRUE(StepUntil(3000, [&] { return bought && !loading->Blocking(); }));
    EXPECT_EQ(manager->GetLastUpdatedCoinsBalance(), 30);
    EXPECT_EQ(*manager->GetLastUpdatedInventory().Tools, (std::vector<std::string>{"tool_pickaxe", "tool_tnt"}));
}

}  // namespace
}  // namespace live
