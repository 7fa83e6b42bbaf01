// The running game's daily missions against the local game backend, with the game's and the
// service's clocks on one test time: placed blocks advance the meadow's quest on the in-world
// panel, which stays away once that quest is redeemed; a tap on the villager completes the day's
// meeting quest, which no panel shows; on the world list the day's first daily
// reward opens by itself and doubles its coins after an ad, and the quest board shows its cards
// and collects a finished quest's coins into the wallet at once, then the backend's balance, or
// doubled after a scripted rewarded ad (and nothing when no ad is available); a card's Go! opens
// its world, where dirt dug out with a long press advances the quest, and leaving that world shows
// an interstitial.

#include <chrono>
#include <thread>

#include "backend/manager/BrimbleCloudsManager.h"
#include "app/navigation/intents/BrimvalePlayerSceneIntent.h"
#include "economy/missions/MissionControl.h"
#include "economy/missions/MissionDates.h"
#include "economy/missions/ui/DailyQuestBoardUiController.h"
#include "economy/missions/ui/DailyQuestButtonController.h"
#include "economy/missions/ui/DailyQuestInGameControllers.h"
#include "economy/missions/ui/DailyRewardUiController.h"
#include "economy/missions/ui/MissionPopups.h"
#include "economy/player/PlayerDataManager.h"
#include "gameplay/interface/ingame/UiController.h"
#include "gameplay/npc/NPCControler.h"
#include "engine/render/Camera.h"
#include "gameplay/interface/panels/BlockSelectionUiController.h"
#include "engine/physics/motor/KinematicCharacterMotor.h"
#include "engine/core/Time.h"
#include "engine/platform/desktop/DesktopAdNetwork.h"
#include "app/navigation/NavigationManager.h"
#include "app/navigation/intents/WorldSelectorIntent.h"
#include "app/windows/GenericModalController.h"
#include "server/ServiceClock.h"
#include "server/backend/MissionsStore.h"
#include "tests/live/InGameTouches.h"
#include "tests/live/LiveBackendGame.h"
#include "vocabulary/bus/MessageBroadcaster.h"
#include "world/BlockTypes.h"
#include "vocabulary/messages/AccountMessages.h"
#include "vocabulary/messages/WalletValueChanged.h"

namespace live {
namespace {

// 2026-12-31T10:00:00Z: the day's quests place 8 stone in the meadow.
constexpr std::time_t kMorning = 1798675200 + 10 * 3600;

struct WalletRecord : vg::IMessageSubscriber<vg::WalletValueChanged> {
    std::vector<std::pair<int32_t, bool>> changes;
    void OnMessageReceived(const vg::WalletValueChanged& m) override { changes.emplace_back(m.Coins, m.ShowCoinsAnimation); }
};

// A screen point whose ray picks an open cell next to the ground, away from the player's feet.
std::optional<engine::Vector2> OpenCellInView(vg::CharacterSkills& skills, const engine::Vector3& feet) {
    for (float y = 340; y >= 150; y -= 10)  // below the block panel
        for (float x : {640.f, 600.f, 680.f, 560.f, 720.f}) {
            engine::RaycastHit hit;
            vg::Block block = skills.GetBlock(hit, {x, y}, true, true);
            const engine::Vector3 c = block.Center();
            if (block.GetChunk() && !vg::Block::IsSolid(block.Type()) && std::hypot(c.x - feet.x, c.z - feet.z) >= 1.6f)
                return engine::Vector2(x, y);
        }
    return std::nullopt;
}

class LiveMissions : public LiveBackendGame {
protected:
    void SetUp() override {
        engine::Clock::SetUtcSource([this] { return std::chrono::system_clock::from_time_t(now); });
        vg::ServiceClock::Source() = [this] { return now; };
        LiveBackendGame::SetUp();
        vg::MessageBroadcaster::Instance().Subscribe<vg::WalletValueChanged>(&wallet);
    }
    void TearDown() override {
        vg::MessageBroadcaster::Instance().Unsubscribe<vg::WalletValueChanged>(&wallet);
        LiveBackendGame::TearDown();
        engine::DesktopAdNetwork::Instance().Reset();
        vg::ServiceClock::Source() = nullptr;
        engine::Clock::Reset();
    }
    // The player's session: the backend manager and mission control take it.
    void SignIn() {
        ASSERT_TRUE(StepUntil(600, [] {
            auto* control = vg::MissionControl::Instance();
            return control && control->DailyQuestController();
        })) << "no mission control";
        vg::MessageBroadcaster::Instance().BroadcastMessage(vg::SessionTokenCreatedMessage(token));
        ASSERT_TRUE(StepUntil(3000, [] {
            auto* control = vg::MissionControl::Instance();
            return control && control->DailyQuestController() && control->DailyQuestController()->QuestConfig() &&
                   !control->DailyQuestController()->GetCurrentQuestsAvailable().empty() &&
                   control->DailyRewardMissionController()->IsPrepared();
        })) << "the day's missions never arrived";
    }
    vg::QuestRecord Quest(const std::string& prefix) {
        for (const auto& r : vg::MissionControl::Instance()->DailyQuestController()->GetCurrentQuestsAvailable())
            if (r->_questInfo._id.rfind(prefix, 0) == 0) return r;
        return nullptr;
    }
    vg::GenericModalController* Popup() { return rt.FindObjectOfType<vg::GenericModalController>(); }

