// The top of the in-game interface and its windows: the corner buttons each kind of world gets,
// the star kept out of the panels, the quest widget's place, the store's try mode, the pause menu
// and its buttons.

#include <chrono>
#include <functional>
#include <utility>

#include "InGameFixture.h"
#include "app/navigation/intents/InGameMenuIntent.h"
#include "app/navigation/intents/StoreWindowIntent.h"
#include "economy/missions/MissionControl.h"
#include "app/navigation/testviews/TestSceneIntent.h"
#include "gameplay/interface/ingame/InGameMenuController.h"
#include "gameplay/interface/ingame/MultiFunctionButtonsController.h"
#include "gameplay/interface/ingame/SettingsController.h"
#include "gameplay/interface/ingame/UiController.h"
#include "world/controller/WorldSelection.h"
#include "world/data/WorldData.h"

namespace ingametest {
namespace {

// Carries nothing but the Store id, which is enough for navigation to treat it as the store's
// window. The store test registers a template that adds it.
class StoreStandIn : public vg::WindowController {
public:
    vg::WindowId Id() const override { return vg::WindowId::Store; }
};

class InGameInterface : public InGameFixture {
protected:
    // Each navigation is settled before the next one starts. If the final assertion fails,
    // GoogleTest skips the test body, so every test here can take a stack of two scenes as given:
    // 2 later means that the world stayed, 1 that it was left.
    void SetUp() override {
        InGameFixture::SetUp();
        // Two scenes, so a step back from the second one lands on the first.
        nav->NavigateToNextView(std::make_shared<vg::TestSceneIntent>(0), true, false);
        Settle();
        nav->NavigateToNextView(std::make_shared<vg::TestSceneIntent>(1), true, false);
        Settle();
        ASSERT_EQ(nav->SceneStack().size(), 2u);
    }

