// The store window: which tab a request shows, the order the tabs fill in, the notification
// marks, the menus' store button, the shader limit, and the loading window of a refresh.

#include <gtest/gtest.h>

#include "app/windows/LoadingWindowController.h"
#include "economy/store/ShaderLevelOfDetail.h"
#include "economy/store/StoreButtonViewController.h"
#include "economy/store/StoreTabButtonsController.h"
#include "economy/store/StoreWindowController.h"
#include "economy/store/blocks/BlocksPackStoreController.h"
#include "economy/store/characters/CharacterStoreController.h"
#include "economy/store/tools/ToolsStoreController.h"
#include "scenes/ShellScenes.h"
#include "scenes/UiBuild.h"
#include "scenes/store/StoreWindows.h"
#include "tests/economy/store/StoreFixture.h"
#include "vocabulary/bus/MessageBroadcaster.h"

namespace vg::testing {
namespace {

using Tab = StoreWindowIntent::TabType;

// Stocks the store with a different number of goods per tab. The counts of cells the tests expect
// (two characters, one tool, one pack) come from here.
class StoreWindow : public StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        // Set after the base setup has installed the services. That is early enough, because the
        // lambdas copy these lists when they are asked and no store is open yet.
        characters = {CharacterProduct("initial_male_01", 0), CharacterProduct("flyer", 300)};
        tools = {ToolProduct("tool_tnt", ToolKind::TNT, 120)};
        packs = {PackProduct("pack", {"b1", "b2"}, 100)};
    }
    StoreWindowController* Store() { return Find<StoreWindowController>(); }
    // The position of the tab content shown; -1 for none.
    int ShownTab() {
        // The window must exist: the pointer is used unchecked, so call this only after the store
        // has opened.
        auto* store = Store();
        // Stops at the first active content, so it does not prove that the others are hidden.
        for (size_t i = 0; i < store->_tabs.size(); ++i)
            if (store->_tabs[i]->ActiveSelf()) return static_cast<int>(i);
        return -1;
    }
};

TEST(StoreTabs, EveryTabTypeHasItsOwnPlaceAmongTheThreeTabs) {
    struct Case {
        Tab tab;
        int position;
    };
    // The enum's numbers are not positions. The raw values 2 and 7 belong to no tab and give -1,
    // which callers must not use as an index.
    for (const Case& c : {Case{Tab::Characters, 0}, Case{Tab::Blocks, 1}, Case{Tab::Tools, 2},
                          Case{static_cast<Tab>(2), -1}, Case{static_cast<Tab>(7), -1}}) {
        EXPECT_EQ(StoreWindowController::TabPosition(c.tab), c.position) << static_cast<int>(c.tab);
        EXPECT_LT(StoreWindowController::TabPosition(c.tab), StoreWindowController::TabCount);
    }
}

// Steps frame by frame instead of settling, because the order of filling can be seen only between
// frames. The recorded calls grow by one entry per frame: characters, then tools, then packs. That
// order differs from the positions on screen, where blocks stand before tools.
TEST_F(StoreWindow, TheToolsTabShowsAtOnceWhileTheTabsFillCharactersFirstOneFrameApart) {
    OpenStore(Tab::Tools);
    // The frame the window is set up in: the tools content is shown, nothing is filled yet.
    for (int i = 0; i < 600 && !Store(); ++i) Frame();
    ASSERT_NE(Store(), nullptr);
    EXPECT_EQ(ShownTab(), 2);
    EXPECT_EQ(Store()->_storeTabButtonsController->SelectedButton(), Store()->_storeTabButtonsController->_buttonsList[2].Get());
    // The chosen tab is already visible here although no goods have been asked for, so showing a
    // tab must not depend on its list being filled.
    EXPECT_TRUE(calls.empty());
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"characters"}));
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"characters", "tools"}));
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"characters", "tools", "packs"}));
    Settle();
    EXPECT_EQ(ShownTab(), 2);
    // Counted by the FetchRemoteInventory fake: one opening makes one request, however many tabs
    // are filled.
    EXPECT_EQ(inventoryFetches, 1) << "opening the store refetches the inventory";
    EXPECT_EQ(Store()->_characterStoreController->_storeWindowCharacterListController->Cells().size(), 2u);
    EXPECT_EQ(Store()->_toolsStoreController->_listController->Cells().size(), 1u);
    EXPECT_EQ(Store()->_blocksPackStoreController->_listController->Cells().size(), 1u);
}