    std::time_t now = kMorning;
    WalletRecord wallet;
};

// The same, kept on the menu (the start scene).
class LiveMissionsMenu : public LiveMissions {
protected:
    std::string WorldId() const override { return ""; }

    // What Play does on the title once the session exists, for a player who has chosen a first
    // character: the world list, with its quest and daily reward buttons.
    void OpenWorldList(vg::DailyQuestButtonController*& button, vg::DailyRewardUiController*& daily) {
        auto* nav = vg::NavigationManager::Instance();
        ASSERT_TRUE(StepUntil(600, [&] { return nav->GetCurrentSceneName() == "GameStartScene" && !nav->IsNavigating(); }));
        ASSERT_NE(vg::PlayerDataManager::Instance(), nullptr);
        vg::PlayerDataManager::Instance()->SetPlayerHasPassedWelcomeScreen();
        nav->NavigateToNextView(std::make_shared<vg::WorldSelectorIntent>(), true, false);
        StepUntil(600, [&] {
            button = rt.FindObjectOfType<vg::DailyQuestButtonController>();
            daily = rt.FindObjectOfType<vg::DailyRewardUiController>();
            return button && daily;
        });
        ASSERT_TRUE(button && daily) << "the world list has no quest or daily reward button";
        EXPECT_EQ(nav->GetCurrentSceneName(), "VoxelPlayerWorldSelector");
    }
    // Taps the quest button and waits for the board with its cards; taps again, as a player
    // would, while the list still ignores touches (its coins counting up after a reward).
    vg::DailyQuestBoardUiController* OpenBoard(vg::DailyQuestButtonController& button) {
        vg::DailyQuestBoardUiController* board = nullptr;
        for (int tap = 0; tap < 5; ++tap) {
            GameFixture::Tap(rt, GameFixture::ScreenCentre(*button._button));
            if (StepUntil(120, [&] {
                    board = rt.FindObjectOfType<vg::DailyQuestBoardUiController>();
                    return board && !board->Cards().empty() && !vg::NavigationManager::Instance()->IsNavigating();
                }))
                return board;
            if (rt.FindObjectOfType<vg::DailyQuestBoardUiController>()) break;
        }
        return nullptr;
    }
};

TEST_F(LiveMissions, PlacingStoneInTheMeadowAdvancesTheQuestOnTheInWorldPanel) {
    vg::VoxelWorldController* controller = WaitForWorld(rt);
    ASSERT_NE(controller, nullptr);
    SignIn();
    auto quest = Quest("quest_build_stone");
    ASSERT_NE(quest, nullptr);
    ASSERT_EQ(quest->_questInfo._actionQuantity, 8);

    auto* flip = rt.FindObjectOfType<vg::DailyQuestInGameOpenCloseController>(true);
    auto* opened = rt.FindObjectOfType<vg::DailyQuestOpenedBoardUiInGameController>(true);
    ASSERT_TRUE(flip && opened) << "the player scene has no quest panel";
    ASSERT_TRUE(StepUntil(600, [&] { return opened->QuestData == quest && flip->GetEntity().ActiveInHierarchy(); }))
        << "the panel does not show the meadow's quest of today";
    EXPECT_EQ(opened->_progressText->text, "0/8");
    for (int i = 1; i < 4; ++i) EXPECT_NE(opened->_objective.icons[i]->sprite, nullptr) << "objective picture " << i;

    auto* skills = rt.FindObjectOfType<vg::CharacterSkills>();
    auto* motor = rt.FindObjectOfType<engine::KinematicCharacterMotor>();
    ASSERT_TRUE(skills && motor);
    ASSERT_TRUE(StepUntil(300, [&] { return motor->GroundingStatus().IsStableOnGround; }));
    GameFixture::Run(rt, 30);
    auto place = [&] {
        const engine::Vector3 feet = motor->TransientPosition();
        std::optional<engine::Vector2> at = OpenCellInView(*skills, feet);
        ASSERT_TRUE(at) << "no open cell in reach";
        const int before = quest->_actionProgress;
        GameFixture::Tap(rt, *at);
        ASSERT_TRUE(StepUntil(60, [&] { return quest->_actionProgress == before + 1; })) << "a placed stone was not counted";
        GameFixture::Run(rt, 10);
    };
    for (int i = 0; i < 3; ++i) place();
    Screenshot(rt, "quest-panel-before-close.png");
    // The player closes the panel and opens it again with its buttons.
    if (flip->IsOpened()) GameFixture::Tap(rt, GameFixture::ScreenCentre(*flip->_closeButton));
    ASSERT_FALSE(flip->IsOpened());
    GameFixture::Tap(rt, GameFixture::ScreenCentre(*flip->_openButton));
    ASSERT_TRUE(flip->IsOpened());
    EXPECT_EQ(opened->_progressText->text, "3/8");
    GameFixture::Run(rt, 2);
    Screenshot(rt, "quest-panel.png");

    GameFixture::Tap(rt, GameFixture::ScreenCentre(*flip->_closeButton));
    for (int i = 0; i < 5; ++i) place();
    EXPECT_TRUE(quest->_isCompleted);
    EXPECT_TRUE(flip->IsOpened()) << "completing the quest opens the panel";
    EXPECT_EQ(opened->_progressText->text, vg::MissionPopups::Text("QuestPopupBarStatusKey "));
    EXPECT_TRUE(opened->_completedInformation->ActiveSelf());
    EXPECT_TRUE(StepUntil(GameFixture::Frames(4), [&] { return !flip->IsOpened(); })) << "and closes it again";
}

// Two days on, the meadow's quests include meeting its villager.
class LiveMissionsVillagerDay : public LiveMissions {
protected:
    LiveMissionsVillagerDay() { now = kMorning + 2 * 86400; }
};

TEST_F(LiveMissionsVillagerDay, ATapOnTheVillagerCompletesTheMeetingQuestWhichNoPanelShows) {
    vg::VoxelWorldController* controller = WaitForWorld(rt);
    ASSERT_NE(controller, nullptr);
    SignIn();
    auto quest = Quest("quest_meet_villager");
    ASSERT_NE(quest, nullptr) << "no meeting quest on this day";
    EXPECT_FALSE(quest->_isCompleted);
    auto* motor = rt.FindObjectOfType<engine::KinematicCharacterMotor>();
    auto* villager = rt.FindObjectOfType<vg::NPCControler>();
    ASSERT_TRUE(motor && villager) << "the meadow has no villager";
    ASSERT_TRUE(StepUntil(300, [&] { return motor->GroundingStatus().IsStableOnGround; }));

    // The villager steps up in front of the player, a little to the right, and the player taps it.
    GameFixture::Run(rt, 30);
    const auto& view = engine::Camera::Main()->GetTransform();
    engine::Vector3 forward = view.Forward(), right = view.Right();
    forward.y = right.y = 0;
    villager->GetTransform().SetPosition(motor->TransientPosition() + glm::normalize(forward) * 3.f +
                                         glm::normalize(right) * 1.5f + engine::Vector3(0, 0.05f, 0));
    villager->EnableBehaviour(villager->_idleBehaviour.Get());
    GameFixture::Run(rt, 1);
    const engine::Vector3 at = engine::Camera::Main()->WorldToScreenPoint(villager->GetTransform().Position() + engine::Vector3(0, 0.9f, 0));
    GameFixture::Tap(rt, {at.x, at.y});
    ASSERT_TRUE(StepUntil(60, [&] { return quest->_isCompleted; })) << "the tap on the villager was not counted";
    EXPECT_EQ(quest->_actionProgress, 1);
    // The in-world panel never shows a meeting quest.
    auto* opened = rt.FindObjectOfType<vg::DailyQuestOpenedBoardUiInGameController>(true);
    ASSERT_NE(opened, nullptr);
    EXPECT_NE(opened->QuestData, quest);
}

TEST_F(LiveMissions, AQuestRedeemedTodayKeepsTheQuestPanelAwayWhenItsWorldOpensAgain) {
    vg::VoxelWorldController* controller = WaitForWorld(rt);
    ASSERT_NE(controller, nullptr);
    auto* ui = rt.FindObjectOfType<vg::UiController>();
    auto* flip = rt.FindObjectOfType<vg::DailyQuestInGameOpenCloseController>(true);
    ASSERT_TRUE(ui && flip);
    ASSERT_EQ(ui->_inGameDailyQuestController.Get(), &flip->GetEntity()) << "the interface's quest widget is the quest panel";
    EXPECT_FALSE(flip->GetEntity().ActiveInHierarchy()) << "no quests yet: no panel";
    SignIn();
    auto quest = Quest("quest_build_stone");
    ASSERT_NE(quest, nullptr);
    ASSERT_TRUE(StepUntil(600, [&] { return flip->GetEntity().ActiveInHierarchy(); }))
        << "the meadow's quest of today, arrived after the world opened, shows the panel";

    // Finished and collected, as the quest board collects it.
    quest->_actionProgress = quest->_questInfo._actionQuantity;
    quest->_isCompleted = true;
    bool redeemed = false;
    vg::MissionControl::Quests()->RedeemQuest([&] { redeemed = true; }, {}, "DAILY_QUEST", "FREE",
                                              vg::MissionDates::FormatDate(quest->_questInfo.Date()), quest->_questInfo._id);
    ASSERT_TRUE(StepUntil(3000, [&] { return redeemed; })) << "the quest was not redeemed";
    ASSERT_TRUE(quest->_isAlreadyRedeemed);

    // The meadow opens again: its quest of today is done with, so the panel stays away.
    auto* nav = vg::NavigationManager::Instance();
    auto current = nav->GetSceneIntentFromStack<vg::BrimvalePlayerSceneIntent>();
    ASSERT_TRUE(current);
    engine::Ref<vg::VoxelWorldController> first = controller;
    nav->NavigateToNextView(std::make_shared<vg::BrimvalePlayerSceneIntent>(current->WorldSelectionConfig, nullptr, false, false),
                            true, false);
    ASSERT_TRUE(StepUntil(3000, [&] {
        auto* again = rt.FindObjectOfType<vg::VoxelWorldController>();
        return !first && again && again->FinishedWorldLoad() && !nav->IsNavigating();
    })) << "the meadow did not open again";
    auto* opened = rt.FindObjectOfType<vg::DailyQuestOpenedBoardUiInGameController>(true);
    flip = rt.FindObjectOfType<vg::DailyQuestInGameOpenCloseController>(true);
    ASSERT_TRUE(opened && flip);
    GameFixture::Run(rt, 30);
    EXPECT_EQ(opened->QuestData, quest) << "the panel holds today's quest of the meadow";
    EXPECT_FALSE(flip->GetEntity().ActiveInHierarchy()) << "a redeemed quest shows no panel";
    Screenshot(rt, "quest-redeemed-no-panel.png");
}

TEST_F(LiveMissionsMenu, TheDailyRewardOpensByItselfOnTheWorldListAndTheQuestBoardCollectsIntoTheWallet) {
    SignIn();
    vg::DailyQuestButtonController* button = nullptr;
    vg::DailyRewardUiController* daily = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenWorldList(button, daily));
    auto* nav = vg::NavigationManager::Instance();
    ASSERT_TRUE(StepUntil(300, [&] { return button->BadgeShown() && daily->IsFirstReward(); }));

