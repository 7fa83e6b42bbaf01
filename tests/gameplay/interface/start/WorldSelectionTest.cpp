// The world entry's state rule, the cell's look and tap per state, and the selection screen's
// grid, input switch, welcome step and store step.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/interface/worldselection/WorldSelectionCell.h"
#include "gameplay/interface/worldselection/WorldSelectionController.h"
#include "tests/support/LogCapture.h"
#include "vocabulary/bus/MessageBroadcaster.h"

namespace {

using vg::WorldSelectionConfig;
using State = WorldSelectionConfig::WorldState;

// Checks the world selection from the single entry up to the whole screen. A config works out its
// state from its own fields and the MapOwned hook, a cell turns that state into markers and an
// icon, and the controller makes one cell for each config in its list. The fixture's ownedMaps
// list answers the hook, so a test changes what is owned by editing that list and then refreshing
// a cell or broadcasting an inventory message. The screen fixture builds on the cell fixture and
// adds a controller with recorded player data hooks.
constexpr float kStep = 1 / 30.f;

// Builds an entry with the fields the state rule reads. All entries share the icon name "OwnIcon",
// so two cells asking for it can be told apart just by the number of requests. No world data is
// set, which the tap test relies on.
std::shared_ptr<WorldSelectionConfig> Entry(bool crossApp, bool season, bool free, std::vector<std::string> products) {
    auto config = std::make_shared<WorldSelectionConfig>();
    config->LevelName = "Test";
    config->IconTexture = "OwnIcon";
    if (crossApp) config->CrossAppCfg = vg::WorldSelectionCrossApp{"tavimo", "com.example.app", "app://home", ""};
    config->IsSeason = season;
    config->Free = free;
    config->StoreProductIds = std::move(products);
    return config;
}

class WorldSelection : public ::testing::Test {
protected:
    // MapOwned hands out a reference to one hook shared by all configs, so it is set here once and
    // not per entry. The lambda searches ownedMaps at the time of the call, so a map added later
    // counts at the next read.
    void SetUp() override {
        WorldSelectionConfig::MapOwned() = [this](const std::string& id) {
            for (const auto& owned : ownedMaps)
                if (owned == id) return true;
            return false;
        };
    }
    // The hook holds a pointer to this fixture and would outlive it if it were not cleared.
    void TearDown() override { WorldSelectionConfig::MapOwned() = nullptr; }

    // A cell with every marker, the way the builders make one.
    vg::WorldSelectionCell* MakeCell() {
        engine::Entity* root = engine::Entity::Create("Cell");
        root->UseTransform<engine::RectTransform>();
        auto* cell = root->AddComponent<vg::WorldSelectionCell>();
        // Hidden until a state shows them, as the builders make them.
        auto marker = [&](const char* name) {
            // Each marker is a child of its own, so its active flag can be read without regard to
            // the others.
            engine::Entity* e = engine::Entity::Create(name, root);
            e->SetActive(false);
            return e;
        };
        cell->_crossAppOverlay = marker("CrossAppOverlay");
        cell->_adTag = marker("AdTag");
        cell->_unlockedPremium = marker("UnlockedPremium");
        cell->_normalOutline = marker("NormalOutline");
        cell->_lockedOverlay = marker("LockedOverlay");
        engine::Entity* icon = engine::Entity::Create("Icon", root);
        icon->UseTransform<engine::RectTransform>();
        cell->_iconImage = icon->AddComponent<engine::Image>();
        // Records the name of each request. The tests use the length of this list to see whether a
        // refresh asked for an icon again.
        cell->iconSource = [this](const std::string& name) {
            iconsAsked.push_back(name);
            return std::make_shared<engine::Sprite>();
        };
        return cell;
    }
    // The order of the fields matters: LookOf and the rows of the look table fill them by
    // position.
    struct Look {
        bool crossApp, ad, premium, outline, locked;
    };
    static Look LookOf(vg::WorldSelectionCell& cell) {
        return {cell._crossAppOverlay->ActiveSelf(), cell._adTag->ActiveSelf(), cell._unlockedPremium->ActiveSelf(),
                cell._normalOutline->ActiveSelf(), cell._lockedOverlay->ActiveSelf()};
    }