TEST_F(StoreWindow, ARequestCopiesItsTryModeAndTabsSwitchContent) {
    OpenStore(Tab::Characters, false);
    Settle();
    // The flag is static and outlives the window. The store is therefore opened a second time
    // below with the opposite value, to show that each request sets it anew.
    EXPECT_FALSE(StoreWindowController::TrialEnabled);
    EXPECT_EQ(ShownTab(), 0);
    Store()->_storeTabButtonsController->TabButtonClicked(2);
    EXPECT_EQ(ShownTab(), 2);
    // One tab looks selected: its own look on, the others' off.
    for (int i = 0; i < 3; ++i) {
        StoreTabButton* tab = Store()->_storeTabButtonsController->_buttonsList[i].Get();
        EXPECT_EQ(tab->IsSelected(), i == 2) << i;
        // Checks the first object of each set only; the active one and the inactive one must be
        // opposites for every button.
        EXPECT_EQ(tab->_activeObjects[0]->ActiveSelf(), i == 2) << i;
        EXPECT_EQ(tab->_inactiveObjects[0]->ActiveSelf(), i != 2) << i;
    }
    nav->Back();
    Settle();
    OpenStore(Tab::Characters, true);
    Settle();
    EXPECT_TRUE(StoreWindowController::TrialEnabled);
}

// The mark is remembered in settings under a numbered key. Opening the store on another tab leaves
// the current key unset; showing the blocks tab sets it to 1, and by then the key with the
// previous number is gone. The second visit reads the stored value, so the icon stays hidden in a
// new window too.
TEST_F(StoreWindow, TheBlocksTabDismissesTheNotificationIconForGood) {
    const std::string current = StoreWindowController::HasShownNotificationIconPrefsKey();
    const std::string previous = StoreWindowController::PreviousNotificationIconPrefsKey();
    EXPECT_EQ(current, "com.orvane.tavimo.voxel_notification_icon_inside_store_tools_4");
    EXPECT_EQ(previous, "com.orvane.tavimo.voxel_notification_icon_inside_store_tools_3");
    // Stands for a player who dismissed the earlier mark. It must not count for the current one,
    // so the icon still shows on opening.
    engine::Settings::SetInt(previous, 1);
    OpenStore(Tab::Characters);
    Settle();
    EXPECT_TRUE(Store()->_notificationIcon->ActiveSelf());
    EXPECT_FALSE(engine::Settings::HasKey(current));
    Store()->_storeTabButtonsController->TabButtonClicked(1);
    EXPECT_FALSE(Store()->_notificationIcon->ActiveSelf());
    EXPECT_EQ(engine::Settings::GetInt(current), 1);
    EXPECT_FALSE(engine::Settings::HasKey(previous));
    nav->Back();
    Settle();
    OpenStore(Tab::Characters);
    Settle();
    EXPECT_FALSE(Store()->_notificationIcon->ActiveSelf()) << "a dismissed icon came back";
}