    // The day's first reward opens by itself once the list is settled, and doubles after a
    // rewarded ad the scripted network pays.
    auto& network = engine::DesktopAdNetwork::Instance();
    ASSERT_TRUE(StepUntil(GameFixture::Frames(4), [&] {
        return Popup() && Popup()->GetEntity().ActiveInHierarchy() && !nav->IsNavigating();
    })) << "the first daily reward did not open by itself";
    GameFixture::Run(rt, 20);
    Screenshot(rt, "daily-reward-popup.png");
    // A reward is added to what the game holds: under load the first balance can still be on its way.
    ASSERT_TRUE(StepUntil(3000, [&] {
        return vg::PlayerDataManager::Instance()->GetWallet().GetCoinsBalance() == ServerCoins();
    })) << "the game never held the service's balance";
    const int64_t beforeDaily = ServerCoins();
    wallet.changes.clear();
    GameFixture::Tap(rt, GameFixture::ScreenCentre(*Popup()->_firstButton.Get()));
    ASSERT_TRUE(StepUntil(600, [&] { return network.FullScreen().has_value(); })) << "no rewarded ad was shown";
    network.PressClose();
    ASSERT_TRUE(StepUntil(3000, [&] { return ServerCoins() == beforeDaily + 60; }));
    ASSERT_TRUE(StepUntil(300, [&] { return Popup() && !vg::NavigationManager::Instance()->IsNavigating() &&
                                           Popup()->_firstButton.Get()->GetEntity().ActiveInHierarchy(); }));
    GameFixture::Tap(rt, GameFixture::ScreenCentre(*Popup()->_firstButton.Get()));  // "Collect"
    ASSERT_TRUE(StepUntil(3000, [&] { return wallet.changes.size() >= 2; }));
    EXPECT_EQ(wallet.changes[0], std::make_pair(static_cast<int32_t>(beforeDaily + 60), true));
    EXPECT_EQ(wallet.changes.back().first, beforeDaily + 60);
    // The next reward is a regular one, four hours on: the button counts down.
    ASSERT_TRUE(StepUntil(600, [&] { return daily->CountingDown(); }));
    EXPECT_FALSE(daily->IsFirstReward());

