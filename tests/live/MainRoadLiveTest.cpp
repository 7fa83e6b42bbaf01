// The main road through the game from a fresh data folder, with scripted touches only: the title
// screen, Play (one anonymous sign-up with the local service), the welcome character choice, the
// day's first gift that opens by itself over the world selection, each world's state, a free
// world behind the loading screen's bar, the tool and block panels and the coin display in the
// world, the pause menu back to the world selection, and the back key on to the title.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/navigation/NavigationManager.h"
#include "backend/AccountManager.h"
#include "backend/VelkoApi.h"
#include "app/windows/GenericModalController.h"
#include "app/windows/LoadingWindowController.h"
#include "backend/account/AccountServiceSettings.h"
#include "economy/missions/ui/DailyRewardUiController.h"
#include "economy/player/PlayerDataManager.h"
#include "engine/input/Input.h"
#include "engine/ui/Toggle.h"
#include "gameplay/interface/coins/CoinsValueHolderController.h"
#include "gameplay/interface/ingame/InGameMenuController.h"
#include "gameplay/interface/ingame/UiController.h"
#include "gameplay/interface/loading/LoadingScreenController.h"
#include "gameplay/interface/panels/BlockSelectionUiController.h"
#include "gameplay/interface/start/GameStartSceneController.h"
#include "gameplay/interface/welcome/WelcomePlayerSelectionWindowController.h"
#include "gameplay/interface/worldselection/WorldSelectionCell.h"
#include "gameplay/interface/worldselection/WorldSelectionController.h"
#include "scenes/start/StartScenes.h"
#include "scenes/startup/AdsSetup.h"
#include "world/World.h"
#include "world/controller/VoxelWorldController.h"
#include "tests/live/InGameTouches.h"
#include "tests/support/GameFixture.h"
#include "tests/support/InProcessService.h"

namespace live {
namespace {

using State = vg::WorldSelectionConfig::WorldState;

class MainRoad : public vgtest::GameFixture<> {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        service = std::make_unique<vgtest::InProcessService>(_dir);
        ASSERT_TRUE(service->started);
        Start(rt, "");  // no world asked for: the title screen
    }
    void TearDown() override {
        // No account request outlives the test.
        WaitFor([] {
            auto* accounts = vg::AccountManager::Instance();
            return !accounts || !accounts->IsAuthenticating();
        });
        Stop(rt);
        service.reset();
        GameFixture::TearDown();
    }
    bool WaitFor(const std::function<bool()>& done, int seconds = 30) {
        return vgtest::WaitFor(rt, kStep, done, seconds);
    }
    bool Idle() {
        auto* nav = vg::NavigationManager::Instance();
        return nav && !nav->IsNavigating();
    }
    std::string Scene() { return vg::NavigationManager::Instance()->GetCurrentSceneName(); }
    static bool HasToken() {
        const auto keys = vg::AccountServiceSettings::FromStoredSettings();
        return vg::VelkoApi::Instance(keys.baseUrl, keys.applicationKey, keys.applicationSecret).HasAuthToken();
    }
    void PressBack() {
        engine::Input::InjectKey(engine::KeyCode::Escape, true);
        rt.Step(kStep);
        engine::Input::InjectKey(engine::KeyCode::Escape, false);
        rt.Step(kStep);
    }
    std::vector<vg::WorldSelectionCell*> Cells() {
        return rt.FindObjectsOfType<vg::WorldSelectionCell>();
    }
    vg::WorldSelectionCell* CellOf(const std::string& level) {
        for (auto* cell : Cells()) {
            auto data = std::dynamic_pointer_cast<vg::WorldSelectionCellData>(cell->CellData());
            if (data && data->WorldSelectionConfig()->LevelName == level) return cell;
        }
        return nullptr;
    }
    static bool Shown(const engine::Ref<engine::Entity>& entity) { return entity && entity->ActiveInHierarchy(); }