    // Wires only the two buttons and the two panels that the tests look at. Setup isn't called and
    // the hooks for quests, clock and event confirmation stay unset, because a test has to fill
    // them in before Setup runs.
    vg::UiController* Make() {
        engine::Entity* root = engine::Entity::Create("Ui");
        auto* ui = root->AddComponent<vg::UiController>();
        ui->_pauseMenuButton = engine::Entity::Create("Pause", root)->AddComponent<engine::Button>();
        ui->_trialProductBackButton = engine::Entity::Create("Back", root)->AddComponent<engine::Button>();
        ui->_gameplayMapUI = engine::Entity::Create("EventPanel", root);
        ui->_inGameDailyQuestController = engine::Entity::Create("Quest", root);
        return ui;
    }
    // The ordinary block comes first and the star second. The star test relies on this order when
    // it takes list[0] as an entry that isn't the star.
    static vg::BlockBaseList WithStar() {
        vg::BlockBaseList list;
        for (vg::BlockType t : {vg::BlockType::Block_000, vg::BlockType::Star}) {
            vg::BlockBaseListItem item;
            item.type = t;
            item.icon = "icon.png";
            list.list.push_back(item);
        }
        return list;
    }
    // The world data is fresh and gets no id here. Tests that match quests to a world replace Data
    // with an object whose _worldId is set.
    static vg::WorldSelection Selection(bool eventMap) {
        vg::WorldSelection s;
        s.IsGamePlayMap = eventMap;
        auto data = std::make_shared<vg::WorldData>();
        s.Data = data;
        return s;
    }
};

TEST_F(InGameInterface, EachKindOfWorldGetsItsCornerButtonAndEventPanel) {
    // The pause button shows only when neither flag is set, and the back button whenever at least
    // one is, so a world has exactly one of the two. The event panel follows eventMap alone: a
    // try-out on an event map still shows it.
    const struct {
        const char* name;
        bool eventMap, testing;
        bool pause, back, eventPanel;
    } cases[] = {
        {"ordinary world", false, false, true, false, false},
        {"try-out", false, true, false, true, false},
        {"event map", true, false, false, true, true},
        {"try-out on an event map", true, true, false, true, true},
    };
    for (const auto& c : cases) {
        vg::UiController* ui = Make();
        // Whether a try-out runs is passed as a function, not a value. It refers to the current
        // row, and the interface is destroyed at the end of the same pass.
        ui->Setup(WithStar(), Selection(c.eventMap), [&] { return c.testing; });
        EXPECT_EQ(ui->_pauseMenuButton->GetEntity().ActiveSelf(), c.pause) << c.name;
        EXPECT_EQ(ui->_trialProductBackButton->GetEntity().ActiveSelf(), c.back) << c.name;
        EXPECT_EQ(ui->_gameplayMapUI->ActiveSelf(), c.eventPanel) << c.name;
        rt.Destroy(&ui->GetEntity());
    }
}

TEST_F(InGameInterface, TheStarLeavesThePanelsAndAListWithoutItIsUnchanged) {
    vg::UiController* ui = Make();
    const vg::BlockBaseList theme = WithStar();
    ui->Setup(theme, Selection(false), [] { return false; });
    // The star is looked up in the list and not expected to be missing from it: what keeps it out
    // of the panels is that it can't be selected.
    EXPECT_FALSE(ui->PanelBlockList().GetBlock(vg::BlockType::Star)->IsSelectable());
    EXPECT_TRUE(ui->PanelBlockList().GetBlock(vg::BlockType::Block_000)->IsSelectable());
    vg::BlockBaseList plain;
    // This list holds only the ordinary block, so the call below finds no star, and the block's
    // icon must come through untouched.
    plain.list.push_back(theme.list[0]);
    vg::UiController::RemoveStarBlockFromSelection(plain);
    EXPECT_EQ(plain.list[0].icon, "icon.png");
}

TEST_F(InGameInterface, TheQuestWidgetShowsForTheFirstQuestOfThisWorldDueTodayInUtc) {
    using namespace std::chrono;
    using Q = vg::UiController::QuestOfDay;
    // 23:30 UTC on 31 December: a local clock ahead of UTC would already read the next day.
    const sys_seconds today = sys_days{year{2026} / 12 / 31};
    // sys_days gives midnight UTC, so today and yesterday are whole dates without a time of day.
    const sys_seconds yesterday = sys_days{year{2026} / 12 / 30};
    // A quest counts only if its date equals today's midnight exactly; one hour past it is refused
    // although the day is the same. Entries for other worlds are skipped, but the search ends at
    // the first match: when that one is redeemed, a later open quest for the same world doesn't
    // bring the widget back.
    const struct {
        const char* name;
        std::vector<Q> quests;
        bool shown;
    } cases[] = {
        {"due today", {{"meadow", today, false}}, true},
        {"the map id ignores case", {{"MeAdOw", today, false}}, true},
        {"dated yesterday", {{"meadow", yesterday, false}}, false},
        {"already redeemed", {{"meadow", today, true}}, false},
        {"a date with a time of day", {{"meadow", today + hours(1), false}}, false},
        {"another world's", {{"isles", today, false}}, false},
        {"only the first match counts", {{"meadow", today, true}, {"meadow", today, false}}, false},
        {"an earlier non-match is passed over", {{"isles", today, false}, {"meadow", today, false}}, true},
        {"no quests", {}, false},
    };
    for (const auto& c : cases) {
        vg::UiController* ui = Make();
        // The quest source and the clock must be in place before Setup, since the widget's state
        // is checked right after it without a frame in between.
        ui->_currentQuests = [&] { return c.quests; };
        // The clock reads 23:30 and the quest dates read 00:00, so the time has to be cut down to
        // its UTC day before the two can be equal.
        ui->_utcNow = [&] { return system_clock::time_point(today + hours(23) + minutes(30)); };
        vg::WorldSelection selection = Selection(false);
        auto data = std::make_shared<vg::WorldData>();
        data->_worldId = "meadow";
        selection.Data = data;
        ui->Setup(WithStar(), selection, [] { return false; });
        EXPECT_EQ(ui->_inGameDailyQuestController->ActiveSelf(), c.shown) << c.name;
        rt.Destroy(&ui->GetEntity());
    }
    // An interface with neither a quest source nor a clock of its own: Setup has to cope with the
    // unset hooks and leave the widget hidden.
    vg::UiController* ui = Make();
    ui->Setup(WithStar(), Selection(false), [] { return false; });
    EXPECT_FALSE(ui->_inGameDailyQuestController->ActiveSelf()) << "no quest source: hidden";
}

TEST_F(InGameInterface, QuestsArrivingAfterTheWorldOpenedAreCheckedByTheSameRuleUntilTheInterfaceGoes) {
    using namespace std::chrono;
    const sys_seconds today = sys_days{year{2026} / 12 / 31};
    std::vector<vg::UiController::QuestOfDay> quests;
    std::function<void()> recheck;
    int stopped = 0;
    vg::UiController* ui = Make();
    // Captured by reference, so later changes to the vector are seen by the next check, but not
    // before one runs.
    ui->_currentQuests = [&] { return quests; };
    ui->_utcNow = [&] { return system_clock::time_point(today + hours(10)); };
    // The hook receives the check to run whenever quests change and returns the function that ends
    // the watch. The test keeps the check in recheck and plays the quest source by calling it.
    ui->_watchQuests = [&](std::function<void()> check) {
        recheck = std::move(check);
        return std::function<void()>([&] { ++stopped; });
    };
    vg::WorldSelection selection = Selection(false);
    auto data = std::make_shared<vg::WorldData>();
    data->_worldId = "meadow";
    selection.Data = data;
    ui->Setup(WithStar(), selection, [] { return false; });
    ASSERT_TRUE(recheck) << "the interface watches the quests";
    EXPECT_FALSE(ui->_inGameDailyQuestController->ActiveSelf());
    // Changing the data does nothing to the widget by itself; the call to recheck stands for the
    // notice that the quests have changed.
    quests = {{"meadow", today, false}};
    recheck();
    EXPECT_TRUE(ui->_inGameDailyQuestController->ActiveSelf()) << "today's quest came";
    quests[0].Redeemed = true;
    recheck();
    EXPECT_FALSE(ui->_inGameDailyQuestController->ActiveSelf()) << "redeemed: hidden again";
    // A second Setup must keep the running watch. Starting another one, or stopping and renewing
    // the first, would bring the count of stops to 2 by the end.
    ui->Setup(WithStar(), selection, [] { return false; });
    rt.Destroy(&ui->GetEntity());
    // The pointer is dead from here on. The frames run by Settle give the destruction time to
    // finish before the stops are counted.
    Settle();
    EXPECT_EQ(stopped, 1) << "one watch, stopped with the interface";
}

TEST_F(InGameInterface, BackGoesBackInATryOutAndAsksForTheEventsConfirmationOnAnEventMap) {
    vg::UiController* ui = Make();
    int confirmations = 0;
    // Set before Setup and counted instead of opening a window, so the press can be checked
    // without any confirmation window of the event.
    ui->_openEventBackConfirmation = [&] { ++confirmations; };
    ui->Setup(WithStar(), Selection(true), [] { return false; });
    ui->_trialProductBackButton->Press();
    Settle();
    EXPECT_EQ(confirmations, 1);
    EXPECT_EQ(nav->SceneStack().size(), 2u) << "the event map stays until the player confirms";
    EXPECT_FALSE(nav->HasSomeWindowOnStack()) << "the event's own confirmation replaces the plain one";

    // An event map without an event of its own asks with the plain leave confirmation.
    vg::UiController* plain = Make();
    plain->Setup(WithStar(), Selection(true), [] { return false; });
    plain->_trialProductBackButton->Press();
    Settle();
    EXPECT_EQ(nav->GetCurrentWindowIntentId(), vg::WindowId::InGameEventBackConfirmation);
    EXPECT_EQ(nav->SceneStack().size(), 2u);
    // The confirmation is closed first, so that the try-out's back button is pressed with no
    // window open and acts on the scene itself.
    nav->CloseAllWindows();
    Settle();

    vg::UiController* tryOut = Make();
    tryOut->Setup(WithStar(), Selection(false), [] { return true; });
    tryOut->_trialProductBackButton->Press();
    Settle();
    // No confirmation in a try-out: one press takes the second scene off the stack and leaves the
    // first.
    EXPECT_EQ(nav->SceneStack().size(), 1u);
}

TEST_F(InGameInterface, TheStoreOpensOnItsCharactersWithTryModeExceptOnEventMaps) {
    // A bare window stands in for the store's own.
    rt.RegisterTemplate("StoreStandIn", [](engine::Entity& root) { root.AddComponent<StoreStandIn>(); });
    vg::WindowData store;
    store._id = vg::WindowId::Store;
    store._windowTemplate = vg::ResourceInfo{"windows/StoreStandIn", "windows", "StoreStandIn.template"};
    nav->_windowNavigationController->_windowTemplateReferences.push_back(store);
    // Not the first visit, which greets the player with a pop-up over the store.
    vg::MissionControl::SetHasOpenedStoreOnceEver(true);
    for (bool eventMap : {false, true}) {
        engine::Entity* root = engine::Entity::Create("Panel");
        auto* panel = root->AddComponent<vg::GamePanelUiController>();
        // Captured by value, so each panel keeps the answer of its own pass.
        panel->_isGamePlayMap = [eventMap] { return eventMap; };
        panel->_openStoreButton = root->AddComponent<engine::Button>();
        panel->Setup(vg::BlockBaseList{});
        // A button bound twice would ask for the store twice on a single press, which the count of
        // one window below would reveal.
        panel->Setup(vg::BlockBaseList{});  // bound once
        panel->_openStoreButton->Press();
        Settle();
        // A reference into the navigation stack, not a copy. It is read before CloseAllWindows
        // changes that list.
        const auto& windows = nav->SceneStack().back()->WindowNavigationIntents();
        ASSERT_EQ(windows.size(), 1u) << "one store window, event map " << eventMap;
        // From here to the end of the pass, store names the intent and hides the WindowData above.
        // The shared pointer keeps the intent alive while its fields are compared.
        auto store = std::dynamic_pointer_cast<vg::StoreWindowIntent>(windows.back());
        ASSERT_TRUE(store);
        EXPECT_EQ(store->Origin, vg::StoreWindowIntent::OriginType::InGame);
        EXPECT_EQ(store->SelectedTab, vg::StoreWindowIntent::TabType::Characters);
        EXPECT_EQ(store->SelectedCellIndex, -1);
        // The one field that differs between the passes: true in an ordinary world, false on an
        // event map.
        EXPECT_EQ(store->TrialEnabled, !eventMap);
        nav->CloseAllWindows();
        Settle();
        rt.Destroy(root);
    }
    // The flag is set through a static call and would carry over into later tests, so it is put
    // back.
    vg::MissionControl::SetHasOpenedStoreOnceEver(false);
}

TEST_F(InGameInterface, TheLeftCornerKeepsOnlyItsLastActionAndTheSettingsPartAddsOneToEachButton) {
    engine::Entity* root = engine::Entity::Create("Parts");
    auto* corner = root->AddComponent<vg::MultiFunctionButtonsController>();
    corner->_leftCornerButton = engine::Entity::Create("Corner", root)->AddComponent<engine::Button>();
    int earlier = 0, first = 0, last = 0;
    // Added straight to the button and not through Setup, to show that Setup clears every listener
    // there, including those it didn't add.
    corner->_leftCornerButton->onClick.AddListener([&] { ++earlier; });
    corner->Setup([&] { ++first; });
    corner->Setup([&] { ++last; });
    corner->_leftCornerButton->Press();
    EXPECT_EQ(earlier + first, 0) << "the actions before the last setup are gone";
    EXPECT_EQ(last, 1);

    auto* settings = root->AddComponent<vg::SettingsController>();
    settings->_resetStageButton = engine::Entity::Create("Reset", root)->AddComponent<engine::Button>();
    settings->_leaveGameButton = engine::Entity::Create("Leave", root)->AddComponent<engine::Button>();
    int resets = 0, leaves = 0;
    settings->Setup([&] { ++resets; }, [&] { ++leaves; });
    settings->_resetStageButton->Press();
    // Both counters are compared at once, so a press that ran the wrong action, or both actions,
    // fails as well.
    EXPECT_EQ(std::make_pair(resets, leaves), std::make_pair(1, 0));
    settings->_leaveGameButton->Press();
    EXPECT_EQ(std::make_pair(resets, leaves), std::make_pair(1, 1));

    // The interface sets its corner up on every setup: one tap, one menu.
    vg::UiController* ui = Make();
    // Here the pause button is also the corner's button. The part is added before Setup so that
    // the interface can find it; because the corner keeps only its last action, two setups still
    // open one menu.
    ui->GetEntity().AddComponent<vg::MultiFunctionButtonsController>()->_leftCornerButton = ui->_pauseMenuButton;
    ui->Setup(WithStar(), Selection(false), [] { return false; });
    ui->Setup(WithStar(), Selection(false), [] { return false; });
    ui->_pauseMenuButton->Press();
    Settle();
    EXPECT_EQ(nav->SceneStack().back()->WindowNavigationIntents().size(), 1u);
    EXPECT_EQ(nav->GetCurrentWindowIntentId(), vg::WindowId::InGameMenu);
    auto* menu = rt.FindObjectOfType<vg::InGameMenuController>();
    ASSERT_NE(menu, nullptr);
    auto* menuSettings = menu->GetEntity().GetComponent<vg::SettingsController>();
    ASSERT_NE(menuSettings, nullptr) << "the menu's reset and leave buttons are its settings part";
    // Compares the objects themselves: the settings part must point to the menu's own buttons,
    // since another button of the same look would never be pressed by the player.
    EXPECT_EQ(menuSettings->_resetStageButton.Get(), menu->_resetButton.Get());
    EXPECT_EQ(menuSettings->_leaveGameButton.Get(), menu->_exitGameButton.Get());
}

TEST_F(InGameInterface, ThePauseButtonOpensTheMenuAndContinueClosesIt) {
    vg::UiController* ui = Make();
    ui->Setup(WithStar(), Selection(false), [] { return false; });
    ui->_pauseMenuButton->Press();
    Settle();
    ASSERT_EQ(nav->GetCurrentWindowIntentId(), vg::WindowId::InGameMenu);
    // The menu comes into being when its window opens, so it can be searched for only after
    // Settle.
    auto* menu = rt.FindObjectOfType<vg::InGameMenuController>();
    ASSERT_NE(menu, nullptr) << "the window's template holds the menu";
    menu->_continueGameButton->Press();
    Settle();
    // None means that no window is left on the current scene. The scene count is checked too,
    // because continuing must not leave the world.
    EXPECT_EQ(nav->GetCurrentWindowIntentId(), vg::WindowId::None);
    EXPECT_EQ(nav->SceneStack().size(), 2u);
}

TEST_F(InGameInterface, LeavingFromTheMenuClosesItFirstAndThenLeavesTheScene) {
    nav->NavigateToNextView(std::make_shared<vg::InGameMenuIntent>(), true, false);
    Settle();
    auto* menu = rt.FindObjectOfType<vg::InGameMenuController>();
    ASSERT_NE(menu, nullptr);
    // One entry per frame with the scene count and the current window. The end state can't tell in
    // which order the menu and the scene went, so the order is read from this record.
    std::vector<std::pair<size_t, vg::WindowId>> seen;
    menu->_exitGameButton->Press();
    // Stops as soon as the scene count changes, or after 300 frames, which is 10 simulated
    // seconds. The frame that drops the scene is recorded as well.
    for (int i = 0; i < 300 && nav->SceneStack().size() == 2; ++i) {
        Step();
        seen.emplace_back(nav->SceneStack().size(), nav->GetCurrentWindowIntentId());
    }
    Settle();
    EXPECT_EQ(nav->SceneStack().size(), 1u) << "the world scene was left";
    // While the second scene was still up, the menu had already gone from its stack.
    bool closedWhileInScene = false;
    // Frames such as (2, InGameMenu), (2, None), (1, None) pass. Going from (2, InGameMenu)
    // straight to one scene fails, since the menu would then have gone together with its scene.
    for (auto& [scenes, window] : seen)
        if (scenes == 2 && window == vg::WindowId::None) closedWhileInScene = true;
    EXPECT_TRUE(closedWhileInScene);
}

TEST_F(InGameInterface, ResetReplacesTheMenuByItsConfirmation) {
    nav->NavigateToNextView(std::make_shared<vg::InGameMenuIntent>(), true, false);
    Settle();
    rt.FindObjectOfType<vg::InGameMenuController>()->_resetButton->Press();
    Settle();
    const auto& windows = nav->SceneStack().back()->WindowNavigationIntents();
    // One window and not two: the menu has left the stack, unlike with the settings button, which
    // puts its window on top of the menu.
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(windows.back()->Id(), vg::WindowId::InGameResetConfirmation);
}

}  // namespace
}  // namespace ingametest

namespace ingametest {
namespace {

TEST_F(InGameInterface, SettingsOpensOverTheMenu) {
    nav->NavigateToNextView(std::make_shared<vg::InGameMenuIntent>(), true, false);
    Settle();
    rt.FindObjectOfType<vg::InGameMenuController>()->_settingsButton->Press();
    Settle();
    // The last intent in the list is the window on top, so the menu is the first of the two.
    const auto& windows = nav->SceneStack().back()->WindowNavigationIntents();
    ASSERT_EQ(windows.size(), 2u) << "the menu stays under the settings";
    EXPECT_EQ(windows.back()->Id(), vg::WindowId::Settings);
}

}  // namespace
}  // namespace ingametest