    // A finished quest (as if played in the meadow): its card collects.
    auto quest = Quest("quest_build_stone");
    ASSERT_NE(quest, nullptr);
    quest->_actionProgress = 8;
    quest->_isCompleted = true;
    GameFixture::Run(rt, 60);
    vg::DailyQuestBoardUiController* board = OpenBoard(*button);
    ASSERT_NE(board, nullptr) << "the quest button's tap opened no board with cards";
    EXPECT_EQ(board->Cards().size(), 3u) << "one card per quest of a known world";
    EXPECT_TRUE(board->Cards()[0]->ShowsFinished());
    // Each card draws its action, block and world, and the character of a quest that names one.
    for (const auto* card : board->Cards()) {
        const auto& icons = card->_objective.icons;
        SCOPED_TRACE(card->Record()->_questInfo._id);
        for (int i = 1; i < 4; ++i) EXPECT_NE(icons[i]->sprite, nullptr) << "objective picture " << i;
        const bool named = !card->Record()->_questInfo._characterId.empty();
        EXPECT_EQ(icons[0]->GetEntity().ActiveSelf(), named);
        if (named) {
            EXPECT_NE(icons[0]->sprite, nullptr) << "the character's picture";
        }
    }
    EXPECT_NE(board->Cards()[0]->_objective.icons[2]->sprite->texture, board->Cards()[1]->_objective.icons[2]->sprite->texture)
        << "stone and dirt share a picture";
    GameFixture::Run(rt, 20);
    Screenshot(rt, "quest-board.png");

