// The real start-up against the local service in-process, as the desktop game runs it: a fresh
// data folder gets its anonymous account through the account manager, and the next start of the
// same folder authenticates with the stored token in start-up's own step.

#include <gtest/gtest.h>

#include <string>

#include "app/startup/ApplicationManager.h"
#include "backend/AccountManager.h"
#include "backend/VelkoApi.h"
#include "backend/manager/BrimbleCloudsManager.h"
#include "tests/support/GameFixture.h"
#include "tests/support/InProcessService.h"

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

    static bool StartupDone() {
        ApplicationManager* app = ApplicationManager::Instance();
        return app && app->StartupFinished();
    }
};

TEST_F(AccountStartupTest, TheFirstStartSignsUpAndTheNextAuthenticatesWithTheStoredToken) {
    std::string firstUser;
    {
        vgtest::InProcessService service(_dir);
        ASSERT_TRUE(service.started);
        engine::Runtime rt;
        Start(rt, "");
        ASSERT_TRUE(StepUntil(rt, 600, StartupDone));
        EXPECT_TRUE(service.Server().Requests().empty()) << "no stored token: start-up asks nothing";

        // What the start screen's Play does on a device without an account.
        AccountManager* accounts = AccountManager::Instance();
        ASSERT_NE(accounts, nullptr) << "the start-up scene places the account manager";
        std::string token;
        bool called = false;
        accounts->Authenticate([&](const std::string& t) {
            token = t;
            called = true;
        });
        ASSERT_TRUE(vgtest::WaitFor(rt, kStep, [&] { return called; }));
        EXPECT_FALSE(token.empty());
        EXPECT_EQ(accounts->UserToken(), token);
        EXPECT_TRUE(VelkoApi::Instance("", "", "").HasAuthToken());
        EXPECT_EQ(service.Accounts(), 1);
        firstUser = accounts->UserId();
        // The new session token reaches the backend manager, which fetches the player's profile.
        BrimbleCloudsManager* backend = BrimbleCloudsManager::Instance();
        ASSERT_NE(backend, nullptr) << "the start-up scene places the backend manager";
        const char* fetches[] = {"/api/economy/v1/user/coins", "/api/user/v1/inventory", "/api/user/v1/item-board"};
        auto answered = [&] {
            for (const char* path : fetches) {
                const auto records = service.Server().RequestsFor(path);
                if (records.empty() || records.front().status == 0) return false;
            }
            return true;
        };
        ASSERT_TRUE(vgtest::WaitFor(rt, kStep, [&] {
            return answered() && backend->GetLastUpdatedCoinsBalance() == 150 &&
                   !backend->GetLastUpdatedItemBoard().characters.empty();
        })) << "balance, inventory and item board were not fetched with the new token; requests: " << [&] {
            std::string seen;
            for (const auto& r : service.Server().Requests()) seen += r.path + " " + std::to_string(r.status) + "; ";
            return seen;
        }();
        for (const char* path : fetches) EXPECT_EQ(service.Server().RequestsFor(path).front().status, 200) << path;
        Stop(rt);
    }
    // A new run of the game: a new client, a new service on the same database file.
    VelkoApi::ReleaseInstance();
    {
        vgtest::InProcessService service(_dir);
        ASSERT_TRUE(service.started);
        engine::Runtime rt;
        Start(rt, "");
        ASSERT_TRUE(vgtest::WaitFor(rt, kStep, [] {
            AccountManager* accounts = AccountManager::Instance();
            return accounts && !accounts->UserToken().empty();
        })) << "start-up's own step authenticates";
        EXPECT_EQ(AccountManager::Instance()->UserId(), firstUser);
        EXPECT_TRUE(service.Server().RequestsFor("/v1/identity/anonymous/sign-up").empty());
        EXPECT_EQ(service.Server().RequestsFor("/v1/users/sessions").size(), 1u);
        EXPECT_EQ(service.Accounts(), 1);
        ASSERT_TRUE(StepUntil(rt, 600, StartupDone));
        Stop(rt);
    }
}

}  // namespace
