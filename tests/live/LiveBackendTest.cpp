// The running game talks to the local game backend: the backend manager of the start-up scene
// takes a session token, fetches the player's profile into its cache and buys an offer behind
// the loading window.

#include "app/windows/LoadingWindowController.h"
#include "backend/manager/BrimbleCloudsManager.h"
#include "tests/live/LiveBackendGame.h"

namespace live {
namespace {

using LiveBackend = LiveBackendGame;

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