    wallet.changes.clear();
    const int64_t before = ServerCoins();
    GameFixture::Tap(rt, GameFixture::ScreenCentre(*board->Cards()[0]->_actionButton));
    ASSERT_TRUE(StepUntil(300, [&] { return Popup() && Popup()->_secondButton.Get() && Popup()->_secondButton.Get()->GetEntity().ActiveInHierarchy() &&
                                           !vg::NavigationManager::Instance()->IsNavigating(); }));
    GameFixture::Tap(rt, GameFixture::ScreenCentre(*Popup()->_secondButton.Get()));  // "No, thanks": the free prize
    ASSERT_TRUE(StepUntil(3000, [&] { return wallet.changes.size() >= 2; }));
    EXPECT_EQ(ServerCoins(), before + 20);
    EXPECT_EQ(wallet.changes[0], std::make_pair(static_cast<int32_t>(before + 20), true)) << "at once, animated";
    EXPECT_EQ(wallet.changes.back(), std::make_pair(static_cast<int32_t>(before + 20), false)) << "then the backend's balance";
    EXPECT_TRUE(quest->_isAlreadyRedeemed);
    ASSERT_TRUE(StepUntil(300, [&] { return !rt.FindObjectOfType<vg::DailyQuestBoardUiController>(); })) << "the board closes";