    std::unique_ptr<vgtest::InProcessService> service;
    engine::Runtime rt;
};

TEST_F(MainRoad, FromTheTitleScreenThroughTheWelcomeAndTheWorldListIntoAFreeWorldPlayedAndBack) {
    // The title screen, with the login button while the device has no account.
    vg::GameStartSceneController* title = nullptr;
    ASSERT_TRUE(WaitFor([&] {
        title = rt.FindObjectOfType<vg::GameStartSceneController>();
        return title && title->Intent && Idle();
    })) << "the title screen never opened";
    Run(rt, 10);
    ASSERT_TRUE(title->_loginButton->GetEntity().ActiveInHierarchy()) << "no login button without an account";
    EXPECT_FALSE(HasToken());
    EXPECT_EQ(service->Accounts(), 0);
    Screenshot(rt, "01-title.png");

    // Settings opens the settings window over the title; the back key closes it.
    auto* nav = vg::NavigationManager::Instance();
    Tap(rt, ScreenCentre(*title->_settingsButton));
    ASSERT_TRUE(WaitFor([&] { return nav->GetCurrentWindowIntentId() == vg::WindowId::Settings && Idle(); }))
        << "the settings window did not open";
    Run(rt, 5);
    PressBack();
    ASSERT_TRUE(WaitFor([&] { return !nav->HasSomeWindowOnStack() && Idle(); })) << "the settings stayed open";

    // Play, twice in a row: one anonymous sign-up, and the world selection.
    const engine::Vector2 play = ScreenCentre(*title->_playGameButton);
    Tap(rt, play);
    Tap(rt, play);
    ASSERT_TRUE(WaitFor([&] { return HasToken() && !vg::AccountManager::Instance()->IsAuthenticating(); }))
        << "Play made no account session";
    EXPECT_EQ(service->Accounts(), 1) << "one press after the other signed up more than once";

    // The first visit shows the welcome character choice.
    vg::WelcomePlayerSelectionWindowController* welcome = nullptr;
    ASSERT_TRUE(WaitFor([&] {
        welcome = rt.FindObjectOfType<vg::WelcomePlayerSelectionWindowController>();
        return welcome && welcome->_charactersToggleGroup->GetEntity().ActiveInHierarchy() && Idle();
    })) << "the welcome choice did not open";
    EXPECT_EQ(Scene(), vg::StartScenes::WorldSelectorScene);
    EXPECT_FALSE(welcome->_confirmationButton->interactable) << "confirm before any choice";
    // The walker, which every new account owns once its inventory has arrived.
    auto* player = vg::PlayerDataManager::Instance();
    ASSERT_NE(player, nullptr);
    ASSERT_TRUE(WaitFor([&] {
        return player->GetInventory().IsItemOwned("initial_male_01",
                                                  vg::InventoryController::InventoryItemType::Character);
    })) << "the new account's inventory never arrived";
    auto* walker = welcome->_charactersPreviewList[0]->GetEntity().GetComponent<engine::Toggle>();
    Tap(rt, ScreenCentre(*walker));
    EXPECT_TRUE(walker->IsOn());
    EXPECT_TRUE(welcome->_confirmationButton->interactable);
    Run(rt, 5);
    Screenshot(rt, "02-welcome.png");
    Tap(rt, ScreenCentre(*welcome->_confirmationButton));
    ASSERT_TRUE(WaitFor([&] {
        return !rt.FindObjectOfType<vg::WelcomePlayerSelectionWindowController>() && Idle();
    })) << "the welcome window stayed open";
    EXPECT_TRUE(player->HasPassedWelcomeScreen());
    EXPECT_EQ(player->GetEquippedCharacter(), "initial_male_01");

    // The day's first gift opens by itself over the world list; the player takes it without an ad.
    vg::GenericModalController* gift = nullptr;
    ASSERT_TRUE(WaitFor([&] {
        gift = rt.FindObjectOfType<vg::GenericModalController>();
        return gift && gift->_secondButton->GetEntity().ActiveInHierarchy() && Idle();
    })) << "the daily gift did not open by itself";
    auto* daily = rt.FindObjectOfType<vg::DailyRewardUiController>();
    ASSERT_NE(daily, nullptr);
    EXPECT_TRUE(daily->IsFirstReward());
    Run(rt, 20);
    Screenshot(rt, "03a-daily-gift.png");
    const int64_t beforeGift = service->CoinsOfTheOnlyAccount();
    Tap(rt, ScreenCentre(*gift->_secondButton));
    ASSERT_TRUE(WaitFor([&] {
        auto* loading = vg::LoadingWindowController::Instance();
        return daily->CountingDown() && !rt.FindObjectOfType<vg::GenericModalController>() &&
               !(loading && loading->Blocking()) && Idle();
    })) << "the free gift was not taken";
    EXPECT_GT(service->CoinsOfTheOnlyAccount(), beforeGift);

    // The world list with each world's state.
    ASSERT_EQ(Cells().size(), 7u);
    const struct {
        const char* level;
        State state;
    } expected[] = {{"Meadow", State::Free},   {"Flatland", State::Unlocked}, {"Highlands", State::Pass},
                    {"Isles", State::Pass},    {"TryWorld", State::Free},     {"Season", State::Season},
                    {"Tavimo", State::CrossApp}};
    for (const auto& row : expected) {
        vg::WorldSelectionCell* cell = CellOf(row.level);
        ASSERT_NE(cell, nullptr) << row.level;
        auto data = std::dynamic_pointer_cast<vg::WorldSelectionCellData>(cell->CellData());
        EXPECT_EQ(data->WorldSelectionConfig()->CurrentWorldState(), row.state) << row.level;
        EXPECT_EQ(Shown(cell->_unlockedPremium), row.state == State::Pass) << row.level;
        EXPECT_EQ(Shown(cell->_crossAppOverlay), row.state == State::CrossApp) << row.level;
        EXPECT_EQ(Shown(cell->_adTag), row.state == State::CrossApp) << row.level;
    }
    // The world list's banner ad stands as the strip at the bottom.
    auto* ads = rt.FindObjectOfType<vg::DesktopAdOverlay>(true);
    ASSERT_NE(ads, nullptr);
    EXPECT_TRUE(WaitFor([&] { return ads->banner->ActiveSelf(); })) << "the world list shows no banner";
    Screenshot(rt, "03-worlds.png");

    // The cross-promotion cell opens the promoted app (not installed here: its store page).
    Tap(rt, ScreenCentre(*CellOf("Tavimo")->_parentAnimator->GetComponent<engine::Image>()));
    const std::string opened = _dir + "/opened_urls.jsonl";
    ASSERT_TRUE(WaitFor([&] {
        std::ifstream file(opened);
        std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        return text.find("details?id=com.orvane.tavimo") != std::string::npos;
    })) << "the promoted app was not opened";
    ASSERT_TRUE(WaitFor([&] { return Idle(); }));
    EXPECT_EQ(Scene(), vg::StartScenes::WorldSelectorScene);

    // The season entry opens the season scene; the back key comes back to the world list.
    Tap(rt, ScreenCentre(*CellOf("Season")->_parentAnimator->GetComponent<engine::Image>()));
    ASSERT_TRUE(WaitFor([&] { return Scene() == "ExampleSeasonScene" && Idle(); })) << "no season scene";
    PressBack();
    ASSERT_TRUE(WaitFor([&] {
        return Scene() == vg::StartScenes::WorldSelectorScene && Idle() && CellOf("Meadow") != nullptr;
    })) << "back from the season scene did not reach the world list";
    Run(rt, 5);

    // A tap on the free meadow: the loading screen's bar moves on while the world is built.
    Tap(rt, ScreenCentre(*CellOf("Meadow")->_parentAnimator->GetComponent<engine::Image>()));
    vg::LoadingScreenController* loading = nullptr;
    float shownProgressX = 0;
    bool screenshotTaken = false;
    ASSERT_TRUE(WaitFor(
        [&] {
            loading = rt.FindObjectOfType<vg::LoadingScreenController>();
            if (!loading) return false;
            const float x = loading->_progressImageTransform->OffsetMax().x;
            // Between the start of the bar and its end: the screen shows progress.
            if (x > loading->InitialOffset().x * (1 - 0.06f) && x < -1 && !screenshotTaken) {
                shownProgressX = x;
                Screenshot(rt, "04-loading.png");
                screenshotTaken = true;
            }
            return screenshotTaken;
        },
        120))
        << "no loading progress was shown";
    EXPECT_LT(loading->InitialOffset().x, shownProgressX);
    ASSERT_NE(WaitForWorld(rt), nullptr) << "the meadow never opened";
    ASSERT_TRUE(WaitFor([&] { return !rt.FindObjectOfType<vg::LoadingScreenController>() && Idle(); }))
        << "the loading screen never faded out";
    Screenshot(rt, "05-world.png");
    EXPECT_FALSE(ads->banner->ActiveSelf()) << "the world list's banner stayed over the world";

    // In the world, with the in-game interface only: the tool panel switches to the drill and
    // back, the block panel changes the block and a tap places one of that kind, and the coin
    // display shows the balance the service holds for the new account.
    auto* skills = rt.FindObjectOfType<vg::CharacterSkills>();
    auto* tools = rt.FindObjectOfType<vg::ToolSelectionUiController>();
    auto* blocks = rt.FindObjectOfType<vg::BlockSelectionUiController>();
    auto* ui = rt.FindObjectOfType<vg::UiController>();
    ASSERT_TRUE(skills && tools && blocks && ui) << "the world has no in-game interface";
    auto* motor = rt.FindObjectOfType<engine::KinematicCharacterMotor>();
    ASSERT_TRUE(StepUntil(rt, 300, [&] { return motor->GroundingStatus().IsStableOnGround; }));
    ChooseTool(rt, *tools, *skills, vg::ToolKind::Drill);
    EXPECT_EQ(blocks->CurrentState(), vg::RetractableListUiState::Hidden) << "the drill places nothing";
    Screenshot(rt, "05a-drill.png");
    ChooseTool(rt, *tools, *skills, vg::ToolKind::Pickaxe);
    ASSERT_TRUE(StepUntil(rt, 60, [&] { return blocks->CurrentState() == vg::RetractableListUiState::Shown; }));
    Run(rt, 60);  // the block list slides back to its start
    vg::BlockUiCell* chosen = nullptr;
    for (auto& c : blocks->_baseBlockSelectionListController->Cells())
        if (c->UiBlockType() != skills->CurrentBlockSelected() && At(*c).x < 900 && At(*c).x > 340) {
            chosen = c.Get();
            break;
        }
    ASSERT_NE(chosen, nullptr) << "no other block in view on the block panel";
    const vg::BlockType kind = chosen->UiBlockType();
    Tap(rt, At(*chosen->_cellHolder));
    ASSERT_TRUE(StepUntil(rt, 30, [&] { return skills->CurrentBlockSelected() == kind; })) << "the block did not change";
    const std::optional<PlaceTarget> target = OpenCellInFront(rt, *skills);
    ASSERT_TRUE(target) << "no open cell in reach";
    Tap(rt, target->screen);
    vg::World& world = *rt.FindObjectOfType<vg::VoxelWorldController>()->GetWorld();
    const vg::Vector3i at = target->cell;
    ASSERT_TRUE(StepUntil(rt, 30, [&] { return vg::Block::IsSolid(world.Get(at.x, at.y, at.z).Type()); }))
        << "the tap placed nothing";
    EXPECT_EQ(world.Get(at.x, at.y, at.z).Type(), kind) << "the placed block is of the chosen kind";
    auto* coins = rt.FindObjectOfType<vg::CoinsValueHolderController>();
    ASSERT_NE(coins, nullptr);
    const int64_t balance = service->CoinsOfTheOnlyAccount();
    ASSERT_TRUE(StepUntil(rt, 60, [&] { return coins->_coinsValue->text == std::to_string(balance); }))
        << "the coin display shows " << coins->_coinsValue->text << ", the service holds " << balance;
    Screenshot(rt, "05b-block-placed.png");

    // The pause menu's leave button leaves the world for the world selection.
    Tap(rt, ScreenCentre(*ui->_pauseMenuButton));
    vg::InGameMenuController* menu = nullptr;
    ASSERT_TRUE(WaitFor([&] {
        menu = rt.FindObjectOfType<vg::InGameMenuController>();
        return menu && Idle();
    })) << "the pause menu never opened";
    Run(rt, 10);
    Screenshot(rt, "05c-pause-menu.png");
    Tap(rt, ScreenCentre(*menu->_exitGameButton));
    ASSERT_TRUE(WaitFor([&] { return Scene() == vg::StartScenes::WorldSelectorScene && Idle(); }))
        << "leaving by the pause menu did not reach the world selection, but " << Scene();
    ASSERT_TRUE(WaitFor([&] { return rt.FindObjectOfType<vg::WorldSelectionController>() != nullptr; }));
    EXPECT_EQ(rt.FindObjectOfType<vg::WelcomePlayerSelectionWindowController>(), nullptr)
        << "the welcome came back after it was passed";
    // Leaving the world shows the interstitial; the player closes it with its button.
    ASSERT_TRUE(WaitFor([&] { return ads->closeButton && ads->closeButton->ActiveInHierarchy(); }))
        << "no interstitial on leaving the world";
    Tap(rt, ScreenCentre(*ads->closeButton->GetComponent<engine::Image>()));
    ASSERT_TRUE(WaitFor([&] { return !ads->fullScreen->ActiveInHierarchy(); })) << "the interstitial stayed";
    Run(rt, 20);
    Screenshot(rt, "06-back-to-worlds.png");
    PressBack();
    ASSERT_TRUE(WaitFor([&] { return Scene() == vg::StartScenes::GameStartScene && Idle(); }))
        << "back from the world selection did not reach the title, but " << Scene();
    title = rt.FindObjectOfType<vg::GameStartSceneController>();
    ASSERT_NE(title, nullptr);
    Run(rt, 10);
    EXPECT_FALSE(title->_loginButton->GetEntity().ActiveInHierarchy()) << "the login button with an account";
    Screenshot(rt, "07-back-to-title.png");
    EXPECT_EQ(service->Accounts(), 1);

    // Every screen the player saw reached the analytics file in order, with its sequence number.
    std::vector<std::string> screens;
    std::ifstream analytics(_dir + "/analytics.jsonl");
    for (std::string line; std::getline(analytics, line);) {
        const auto event = nlohmann::json::parse(line);
        if (event.value("logger", "") != "velko" || event.value("event", "") != "screen") continue;
        const auto& parameters = event.at("parameters");
        EXPECT_EQ(parameters.at("sequence").at("data"), std::to_string(screens.size()));
        screens.push_back(parameters.at("screenName").at("data"));
    }
    const std::vector<std::string> seen{"GameStartScene",           "Settings",
                                        "GameStartScene",           vg::StartScenes::WorldSelectorScene,
                                        "WelcomeAvatarSelection",   vg::StartScenes::WorldSelectorScene,
                                        "FriendlyPopup",            vg::StartScenes::WorldSelectorScene,
                                        "ExampleSeasonScene",       vg::StartScenes::WorldSelectorScene,
                                        "BrimvalePlayer",           "InGameMenu",
                                        "BrimvalePlayer",           vg::StartScenes::WorldSelectorScene,
                                        "GameStartScene"};
    EXPECT_EQ(screens, seen);
}

}  // namespace
}  // namespace live
