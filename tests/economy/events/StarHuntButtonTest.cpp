// The star hunt's button on the world selection screen: when it shows, which world it offers,
// the score window once every attempt is played, the end-of-event popup once, and its dissolve.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/events/StarHuntEventController.h"
#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Button.h"
#include "gameplay/interface/starhunt/StarHuntButtonController.h"
#include "tests/support/TempFolder.h"
#include "vocabulary/bus/MessageBroadcaster.h"

namespace vgtest {
namespace {

using vg::StarHuntEventController;

// Only the world id and the level name are filled in. The id is what gets compared with an
// edition's map, and the level name tells apart two worlds whose ids differ only in case.
std::shared_ptr<vg::WorldSelectionConfig> World(const std::string& id, const std::string& level) {
    auto config = std::make_shared<vg::WorldSelectionConfig>();
    config->WorldData.WorldId = id;
    config->LevelName = level;
    return config;
}

// Members are destroyed in reverse order, so the runtime and its buttons go before the hunt they
// reach through their callbacks. Keep the hunt declared above the runtime.
class StarHuntButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Settings::UseFolder(folder.Path());
        hunt.emplace(StarHuntEventController::Backend{});
    }
    void TearDown() override { engine::Settings::UseFolder(""); }

    // The button as a builder makes it: its fields are set before it comes alive.
    vg::StarHuntButtonController* MakeButton() {
        // A template is registered once per runtime, and later calls only instantiate it again.
        // That is how a test plays a second visit to the screen with the same stored record.
        if (!rt.HasTemplate("StarHuntButtonTest"))
            rt.RegisterTemplate("StarHuntButtonTest", [this](engine::Entity& root) {
                engine::Entity* buttonEntity = engine::Entity::Create("StarHuntButton", &root);
                auto* controller = root.AddComponent<vg::StarHuntButtonController>();
                controller->_button = buttonEntity->AddComponent<engine::Button>();
                // An edition on map "starhunt" skips "meadow" and matches both other entries, so
                // the level name shows which one was taken.
                controller->_worldConfigs = {World("meadow", "Meadow"), World("StarHunt", "First"),
                                             World("starhunt", "Second")};
                controller->_eventController = [this] { return &*hunt; };
                controller->_openStartWindow = [this](auto config) { started.push_back(config->LevelName); };
                controller->_openScoreWindow = [this] { ++scoreWindows; };
                controller->_showEventEndedPopup = [this] {
                    ++popups;
                    // Stands in for the popup's own bookkeeping: the flag goes into the stored
                    // record, and a button made later reads it there to know that the player has
                    // been told.
                    hunt->Persistence()->SetAttemptsFinishedNotified();
                };
                controller->_playDissolve = [this] { ++dissolves; };
            });
        auto* controller = rt.Instantiate("StarHuntButtonTest")->GetComponent<vg::StarHuntButtonController>();
        // One frame runs before the button is handed out, so the window and popup counters can be
        // read right after this call.
        rt.Step(1 / 30.f);
        return controller;
    }
    // Two ranks are enough here: 0 stars stay on rank 0, which pays nothing, while 5 stars or more
    // reach rank 1 and its 10.
    vg::StarHuntEventInfo Edition(const std::string& map = "starhunt") {
        vg::StarHuntEventInfo info;
        info.EditionId = "e";
        info.MapId = map;
        info.Ranks = {{0, 0, {0, 0}}, {1, 5, {10, 0}}};
        return info;
    }

    TempFolder folder{"star-hunt-button"};
    std::optional<StarHuntEventController> hunt;
    engine::Runtime rt;
    std::vector<std::string> started;
    int scoreWindows = 0, popups = 0, dissolves = 0;
};

