// The world selection's start steps through the real navigation: the welcome window until the
// welcome is passed, and the store opened once on the tab of the intent that asked for it.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/navigation/WindowController.h"
#include "app/navigation/intents/StoreWindowIntent.h"
#include "app/navigation/intents/WorldSelectorIntent.h"
#include "gameplay/interface/welcome/WelcomePlayerSelectionWindowIntent.h"
#include "gameplay/interface/worldselection/WorldSelectionController.h"
#include "engine/storage/Settings.h"
#include "gameplay/interface/welcome/WelcomeCharacterChoice.h"
#include "tests/app/navigation/NavigationFixture.h"
#include "tests/support/TempFolder.h"

namespace {

using vg::StoreWindowIntent;

// Records the tab each store window was opened on.
class RecordingStore : public vg::TypedWindowController<StoreWindowIntent> {
public:
    // The store window is made by the navigation and the test never holds it, so the record is
    // shared by all instances. It outlives each test, which is why SetUp clears it.
    static std::vector<StoreWindowIntent::TabType>& Opened() {
        static std::vector<StoreWindowIntent::TabType> tabs;
        return tabs;
    }
    vg::WindowId Id() const override { return vg::WindowId::Store; }
    // The base goes first because it takes over the intent: Intent() is read from there
    // afterwards, and the parameter has been moved from by then.
    void Setup(std::shared_ptr<vg::WindowNavigationIntent> intent) override {
        TypedWindowController::Setup(std::move(intent));
        Opened().push_back(Intent()->SelectedTab);
    }
};

// Stands in for the welcome window and counts how often it was set up.
class RecordingWelcome : public vg::TypedWindowController<vg::WelcomePlayerSelectionWindowIntent> {
public:
    // Hands out a reference, so that SetUp can put the count back to 0 through it.
    static int& Opened() {
        static int count = 0;
        return count;
    }
    vg::WindowId Id() const override { return vg::WindowId::WelcomeAvatarSelection; }
    void Setup(std::shared_ptr<vg::WindowNavigationIntent> intent) override {
        TypedWindowController::Setup(std::move(intent));
        ++Opened();
    }
};

// The navigation is the real one. Only the two windows are replaced by the recorders above, and
// the selection scene is built in code with player data that the test controls. A visit is judged
// by what the recorders have noted.
class SelectionStartSteps : public vg::testing::NavigationFixture {
protected:
    void SetUp() override {
        NavigationFixture::SetUp();
        RecordingStore::Opened().clear();
        RecordingWelcome::Opened() = 0;
        // Makes a template from the asset name alone, without loading an asset. The name is what
        // leads to the builders registered below, so the names in the loop and in RegisterTemplate
        // have to be equal.
        vg::WindowData::TemplateLoader() = [](const vg::ResourceInfo& info) {
            return std::make_shared<vg::WindowTemplate>(vg::WindowTemplate{info.AssetName()});
        };
        for (auto [id, name] : {std::pair{vg::WindowId::Store, "TestStore"},
                                std::pair{vg::WindowId::WelcomeAvatarSelection, "TestWelcome"}}) {
            auto& rows = windows->_windowTemplateReferences;
            // Takes out the row the window list already has for this id. Otherwise there would be
            // two rows for one window and the real one might be found first.
            std::erase_if(rows, [id = id](const vg::WindowData& row) { return row.Id() == id; });
            vg::WindowData row;
            row._id = id;
            row._windowTemplate._assetName = name;
            windows->_windowTemplateReferences.push_back(row);
        }
        rt.RegisterTemplate("TestStore", [](engine::Entity& root) {
            root.UseTransform<engine::RectTransform>();
            root.AddComponent<RecordingStore>();
        });
        rt.RegisterTemplate("TestWelcome", [](engine::Entity& root) {
            root.UseTransform<engine::RectTransform>();
            root.AddComponent<RecordingWelcome>();
        });
        // The builder makes a new controller each time the scene is loaded, so every visit goes
        // through the start steps again.
        rt.RegisterScene("VoxelPlayerWorldSelector", [this](engine::Scene&) {
            engine::Entity* root = engine::Entity::Create("Selection");
            root->UseTransform<engine::RectTransform>();
            auto* controller = root->AddComponent<vg::WorldSelectionController>();
            controller->playerData.getEquippedCharacter = [] { return std::string("initial_male_01"); };
            // Reads the fixture's field at each call, so a test can pass the welcome between two
            // visits.
            controller->playerData.hasPassedWelcomeScreen = [this] { return passed; };
        });
    }
    void TearDown() override {
        // The loader is shared by the whole process and would otherwise carry over into later
        // tests.
        vg::WindowData::TemplateLoader() = {};
        NavigationFixture::TearDown();
    }
    // Returns the intent it navigated with, so a test can see what the scene has changed in it.
    std::shared_ptr<vg::WorldSelectorIntent> Enter(bool openStore, StoreWindowIntent::TabType tab) {
        auto intent = std::make_shared<vg::WorldSelectorIntent>();
        intent->OpenStoreOnStart = openStore;
        intent->StoreTabToOpenAutomatically = tab;
        nav->NavigateToNextView(intent, true, false);
        Settle();
        Settle();
        return intent;
    }
    bool passed = false;
    vgtest::TempFolder folder{"selection-steps"};
};

TEST_F(SelectionStartSteps, TheWelcomeOpensOnEveryVisitUntilItIsPassed) {
    Enter(false, StoreWindowIntent::TabType::Characters);
    EXPECT_EQ(RecordingWelcome::Opened(), 1);
    // Brings the selection scene up once more, and with it the start steps. The count going from 1
    // to 2 shows that this is a new visit.
    nav->BackToFirstSceneIntent();
    Settle();
    Settle();
    EXPECT_EQ(RecordingWelcome::Opened(), 2) << "not passed yet: again";
    passed = true;
    nav->BackToFirstSceneIntent();
    Settle();
    Settle();
    EXPECT_EQ(RecordingWelcome::Opened(), 2) << "passed: never again";
    EXPECT_TRUE(RecordingStore::Opened().empty());
}

TEST_F(SelectionStartSteps, AChoiceKeptFromAnOfflineStartIsTriedAgainInsteadOfAskingAgain) {
    engine::Settings::UseFolder(folder.Path());
    auto* keeper = engine::Entity::Create("Choice")->AddComponent<vg::WelcomeCharacterChoice>();
    std::vector<std::string> equipped;
    // Only notes the id. Nothing confirms the change, and the equipped character below stays the
    // old one, as when the game starts without a connection.
    keeper->playerData.updateEquippedCharacter = [&](const std::string& id) { equipped.push_back(id); };
    keeper->playerData.getEquippedCharacter = [] { return std::string("initial_male_01"); };
    // False because the choice was not confirmed. It is kept, and the visit below has to pick it
    // up.
    EXPECT_FALSE(keeper->Choose("initial_flyer_01"));
    Enter(false, StoreWindowIntent::TabType::Characters);
    // `passed` is still false here, so without the kept choice the welcome would have opened as in
    // the test above.
    EXPECT_EQ(RecordingWelcome::Opened(), 0) << "the player was asked again";
    // The first entry comes from Choose and the second from the new try during the visit.
    EXPECT_EQ(equipped, (std::vector<std::string>{"initial_flyer_01", "initial_flyer_01"}));
    engine::Settings::UseFolder("");
}

TEST_F(SelectionStartSteps, TheStoreOpensOnceOnTheTabOfTheIntentThatAskedForIt) {
    // Keeps the welcome out of the way, so that the store is the one window this visit has to
    // open.
    passed = true;
    auto intent = Enter(true, StoreWindowIntent::TabType::Tools);
    EXPECT_EQ(RecordingStore::Opened(), (std::vector<StoreWindowIntent::TabType>{StoreWindowIntent::TabType::Tools}));
    // The flag is cleared on the intent itself. That matters because going back uses the same
    // intent again, and a flag still set would open the store a second time.
    EXPECT_FALSE(intent->OpenStoreOnStart) << "the request is used up";
    // The same intent's scene again: no second store.
    nav->BackToFirstSceneIntent();
    Settle();
    Settle();
    EXPECT_EQ(RecordingStore::Opened().size(), 1u);
}

}  // namespace