    engine::Runtime rt;
    std::vector<std::string> ownedMaps;
    std::vector<std::string> iconsAsked;
};

// The rows hold more than one condition at a time to fix the precedence: cross-app, season, free,
// owned product, then pass. The first row is cross-app, season, free and owned at once and must
// give CrossApp; the third is free and owned and must give Free. One owned product is enough,
// wherever it stands in the list: {"other", "owned_map"} gives Unlocked.
TEST_F(WorldSelection, TheStateRuleTakesTheFirstTestThatHolds) {
    ownedMaps = {"owned_map"};
    const struct {
        const char* what;
        std::shared_ptr<WorldSelectionConfig> entry;
        State state;
    } rows[] = {
        {"cross-app beats season and free", Entry(true, true, true, {"owned_map"}), State::CrossApp},
        {"season beats free", Entry(false, true, true, {}), State::Season},
        {"free", Entry(false, false, true, {"owned_map"}), State::Free},
        {"a later product owned", Entry(false, false, false, {"other", "owned_map"}), State::Unlocked},
        {"products not owned", Entry(false, false, false, {"other"}), State::Pass},
        {"no products", Entry(false, false, false, {}), State::Pass},
    };
    for (const auto& row : rows) EXPECT_EQ(row.entry->CurrentWorldState(), row.state) << row.what;
    // Nothing is cached: the inventory decides at every read.
    auto entry = Entry(false, false, false, {"later"});
    // The same entry object is read before and after the map is added, so a state remembered from
    // the first read would fail the second check.
    EXPECT_EQ(entry->CurrentWorldState(), State::Pass);
    ownedMaps.push_back("later");
    EXPECT_EQ(entry->CurrentWorldState(), State::Unlocked);
}

// Free, Unlocked and Season share one look, the outline alone. Pass adds the premium marker to it,
// and CrossApp shows the overlay and the ad tag without an outline.
TEST_F(WorldSelection, EachStateHasItsLookAndAnUnknownOneIsShownLockedAndLogged) {
    const struct {
        State state;
        Look look;
    } rows[] = {
        {State::Free, {false, false, false, true, false}},     {State::Unlocked, {false, false, false, true, false}},
        {State::Season, {false, false, false, true, false}},   {State::Pass, {false, false, true, true, false}},
        {State::CrossApp, {true, true, false, false, false}},
    };
    for (const auto& row : rows) {
        auto* cell = MakeCell();
        EXPECT_TRUE(cell->ApplyState(row.state));
        const Look look = LookOf(*cell);
        EXPECT_EQ(look.crossApp, row.look.crossApp) << static_cast<int>(row.state);
        EXPECT_EQ(look.ad, row.look.ad) << static_cast<int>(row.state);
        EXPECT_EQ(look.premium, row.look.premium) << static_cast<int>(row.state);
        EXPECT_EQ(look.outline, row.look.outline) << static_cast<int>(row.state);
        EXPECT_FALSE(look.locked);
    }
    auto* cell = MakeCell();
    // The cell is given the Pass look first, so the premium marker and the outline are on. The
    // unknown state then has to switch them off as well as show the locked overlay; on a fresh
    // cell, leftovers would go unnoticed.
    cell->ApplyState(State::Pass);
    vgtest::LogCapture log;
    // The value 5 matches none of the states in the table above. ApplyState reports it by
    // returning false.
    EXPECT_FALSE(cell->ApplyState(static_cast<State>(5)));
    const Look locked = LookOf(*cell);
    EXPECT_TRUE(locked.locked);
    EXPECT_FALSE(locked.outline || locked.premium || locked.crossApp || locked.ad);
    EXPECT_TRUE(log.Has("Unknown world state 5"));
}

// The ownership change reaches the cell through Refresh, without new cell data. Refresh may run
// often, so it must not ask for an icon the cell already shows.
TEST_F(WorldSelection, ARefreshShowsTheRightIconOnceAndTurnsAPassCellUnlockedInPlace) {
    auto* cell = MakeCell();
    auto entry = Entry(false, false, false, {"isles"});
    cell->UpdateCell(std::make_shared<vg::WorldSelectionCellData>(entry));
    rt.Step(kStep);
    EXPECT_TRUE(cell->_unlockedPremium->ActiveSelf()) << "a world not owned shows the pass marker";
    ownedMaps = {"isles"};
    cell->Refresh();
    cell->Refresh();
    EXPECT_FALSE(cell->_unlockedPremium->ActiveSelf()) << "owned now: unlocked";
    EXPECT_EQ(iconsAsked, (std::vector<std::string>{"OwnIcon"})) << "the same icon is not assigned again";

    // A cross-promotion entry without a world-list sprite shows its own icon; with one, that.
    auto* other = MakeCell();
    // The list grows by one request per real change: the first cell asked for "OwnIcon", this
    // second cell asks for the same name itself, and then for "AppSprite" once the sprite name is
    // set. What is already shown is thus remembered per cell, not shared between cells.
    auto cross = Entry(true, false, false, {});
    other->UpdateCell(std::make_shared<vg::WorldSelectionCellData>(cross));
    rt.Step(kStep);
    cross->CrossAppCfg->WorldListSprite = "AppSprite";
    other->Refresh();
    EXPECT_EQ(iconsAsked, (std::vector<std::string>{"OwnIcon", "OwnIcon", "AppSprite"}));
}

// Enter runs the enter action before it finds that there is no world to open, so the count rises
// to 1 although the result is false.
TEST_F(WorldSelection, ATapOnAStateThatNeverOccursDoesNothingButLog) {
    auto* cell = MakeCell();
    auto entry = Entry(false, false, true, {});
    int entered = 0;
    cell->UpdateCell(std::make_shared<vg::WorldSelectionCellData>(entry), [&] { ++entered; }, nullptr);
    // A free world without world data: the enter action runs, no world is opened.
    vgtest::LogCapture log;
    EXPECT_FALSE(cell->Enter());
    EXPECT_EQ(entered, 1);
    EXPECT_TRUE(log.Has("has no world data"));
    // The pause and resume actions of a cell filled with both.
    int exited = 0;
    // Filling the cell again replaces its actions and runs neither. A pause then runs the third
    // argument, and a resume runs the second, which takes entered from 1 to 2.
    cell->UpdateCell(std::make_shared<vg::WorldSelectionCellData>(entry), [&] { ++entered; }, [&] { ++exited; });
    cell->OnApplicationPause(true);
    cell->OnApplicationPause(false);
    EXPECT_EQ(exited, 1);
    EXPECT_EQ(entered, 2);
}

class SelectionScreen : public WorldSelection {
protected:
    vg::WorldSelectionController* MakeScreen(int entries) {
        // Cells made from this template have no markers or icon image. A test that looks at a
        // marker must add it to the cell itself.
        rt.RegisterTemplate("TestCell", [](engine::Entity& root) {
            root.UseTransform<engine::RectTransform>();
            root.AddComponent<vg::WorldSelectionCell>();
        });
        engine::Entity* root = engine::Entity::Create("Screen");
        root->UseTransform<engine::RectTransform>();
        group = root->AddComponent<engine::CanvasGroup>();
        auto& content = static_cast<engine::RectTransform&>(engine::Entity::Create("Content", root)->UseTransform<engine::RectTransform>());
        auto& anchor = static_cast<engine::RectTransform&>(
            engine::Entity::Create("Anchor", &content.GetEntity())->UseTransform<engine::RectTransform>());
        anchor.sizeDelta = {400, 200};
        auto* controller = root->AddComponent<vg::WorldSelectionController>();
        // The anchor serves both as the measure for the content's width and, through its entity,
        // as the parent under which the cells are looked up.
        controller->_cellAnchor = &anchor;
        controller->_cellGrid = &anchor.GetEntity();
        controller->_content = &content;
        controller->_cellTemplate = "TestCell";
        controller->_mainCanvasRaycaster = group;
        controller->_worldsList = std::make_shared<vg::WorldSelectionList>();
        // Just the first entry is free. The others need "isles", so with two entries the cell at
        // index 1 is the pass cell.
        for (int i = 0; i < entries; ++i) controller->_worldsList->_configs.push_back(Entry(false, false, i == 0, {"isles"}));
        controller->playerData.getEquippedCharacter = [this] { return equipped; };
        controller->playerData.equipDefaultCharacter = [this] { equipped = "initial_male_01"; };
        controller->playerData.hasPassedWelcomeScreen = [this] {
            // Notes who is worn at the moment of the question, which turns the order of two calls
            // into a value a test can compare.
            welcomeAsked.push_back(equipped);
            return passed;
        };
        return controller;
    }
    engine::CanvasGroup* group = nullptr;
    std::string equipped;
    bool passed = false;
    std::vector<std::string> welcomeAsked;
};

// An empty list must give no cells and still leave the content at its width. The offsets are
// compared with each other after the step, so the check doesn't depend on how wide the grid has
// become.
TEST_F(SelectionScreen, OneCellPerEntryInOrderAndTheContentReaches86PastTheGrid) {
    for (int entries : {0, 3}) {
        auto* controller = MakeScreen(entries);
        rt.Step(kStep);
        auto cells = controller->_cellGrid->GetComponentsInChildren<vg::WorldSelectionCell>(true);
        // Stops the test on a wrong count, because the loop below indexes cells by entry number.
        ASSERT_EQ(static_cast<int>(cells.size()), entries);
        for (int i = 0; i < entries; ++i)
            EXPECT_EQ(std::dynamic_pointer_cast<vg::WorldSelectionCellData>(cells[i]->CellData())->WorldSelectionConfig(),
                      controller->WorldsList()->Configs()[i]);
        EXPECT_FLOAT_EQ(controller->_content->OffsetMax().x, controller->_cellAnchor->OffsetMax().x + 86);
        // The first screen is removed and a step is run before the next one is built, so that the
        // two don't exist side by side.
        rt.Destroy(&controller->GetEntity());
        rt.Step(kStep);
    }
}

// Nobody is worn at the start. Had the welcome been asked for first, the recorded name would be
// the initial value of equipped and not the default character. The single element also shows that
// the question is asked once.
TEST_F(SelectionScreen, TheDefaultCharacterIsWornBeforeTheWelcomeIsAskedFor) {
    MakeScreen(1);
    rt.Step(kStep);
    EXPECT_EQ(welcomeAsked, (std::vector<std::string>{"initial_male_01"}));
}

TEST_F(SelectionScreen, InputFollowsTheSwitchMessageAndTheInventoryRefreshesTheCells) {
    auto* controller = MakeScreen(2);
    rt.Step(kStep);
    auto& bus = vg::MessageBroadcaster::Instance();
    bus.BroadcastMessage(vg::ChangeWorldSelectionInputStateMessage(false));
    rt.Step(kStep);
    EXPECT_FALSE(controller->InputEnabled());
    // The switch has to reach the canvas group as well as the controller's own flag, since the
    // group is what blocks or lets through the taps.
    EXPECT_FALSE(group->blocksRaycasts);
    bus.BroadcastMessage(vg::ChangeWorldSelectionInputStateMessage(true));
    rt.Step(kStep);
    EXPECT_TRUE(controller->InputEnabled());

    auto cells = controller->_cellGrid->GetComponentsInChildren<vg::WorldSelectionCell>(true);
    auto* passCell = cells[1];
    // Gives the template cell the one marker this test watches. The refresh that follows applies
    // the current state, Pass, to it.
    passCell->_unlockedPremium = engine::Entity::Create("Marker", &passCell->GetEntity());
    passCell->Refresh();
    EXPECT_TRUE(passCell->_unlockedPremium->ActiveSelf());
    // The owned list is changed before the broadcast because the cells work out their state
    // through MapOwned; the message is what prompts them to look again.
    ownedMaps = {"isles"};
    bus.BroadcastMessage(vg::BrimbleCloudsInventoryMapsUpdated({"isles"}));
    rt.Step(kStep);
    rt.Step(kStep);
    EXPECT_FALSE(passCell->_unlockedPremium->ActiveSelf()) << "the owned world's cell stayed a pass";
    EXPECT_EQ(controller->_cellGrid->GetComponentsInChildren<vg::WorldSelectionCell>(true).size(), 2u)
        << "cells are refreshed in place, not made again";
}

}  // namespace