TEST_F(StarHuntButtonTest, ShownWhileAnEditionRunsAndOffersItsLastMatchingWorld) {
    auto* button = MakeButton();
    EXPECT_FALSE(button->Shown()) << "no edition yet";
    // The button already exists when the edition arrives and no frame runs before the check, so it
    // has to react to the controller's notice at once.
    hunt->ConfigureEvent(Edition());
    EXPECT_TRUE(button->Shown());
    ASSERT_NE(button->CurrentConfig(), nullptr);
    EXPECT_EQ(button->CurrentConfig()->LevelName, "Second") << "ids match ignoring case; the last one wins";
    button->OnEventButtonClicked();
    EXPECT_EQ(started, std::vector<std::string>{"Second"});

    hunt->CheckCompletedEvents({{"STAR_HUNT", "e", "FREE", ""}});
    EXPECT_FALSE(button->Shown()) << "the board's redeemed edition is withdrawn";
}

TEST_F(StarHuntButtonTest, AMapWithoutAWorldShowsTheButtonButAClickDoesNothing) {
    auto* button = MakeButton();
    hunt->ConfigureEvent(Edition("nowhere"));
    EXPECT_TRUE(button->Shown());
    button->OnEventButtonClicked();
    EXPECT_TRUE(started.empty());
}

TEST_F(StarHuntButtonTest, AfterThreeRunsTheScoreOpensOnEveryVisitUntilCollectedAndARedeemedEditionHides) {
    hunt->ConfigureEvent(Edition());
    // The best run has 7 stars, which passes the threshold of 5, so there is a prize to collect
    // and the score window opens instead of the popup.
    for (int stars : {3, 7, 1}) hunt->RegisterAttempt(stars);
    MakeButton();
    MakeButton();
    EXPECT_EQ(scoreWindows, 2) << "each visit opens the score window";
    // The record is marked directly, without a backend reply, so the next button learns of the
    // redemption from the record alone.
    hunt->Persistence()->RegisterEventWasRedeemed();
    auto* after = MakeButton();
    EXPECT_EQ(scoreWindows, 2);
    EXPECT_FALSE(after->Shown()) << "a redeemed edition is not offered again";
    EXPECT_EQ(popups, 0);
}

TEST_F(StarHuntButtonTest, ThreeEmptyRunsTellTheEventIsOverOnceThenTheButtonStaysHidden) {
    hunt->ConfigureEvent(Edition());
    // Three runs with 0 stars use up the attempts but leave nothing to collect, which selects the
    // popup over the score window.
    for (int i = 0; i < 3; ++i) hunt->RegisterAttempt(0);
    auto* first = MakeButton();
    EXPECT_EQ(popups, 1);
    EXPECT_EQ(scoreWindows, 0);
    EXPECT_TRUE(first->Shown());
    first->ShowStarHuntEventEndAnimation();
    EXPECT_EQ(dissolves, 1);
    // The button must not take clicks while it dissolves, although it still counts as shown.
    EXPECT_FALSE(first->_button->interactable);
    // 40 frames of 1/30 s are about 1.33 s, still short of 1.5 s. The 10 frames after them bring
    // the total to about 1.67 s, past the end.
    for (int i = 0; i < 40; ++i) rt.Step(1 / 30.f);
    EXPECT_TRUE(first->Shown()) << "the dissolve takes a second and a half";
    for (int i = 0; i < 10; ++i) rt.Step(1 / 30.f);
    EXPECT_FALSE(first->Shown());
    auto* later = MakeButton();
    EXPECT_EQ(popups, 1);
    EXPECT_FALSE(later->Shown());
}

TEST_F(StarHuntButtonTest, TheWorldSelectionInputStateSwitchesTheButton) {
    auto* button = MakeButton();
    hunt->ConfigureEvent(Edition());
    // Switching off first and then on again shows that the message's value is followed in both
    // directions and that the button is not left disabled.
    vg::MessageBroadcaster::Instance().BroadcastMessage(vg::ChangeWorldSelectionInputStateMessage(false));
    rt.Step(1 / 30.f);
    EXPECT_FALSE(button->_button->interactable);
    vg::MessageBroadcaster::Instance().BroadcastMessage(vg::ChangeWorldSelectionInputStateMessage(true));
    rt.Step(1 / 30.f);
    EXPECT_TRUE(button->_button->interactable);
}

}  // namespace
}  // namespace vgtest