TEST_F(StoreWindow, TheMenuButtonShowsItsDotUntilTheStoreOpens) {
    struct Case {
        bool openedOnce;
        bool iconDismissed;
        bool dot;
    };
    // The dot goes out only when the store has been opened before and the icon is dismissed. Each
    // of the other three combinations keeps it lit.
    for (const Case& c : {Case{false, false, true}, Case{false, true, true}, Case{true, false, true},
                          Case{true, true, false}}) {
        storeOpenedOnce = c.openedOnce;
        // Settings last from one pass to the next, so the key is written or deleted explicitly for
        // each case.
        if (c.iconDismissed)
            engine::Settings::SetInt(StoreWindowController::HasShownNotificationIconPrefsKey(), 1);
        else
            engine::Settings::DeleteKey(StoreWindowController::HasShownNotificationIconPrefsKey());
        engine::Entity* menu = &ui_build::ScreenCanvas("Menu", 0)->GetEntity();
        StoreButtonViewController* button = StoreWindows::PlaceStoreButton(*menu, {0, 0});
        Frame();
        EXPECT_EQ(button->DotShown(), c.dot) << c.openedOnce << c.iconDismissed;
        // Each pass builds its own menu. The old one is destroyed and given a frame to go, so one
        // button is judged at a time.
        rt.Destroy(menu);
        Frame();
    }
    // The last case left the icon dismissed, so the dot now comes from the missing first visit
    // alone.
    storeOpenedOnce = false;
    engine::Entity* menu = &ui_build::ScreenCanvas("Menu", 0)->GetEntity();
    StoreButtonViewController* button = StoreWindows::PlaceStoreButton(*menu, {0, 0});
    Frame();
    ASSERT_TRUE(button->DotShown());
    button->_storeButton->onClick.Invoke();
    Settle();
    ASSERT_NE(Store(), nullptr);
    EXPECT_EQ(Store()->Origin(), StoreWindowIntent::OriginType::MainMenu);
    EXPECT_EQ(ShownTab(), 0);
    // The same button, still alive under the store, must notice the opening without being built
    // again.
    EXPECT_FALSE(button->DotShown());
}

// The limit is global. With 600 set beforehand, the open store brings it to 300, and closing must
// restore the 600 it found and not a fixed default.
TEST_F(StoreWindow, ClosingTheStorePutsTheShaderLimitBack) {
    ShaderLevelOfDetail::GlobalMaximumLod() = 600;
    OpenStore(Tab::Characters);
    Settle();
    EXPECT_EQ(ShaderLevelOfDetail::GlobalMaximumLod(), 300);
    nav->Back();
    Settle();
    EXPECT_EQ(ShaderLevelOfDetail::GlobalMaximumLod(), 600);
    // Put back by hand, since the global value would otherwise reach the tests that run after this
    // one.
    ShaderLevelOfDetail::GlobalMaximumLod() = ShaderLevelOfDetail::Unlimited;
}

TEST_F(StoreWindow, ARefreshRebuildsTheTabsAndLeavesAnotherLoadingWindowUp) {
    rt.Instantiate(ShellScenes::LoadingWindow);
    auto* loading = LoadingWindowController::Instance();
    ASSERT_NE(loading, nullptr);
    OpenStore(Tab::Characters);
    Settle();
    // A purchase is under way behind its loading window when the inventory asks for a refresh.
    loading->Show();
    // The new product reaches the window only through a fresh fetch, so three cells instead of two
    // prove that the list was rebuilt.
    characters.push_back(CharacterProduct("jetpack", 150));
    MessageBroadcaster::Instance().BroadcastMessage(StoreNeedsUpdateMessage());
    // Few frames on purpose: enough for the refreshed character tab to fill, while the loading
    // window shown above must still be blocking.
    Frames(3);
    EXPECT_EQ(Store()->_characterStoreController->_storeWindowCharacterListController->Cells().size(), 3u);
    EXPECT_TRUE(loading->Blocking()) << "the store took down a loading window it did not show";
    // With nothing else waiting, the tab's own spinner comes and goes with its refresh.
    loading->Hide();
    // Lets the hiding run out first, so that the check after the second refresh speaks of the
    // store's own spinner.
    Frames(60);
    ASSERT_FALSE(loading->Blocking());
    MessageBroadcaster::Instance().BroadcastMessage(StoreNeedsUpdateMessage());
    Frames(60);
    EXPECT_FALSE(loading->Blocking());
}

// The flag starts false, and the store sets it through the service while the greeting is up. Going
// back twice leaves first the popup and then the store; the next opening finds the flag true and
// ends on the store window itself.
TEST_F(StoreWindow, TheFirstVisitEverGreetsThePlayerOnce) {
    storeOpenedOnce = false;
    OpenStore(Tab::Characters);
    Settle();
    Settle();
    EXPECT_EQ(nav->GetCurrentWindowIntentId(), WindowId::FriendlyPopup);
    EXPECT_TRUE(storeOpenedOnce);
    nav->Back();
    Settle();
    nav->Back();
    Settle();
    OpenStore(Tab::Characters);
    Settle();
    Settle();
    EXPECT_EQ(nav->GetCurrentWindowIntentId(), WindowId::Store);
}

}  // namespace
}  // namespace vg::testing
