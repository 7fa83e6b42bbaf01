// The real start-up against the local service in-process, as the desktop game runs it: a fresh
// data folder gets its anonymous account through the account manager, and the next start of the
// same folder authenticates with the stored token in start-up's own step.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "app/startup/ApplicationManager.h"
#include "backend/AccountManager.h"
#include "backend/VelkoApi.h"
#include "backend/account/AccountServiceSettings.h"
#include "server/GameService.h"
#include "server/account/AccountStore.h"
#include "tests/support/GameFixture.h"

using namespace vg;

namespace {

class AccountStartupTest : public vgtest::GameFixture<> {
protected:
    // Start-up alone: no window, nothing is drawn.
    static void SetUpTestSuite() {
        RegisterBuiltInAssetTypes();
        RegisterWorldDataAssetTypes();
    }
    static void TearDownTestSuite() {}

    void TearDown() override {
        AccountServiceSettings::ProcessBaseUrl().clear();
        GameFixture::TearDown();
    }

    // The service as the game starts it: its database file in the data folder.
    std::unique_ptr<GameService> StartService() {
        const AccountServiceSettings keys = AccountServiceSettings::FromStoredSettings();
        GameService::Options options;
        options.databasePath = (std::filesystem::path(_dir) / GameService::DatabaseFileName).string();
        options.accountKeys = {keys.applicationKey, keys.applicationSecret};
        auto service = std::make_unique<GameService>(options);
        EXPECT_TRUE(service->Start());
        AccountServiceSettings::ProcessBaseUrl() = service->BaseUrl();
        return service;
    }
    // Network answers take real time: bounded by the wall clock, not by a number of frames.
    static bool WaitFor(engine::Runtime& rt, const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            rt.Step(kStep);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    static bool StartupDone() {
        ApplicationManager* app = ApplicationManager::Instance();
        return app && app->StartupFinished();
    }
    static int64_t Accounts(GameService& service) {
        return service.Database().Transaction(
            [](store::Connection& db) { return AccountStore::AccountCount(db); });
    }
};

TEST_F(AccountStartupTest, TheFirstStartSignsUpAndTheNextAuthenticatesWithTheStoredToken) {
    std::string firstUser;
    {
        auto service = StartService();
        engine::Runtime rt;
        Start(rt, "");
        ASSERT_TRUE(StepUntil(rt, 600, StartupDone));
        EXPECT_TRUE(service->Server().Requests().empty()) << "no stored token: start-up asks nothing";

        // What the start screen's Play does on a device without an account.
        AccountManager* accounts = AccountManager::Instance();
        ASSERT_NE(accounts, nullptr) << "the start-up scene places the account manager";
        std::string token;
        bool called = false;
        accounts->Authenticate([&](const std::string& t) {
            token = t;
            called = true;
        });
        ASSERT_TRUE(WaitFor(rt, [&] { return called; }));
        EXPECT_FALSE(token.empty());
        EXPECT_EQ(accounts->UserToken(), token);
        EXPECT_TRUE(VelkoApi::Instance("", "", "").HasAuthToken());
        EXPECT_EQ(Accounts(*service), 1);
        firstUser = accounts->UserId();
        Stop(rt);
    }
    // A new run of the game: a new client, a new service on the same database file.
    VelkoApi::ReleaseInstance();
    {
        auto service = StartService();
        engine::Runtime rt;
        Start(rt, "");
        ASSERT_TRUE(WaitFor(rt, [] {
            AccountManager* accounts = AccountManager::Instance();
            return accounts && !accounts->UserToken().empty();
        })) << "start-up's own step authenticates";
        EXPECT_EQ(AccountManager::Instance()->UserId(), firstUser);
        EXPECT_TRUE(service->Server().RequestsFor("/v1/identity/anonymous/sign-up").empty());
        EXPECT_EQ(service->Server().RequestsFor("/v1/users/sessions").size(), 1u);
        EXPECT_EQ(Accounts(*service), 1);
        ASSERT_TRUE(StepUntil(rt, 600, StartupDone));
        Stop(rt);
    }
}

}  // namespace