    // Another finished quest, doubled: the scripted network first has no ad, then pays one.
    auto second = Quest("quest_destroy_dirt");
    ASSERT_NE(second, nullptr);
    second->_actionProgress = 12;
    second->_isCompleted = true;
    auto openAndDouble = [&] {
        ASSERT_TRUE(StepUntil(300, [&] { return !vg::NavigationManager::Instance()->IsNavigating(); }));
        GameFixture::Tap(rt, GameFixture::ScreenCentre(*button->_button));
        ASSERT_TRUE(StepUntil(300, [&] {
            board = rt.FindObjectOfType<vg::DailyQuestBoardUiController>();
            return board && !board->Cards().empty() && !vg::NavigationManager::Instance()->IsNavigating();
        }));
        ASSERT_TRUE(board->Cards()[0]->ShowsFinished());
        GameFixture::Tap(rt, GameFixture::ScreenCentre(*board->Cards()[0]->_actionButton));
        ASSERT_TRUE(StepUntil(300, [&] { return Popup() && !vg::NavigationManager::Instance()->IsNavigating() &&
                                               Popup()->_firstButton.Get()->GetEntity().ActiveInHierarchy(); }));
        GameFixture::Tap(rt, GameFixture::ScreenCentre(*Popup()->_firstButton.Get()));  // "Double it"
    };
    engine::DesktopAdNetwork::Scenario noFill;
    noFill.defaultLoad = engine::DesktopAdNetwork::LoadOutcome::NoFill;
    noFill.defaultShow = engine::DesktopAdNetwork::ShowOutcome::Fails;
    network.SetScenario(noFill);
    const int64_t beforeAd = ServerCoins();
    openAndDouble();
    GameFixture::Run(rt, 120);
    EXPECT_FALSE(network.FullScreen().has_value());
    EXPECT_EQ(ServerCoins(), beforeAd) << "no ad, no reward";
    EXPECT_FALSE(second->_isAlreadyRedeemed);
    // The board is still open: closed by its button, then tried again with an ad to show.
    if (auto* open = rt.FindObjectOfType<vg::DailyQuestBoardUiController>()) {
        ASSERT_TRUE(StepUntil(300, [&] { return !vg::NavigationManager::Instance()->IsNavigating(); }));
        GameFixture::Tap(rt, GameFixture::ScreenCentre(*open->_closeButton));
        ASSERT_TRUE(StepUntil(300, [&] { return !rt.FindObjectOfType<vg::DailyQuestBoardUiController>(); }));
    }
    network.SetScenario({});
    wallet.changes.clear();
    openAndDouble();
    ASSERT_TRUE(StepUntil(600, [&] { return network.FullScreen().has_value(); })) << "no rewarded ad was shown";
    network.PressClose();
    ASSERT_TRUE(StepUntil(3000, [&] { return ServerCoins() == beforeAd + 60; })) << "the quest's ad reward";
    ASSERT_TRUE(StepUntil(300, [&] { return Popup() && !vg::NavigationManager::Instance()->IsNavigating() &&
                                           Popup()->_firstButton.Get()->GetEntity().ActiveInHierarchy(); }));
    GameFixture::Tap(rt, GameFixture::ScreenCentre(*Popup()->_firstButton.Get()));  // "Collect"
    ASSERT_TRUE(StepUntil(3000, [&] { return wallet.changes.size() >= 2; }));
    EXPECT_EQ(wallet.changes[0], std::make_pair(static_cast<int32_t>(beforeAd + 60), true));
    EXPECT_TRUE(second->_isAlreadyRedeemed);
    ASSERT_TRUE(StepUntil(300, [&] { return !rt.FindObjectOfType<vg::DailyQuestBoardUiController>(); }));

}

TEST_F(LiveMissionsMenu, GoOnAQuestCardOpensItsWorldWhereDugOutDirtCountsAndLeavingItShowsAnInterstitial) {
    SignIn();
    vg::DailyQuestButtonController* button = nullptr;
    vg::DailyRewardUiController* daily = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenWorldList(button, daily));
    // The day's first daily reward opens by itself; the player takes it as it is.
    ASSERT_TRUE(StepUntil(GameFixture::Frames(4), [&] {
        return Popup() && Popup()->_secondButton.Get() && Popup()->_secondButton.Get()->GetEntity().ActiveInHierarchy() &&
               !vg::NavigationManager::Instance()->IsNavigating();
    }));
    GameFixture::Tap(rt, GameFixture::ScreenCentre(*Popup()->_secondButton.Get()));
    // Redeemed: the button counts down to the next reward and nothing covers the list.
    ASSERT_TRUE(StepUntil(3000, [&] {
        return daily->CountingDown() && !Popup() && !vg::NavigationManager::Instance()->IsNavigating() &&
               !vg::NavigationManager::Instance()->HasSomeWindowOnStack();
    })) << "the free daily reward was not redeemed";

