/*
 * Steps a runtime by hand so that HTTP calls, posted callbacks and broadcasts run to their end
 * inside one test. SetUp builds the pieces in the order they depend on each other: settings
 * folder, loading window, database, server, token, and last the manager, which needs the address
 * of the started server. A test starts a call, pumps frames until its own callback has set a local
 * variable, settles, and then reads the recorded messages or the database. TearDown lets transfers
 * and deliveries finish before it unhooks the record and stops the server.
 */
#pragma once
// The backend manager of a real runtime, with the real loading window, talking over loopback
// HTTP to the local game backend (its own database, the shipped catalogue, one player with an
// issued token). Bus messages are recorded by name in the order delivered.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/windows/LoadingWindowController.h"
#include "backend/manager/BrimbleCloudsManager.h"
#include "backend/manager/BrimbleCloudsMessages.h"
#include "engine/core/Dispatcher.h"
#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/storage/Settings.h"
#include "scenes/ShellScenes.h"
#include "scenes/startup/StartupScenes.h"
#include "server/LocalServer.h"
#include "server/backend/BackendRoutes.h"
#include "server/store/Database.h"
#include "server/store/UserTokens.h"
#include "tests/support/TempFolder.h"
#include "vocabulary/bus/MessageBroadcaster.h"
#include "vocabulary/messages/BrimbleCloudsErrorMessages.h"
#include "vocabulary/messages/StoreNeedsUpdateMessage.h"

namespace vgtest {

struct BusRecord : vg::IMessageSubscriber<vg::BrimbleCloudsConnectionError>,
                   vg::IMessageSubscriber<vg::BrimbleCloudsUpdatedCoinsBalanceMessage>,
                   vg::IMessageSubscriber<vg::BrimbleCloudsInventoryCharactersUpdated>,
                   vg::IMessageSubscriber<vg::BrimbleCloudsInventoryToolsUpdated>,
                   vg::IMessageSubscriber<vg::BrimbleCloudsInventoryMapsUpdated>,
                   vg::IMessageSubscriber<vg::BrimbleCloudsInventoryBlocksUpdated>,
                   vg::IMessageSubscriber<vg::BrimbleCloudsItemBoardUpdated>,
                   vg::IMessageSubscriber<vg::StoreNeedsUpdateMessage>,
                   vg::IMessageSubscriber<vg::BrimbleCloudsInsufficientBalanceError>,
                   vg::IMessageSubscriber<vg::BrimbleCloudsOfferNotFoundError>,
                   vg::IMessageSubscriber<vg::BrimbleCloudsLootBoxSuccessOpenMessage>,
                   vg::IMessageSubscriber<vg::BrimbleCloudsMissionBoardReceived> {
    // The order across all message types, duplicates included. Tests compare the whole vector, so
    // an extra message fails them just as a missing one does.
    std::vector<std::string> names;
    std::vector<int32_t> balances;
    // One entry per tools message, each the full list it carried. Clearing names leaves this and
    // balances as they are, so later checks look at back().
    std::vector<std::vector<std::string>> tools;
    // Balance first, required amount second, for example {30, 600}. It is empty until such an
    // error arrives, and a later one overwrites it.
    std::optional<std::pair<int32_t, int32_t>> insufficient;

    void OnMessageReceived(const vg::BrimbleCloudsConnectionError&) override { names.push_back("Connection"); }
    void OnMessageReceived(const vg::BrimbleCloudsUpdatedCoinsBalanceMessage& m) override {
        names.push_back("Coins");
        balances.push_back(m.CoinsBalance);
    }
    void OnMessageReceived(const vg::BrimbleCloudsInventoryCharactersUpdated&) override { names.push_back("Characters"); }
    void OnMessageReceived(const vg::BrimbleCloudsInventoryToolsUpdated& m) override {
        names.push_back("Tools");
        tools.push_back(m.Ids);
    }
    void OnMessageReceived(const vg::BrimbleCloudsInventoryMapsUpdated&) override { names.push_back("Maps"); }
    void OnMessageReceived(const vg::BrimbleCloudsInventoryBlocksUpdated&) override { names.push_back("Blocks"); }
    void OnMessageReceived(const vg::BrimbleCloudsItemBoardUpdated&) override { names.push_back("ItemBoard"); }
    void OnMessageReceived(const vg::StoreNeedsUpdateMessage&) override { names.push_back("StoreNeedsUpdate"); }
    void OnMessageReceived(const vg::BrimbleCloudsInsufficientBalanceError& m) override {
        names.push_back("InsufficientBalance");
        insufficient = {m.balance, m.requiredAmount};
    }
    void OnMessageReceived(const vg::BrimbleCloudsOfferNotFoundError&) override { names.push_back("OfferNotFound"); }
    void OnMessageReceived(const vg::BrimbleCloudsLootBoxSuccessOpenMessage&) override { names.push_back("LootBoxOpened"); }
    void OnMessageReceived(const vg::BrimbleCloudsMissionBoardReceived&) override { names.push_back("MissionBoard"); }
    // An unknown name simply counts 0, so a check for zero messages means something only when the
    // name matches the text pushed above.
    int Count(const std::string& name) const { return static_cast<int>(std::count(names.begin(), names.end(), name)); }
};

class BackendFixture : public ::testing::Test {
public:
    // Well below the ten seconds Pump waits by default, so a request that times out can still
    // report its error before the test gives up.
    static constexpr int kTimeoutMs = 1500;

