// The economy's small views and hooks: the loot box button's badge and looks, the coin piles,
// and what a sign-in into another account resets.

#include "backend/windows/LoginWindowController.h"
#include "economy/lootbox/LootBoxViewController.h"
#include "economy/purchase/CoinsPreviewBig.h"
#include "tests/economy/EconomyFixture.h"

namespace vgtest {
namespace {

class EconomyViews : public EconomyFixture {
public:
    // Builds the button by hand, with one object for each look and a badge that carries its own
    // text. All references are set before the first rt.Step, so the view finds them when it
    // starts.
    vg::LootBoxViewController* MakeButton() {
        auto* root = engine::Entity::Create("LootBoxButton");
        auto* view = root->AddComponent<vg::LootBoxViewController>();
        auto* looks = root->AddComponent<vg::DailyAndLootBoxUIController>();
        available = engine::Entity::Create("Available", root);
        unavailable = engine::Entity::Create("Unavailable", root);
        looks->_availableObjectList.push_back(available);
        looks->_unavailableObjectList.push_back(unavailable);
        view->_controller = looks;
        view->_badge = engine::Entity::Create("Badge", root);
        view->_badgeText = view->_badge->AddComponent<engine::Text>();
        return view;
    }
    engine::Entity* available = nullptr;
    engine::Entity* unavailable = nullptr;
};

TEST_F(EconomyViews, TheBadgeCountsTheClosedBoxesAFrameAfterTheProfile) {
    auto* view = MakeButton();
    // With no profile received yet, the first frame has to hide the badge and show the unavailable
    // look.
    rt.Step(1 / 60.f);
    EXPECT_FALSE(view->_badge->ActiveSelf());
    EXPECT_FALSE(available->ActiveSelf());
    EXPECT_TRUE(unavailable->ActiveSelf());

    vg::BrimbleCloudsLootBoxProfile profile;
    profile.closedLootBoxes = {"b1", "b2", "b3"};
    vg::MessageBroadcaster::Instance().BroadcastMessage(vg::BrimbleCloudsLootBoxProfileUpdatedMessage(profile));
    rt.Step(1 / 60.f);  // delivered: the player data has it, the button waits a frame
    EXPECT_FALSE(view->_badge->ActiveSelf());
    rt.Step(1 / 60.f);
    EXPECT_TRUE(view->_badge->ActiveSelf());
    EXPECT_EQ(view->_badgeText->text, "3");
    EXPECT_TRUE(available->ActiveSelf());
    EXPECT_FALSE(unavailable->ActiveSelf());

    // An empty profile takes the badge away again. The exact frame does not matter here, so Settle
    // is enough.
    vg::MessageBroadcaster::Instance().BroadcastMessage(vg::BrimbleCloudsLootBoxProfileUpdatedMessage({}));
    Settle();
    EXPECT_FALSE(view->_badge->ActiveSelf());
    EXPECT_FALSE(available->ActiveSelf());
}

TEST_F(EconomyViews, OnlyTheChosenCoinPileShows) {
    auto* piles = engine::Entity::Create("Piles")->AddComponent<vg::CoinsPreviewBig>();
    // Piles are chosen by a number counted from 1: 2 shows the pile at index 1, while 0, 4 and -1
    // fit none of the three and hide them all.
    for (int i = 0; i < 3; ++i) piles->_coinsPack.push_back(engine::Entity::Create("Pile", &piles->GetEntity()));
    struct Case {
        int chosen;
        std::vector<bool> shown;
    };
    // The cases share one object, so going from 2 to 1 also proves that the pile shown before is
    // hidden again.
    for (const Case& c : {Case{2, {false, true, false}}, Case{1, {true, false, false}}, Case{0, {false, false, false}},
                          Case{4, {false, false, false}}, Case{-1, {false, false, false}}}) {
        piles->ChangeStatus(c.chosen);
        for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(piles->_coinsPack[i]->ActiveSelf(), c.shown[i]) << c.chosen << " " << i;
    }
}

TEST_F(EconomyViews, ASignInIntoAnotherAccountForgetsThePlayerDataAndFetchesTheNewProfile) {
    FetchProfile();
    // These three calls give the player data something to lose, so the checks after the reset
    // cannot pass on untouched defaults.
    player->ForceUpdateEquippedCharacterAfterSuccessBuy("initial_flyer_01");
    player->PremiumBlocksListController().RegisterBlocksPurchased({"PremiumBlock_1"});
    player->SetPlayerHasPassedWelcomeScreen();
    // A reference to the shared hook, so the assignment below installs the counter in it.
    // InstallSignInReset comes after that and has to keep the earlier function, which `before`
    // proves.
    auto& hook = vg::LoginWindowController::ResetAfterSignIn();
    int before = 0;
    hook = [&] { ++before; };
    vg::EconomyScenes::InstallSignInReset();
    // Emptied so that only the coin messages caused by the reset are counted below.
    bus.names.clear();
    vg::LoginWindowController::ResetAfterSignIn()();
    EXPECT_EQ(before, 1) << "what was installed before still runs";
    EXPECT_FALSE(player->HasPassedWelcomeScreen());
    EXPECT_TRUE(player->PremiumBlocksListController().PremiumBlocksList().empty());
    EXPECT_EQ(player->GetEquippedCharacter(), "initial_male_01") << "the starting character is worn";
    ASSERT_TRUE(Pump([&] { return bus.Count("Coins") >= 2; })) << "the cleared and then the fetched balance";
    // The balance may arrive before the other fetches are done, so all transfers are waited for.
    ASSERT_TRUE(Pump([&] { return engine::HttpClient::Shared().ActiveTransfers() == 0; }));
    Settle();
    EXPECT_EQ(player->GetWallet().GetCoinsBalance(), 150);
    // The hook outlives the test and still leads to a lambda that refers to the local `before`, so
    // it is emptied.
    hook = nullptr;
}

}  // namespace
}  // namespace vgtest