    auto quest = Quest("quest_destroy_dirt");
    ASSERT_NE(quest, nullptr);
    vg::DailyQuestBoardUiController* board = OpenBoard(*button);
    ASSERT_NE(board, nullptr) << "the quest button's tap opened no board with cards";
    vg::DailyQuestCardController* card = nullptr;
    for (auto* c : board->Cards())
        if (c->Record() == quest) card = c;
    ASSERT_NE(card, nullptr) << "the meadow's dirt quest has no card";
    ASSERT_FALSE(card->ShowsFinished());
    GameFixture::Tap(rt, GameFixture::ScreenCentre(*card->_actionButton));  // "Go!"

    // The quest's world opens as a world the player chose: leaving it shows an interstitial.
    vg::VoxelWorldController* controller = WaitForWorld(rt);
    ASSERT_NE(controller, nullptr) << "Go! opened no world";
    auto* nav = vg::NavigationManager::Instance();
    auto intent = nav->GetSceneIntentFromStack<vg::BrimvalePlayerSceneIntent>();
    ASSERT_NE(intent, nullptr);
    EXPECT_EQ(intent->WorldSelectionConfig->WorldData.WorldId, "meadow");
    EXPECT_TRUE(intent->ShowInterstitialOnDestroy);

    // A finger held on the ground digs: the grass goes first, then the dirt under it counts.
    auto* skills = rt.FindObjectOfType<vg::CharacterSkills>();
    auto* motor = rt.FindObjectOfType<engine::KinematicCharacterMotor>();
    ASSERT_TRUE(skills && motor);
    ASSERT_TRUE(StepUntil(300, [&] { return motor->GroundingStatus().IsStableOnGround; }));
    GameFixture::Run(rt, 30);
    // The player picks dirt on the block panel, places one in front of the character and digs it
    // out again with a long press.
    auto* blocks = rt.FindObjectOfType<vg::BlockSelectionUiController>();
    ASSERT_NE(blocks, nullptr);
    ASSERT_TRUE(StepUntil(60, [&] { return blocks->CurrentState() == vg::RetractableListUiState::Shown; }));
    GameFixture::Run(rt, 60);  // the block list slides to its start
    vg::BlockUiCell* dirt = nullptr;
    for (auto& c : blocks->_baseBlockSelectionListController->Cells()) {
        const vg::BlockBase* base = vg::BlockTypes::Find(c->UiBlockType());
        if (base && vg::LowerCase(base->Name()) == "dirt" && At(*c).x < 900 && At(*c).x > 340) dirt = c.Get();
    }
    ASSERT_NE(dirt, nullptr) << "no dirt in view on the block panel";
    GameFixture::Tap(rt, At(*dirt->_cellHolder));
    ASSERT_TRUE(StepUntil(30, [&] { return skills->CurrentBlockSelected() == dirt->UiBlockType(); }));
    const std::optional<PlaceTarget> target = OpenCellInFront(rt, *skills);
    ASSERT_TRUE(target) << "no open cell in reach";
    GameFixture::Tap(rt, target->screen);
    vg::World& world = *controller->GetWorld();
    const vg::Vector3i cell = target->cell;
    ASSERT_TRUE(StepUntil(30, [&] { return world.Get(cell.x, cell.y, cell.z).Type() == dirt->UiBlockType(); }))
        << "the tap placed no dirt";
    GameFixture::Run(rt, 10);
    quest = Quest("quest_destroy_dirt");
    ASSERT_NE(quest, nullptr);
    GameFixture::Hold(rt, target->screen, GameFixture::Frames(1.5f));
    EXPECT_FALSE(vg::Block::IsSolid(world.Get(cell.x, cell.y, cell.z).Type())) << "the long press left the dirt";
    EXPECT_GE(quest->_actionProgress, 1) << "removed dirt was not counted";
    EXPECT_FALSE(quest->_isCompleted);
    Screenshot(rt, "quest-dirt-dug.png");

    nav->BackFromScene(nullptr);
    ASSERT_TRUE(StepUntil(600, [&] { return engine::DesktopAdNetwork::Instance().FullScreen().has_value(); }))
        << "no interstitial on leaving the quest's world";
}

}  // namespace
}  // namespace live