    void SetUp() override {
        // Comes first because the manager's cache lives in the settings: a folder of its own gives
        // each test a start without a stored profile.
        engine::Settings::UseFolder(folder.Path());
        vg::ShellScenes::Register(rt);
        rt.Instantiate(vg::ShellScenes::LoadingWindow);
        loading = vg::LoadingWindowController::Instance();
        ASSERT_NE(loading, nullptr);
        database = std::make_unique<vg::store::Database>(folder / "service.db");
        vg::BackendRoutes::Mount(server, *database, vg::BackendCatalogue::Load(std::string(VG_BACKEND_CONTENT) + "/catalogue.json"));
        ASSERT_TRUE(server.Start());
        token = IssueToken(1);
        // The default refresh hands back the same valid token. A test that wants the refresh to
        // fail can empty this instead.
        refreshToken = token;
        vg::MessageBroadcaster::Instance().Subscribe<vg::BrimbleCloudsConnectionError>(&bus);
        manager = MakeManager();
        // Sets the token on the API object alone. Going through OnSessionTokenCreated would start
        // the start-up fetch and disturb the request and message counts.
        manager->Api()->UpdateVelkoToken(token);
    }
    void TearDown() override {
        // Calls a test did not wait for end before the service goes.
        EXPECT_TRUE(Pump([] { return engine::HttpClient::Shared().ActiveTransfers() == 0; }));
        // Runs while the record is still subscribed, so late broadcasts land in a live object.
        Settle();
        vg::MessageBroadcaster::Instance().Unsubscribe<vg::BrimbleCloudsConnectionError>(&bus);
        server.Stop();
    }

    std::string IssueToken(int64_t account) {
        return database->Transaction([&](vg::store::Connection& c) { return vg::store::UserTokens::Issue(c, account); });
    }

    // Needs a started server for its address. The entity belongs to the runtime, so the pointer is
    // not for deleting; a test that wants a second manager destroys the first one's entity
    // beforehand.
    vg::BrimbleCloudsManager* MakeManager() {
        auto* entity = engine::Entity::Create("BrimbleCloudsManager");
        auto* made = entity->AddComponent<vg::BrimbleCloudsManager>();
        made->_backendRoot = server.BaseUrl();
        made->_embeddedBrimbleCloudLocal = vg::StartupScenes::EmbeddedBackendCache;
        made->_requestTimeoutMs = kTimeoutMs;
        // The account side answers a frame later, as a real sign-in does.
        made->_authenticate = [this](std::function<void(std::optional<std::string>)> answer) {
            ++authentications;
            // The token is copied when the sign-in is asked for, so changing refreshToken
            // afterwards affects the next refresh, not this one.
            engine::Dispatcher::Main().Post([answer, t = refreshToken] { answer(t); });
        };
        made->Setup();
        return made;
    }

    // Runs frames until `done` holds or `seconds` of wall time pass; whether it held.
    bool Pump(const std::function<bool()>& done, double seconds = 10) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        // The condition is tested before the first frame, so one that already holds returns true
        // without stepping.
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            rt.Step(1 / 60.f);
            // Gives the server's threads real time to answer. Game time runs ahead of the clock
            // here: a frame of about 16.7 ms passes for a sleep of about 1 ms.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // A few frames more, for deliveries posted by the last callback.
    void Settle() {
        // Thirty frames are half a second of game time but hardly any real time, so this does not
        // wait for the network; pump for the answer first.
        for (int i = 0; i < 30; ++i) rt.Step(1 / 60.f);
    }
    // Reads the wallet from the database, past the manager's cache. An account without a wallet
    // row gives -1, which cannot be mistaken for a balance of 0.
    int64_t ServerCoins(int64_t account = 1) {
        return database->Transaction([&](vg::store::Connection& c) {
            auto q = c.Prepare("SELECT balance FROM wallets WHERE account_id = ?");
            q.Bind(1, account);
            return q.Step() ? q.Int(0) : -1;
        });
    }

    // Declared first and so destroyed last, after the database that keeps its file in it.
    TempFolder folder{"backend-client"};
    engine::Runtime rt;
    std::unique_ptr<vg::store::Database> database;
    vg::LocalServer server;
    vg::LoadingWindowController* loading = nullptr;
    vg::BrimbleCloudsManager* manager = nullptr;
    BusRecord bus;
    std::string token;
    std::optional<std::string> refreshToken;
    int authentications = 0;
};

}  // namespace vgtest
