// The navigation manager's requests, their waiting and the stacks they leave.

#include "app/navigation/InGameResetConfirmationController.h"
#include "app/navigation/intents/BrimvalePlayerSceneIntent.h"
#include "app/navigation/intents/InGameResetConfirmationIntent.h"
#include "app/navigation/intents/PersonalGalleryWindowIntent.h"
#include "app/navigation/testviews/TestModalWindowIntent.h"
#include "app/navigation/testviews/TestSceneController.h"
#include "app/navigation/testviews/TestWindowIntent.h"
#include "app/windows/LoadingWindowController.h"
#include "engine/core/UnusedAssets.h"
#include "tests/app/navigation/NavigationFixture.h"

namespace vg::testing {
namespace {

// Sends scene and window requests to the navigation manager and checks the state they leave: scene
// stack, open windows, click blocker, analytics and log. Most tests follow one pattern, a base
// scene through Open, then a request, then Settle, then checks. Several make a request fail on
// purpose, to show that the manager goes idle, lifts the blocker and keeps its stacks in step with
// the screen. The second fixture follows the reset window through a reload of the game scene.
class NavigationManagerTest : public NavigationFixture {
protected:
    // Adds a scene on top without clearing anything, and returns the intent so a test can check by
    // pointer which one remains on the stack.
    std::shared_ptr<TestSceneIntent> Open(int position) {
        auto intent = std::make_shared<TestSceneIntent>(position);
        nav->NavigateToNextView(intent, false, false);
        Settle();
        return intent;
    }
    // Passes true for both clear flags on purpose: a window must ignore them, so the scenes below
    // stay.
    void OpenWindow(std::shared_ptr<WindowNavigationIntent> intent) {
        nav->NavigateToNextView(std::move(intent), true, true);
        Settle();
    }
};

TEST_F(NavigationManagerTest, BackOnTheBaseSceneOnlyFiresTheCallback) {
    Open(0);
    // Drops the event of the opening scene, so the empty list below speaks for Back alone.
    analytics->clear();
    int fired = 0;
    nav->Back([&] { ++fired; });
    EXPECT_EQ(fired, 1);  // ran in the request's first step: nothing to wait for
    EXPECT_FALSE(nav->IsNavigating());
    EXPECT_FALSE(BlockerOn());
    Settle();
    EXPECT_TRUE(ScreenEvents().empty());
    EXPECT_EQ(nav->SceneStack().size(), 1u);
}

// Unlike Back, BackFromScene does not run its callback when there is no scene to return to, so a
// caller cannot count on being called.
TEST_F(NavigationManagerTest, BackFromTheBaseSceneFiresNothing) {
    Open(0);
    bool fired = false;
    nav->BackFromScene([&] { fired = true; });
    Settle();
    EXPECT_FALSE(fired);
    EXPECT_EQ(nav->SceneStack().size(), 1u);
}

TEST_F(NavigationManagerTest, ClearFlagsApplyToScenesOnly) {
    Open(0);
    Open(1);
    OpenWindow(std::make_shared<TestWindowIntent>());
    // A window ignores both flags.
    EXPECT_EQ(nav->SceneStack().size(), 2u);
    // The same flags on a scene do clear: two scenes and an open window shrink to this one scene
    // with no window.
    auto last = std::make_shared<TestSceneIntent>(9);
    nav->NavigateToNextView(last, true, true);
    Settle();
    ASSERT_EQ(nav->SceneStack().size(), 1u);
    EXPECT_EQ(nav->SceneStack().front(), last);
    EXPECT_EQ(windows->OpenWindowCount(), 0u);
}

// With no window open, the view to be replaced is the top scene. Two scenes become one, and the
// new window then opens over the first.
TEST_F(NavigationManagerTest, ReplacingWithAWindowWhenNoneIsOpenGoesBackAScene) {
    auto first = Open(0);
    Open(1);
    nav->ReplaceView(std::make_shared<TestWindowIntent>(4, 0));
    Settle();
    ASSERT_EQ(nav->SceneStack().size(), 1u);
    EXPECT_EQ(nav->SceneStack().front(), first);
    EXPECT_EQ(nav->GetCurrentViewName(), "TestWindow");
    EXPECT_EQ(windows->OpenWindowCount(), 1u);
}

TEST_F(NavigationManagerTest, WaitingRequestsRunOneAfterAnotherInOrder) {
    Open(0);
    nav->NavigateToNextView(std::make_shared<TestSceneIntent>(1), false, false);
    // Proves that the first request is still running, so the two below really have to wait instead
    // of starting at once.
    ASSERT_TRUE(nav->IsNavigating());
    nav->NavigateToNextView(std::make_shared<TestWindowIntent>(0, 1), false, false);
    nav->NavigateToNextView(std::make_shared<TestModalWindowIntent>(1, 1), false, false);
    // One call covers all three requests, so IsNavigating must stay true from one waiting request
    // to the next.
    Settle();
    EXPECT_EQ(nav->SceneStack().size(), 2u);
    // Both windows belong to the second scene, because each request was applied to the stacks as
    // they stood when its turn came.
    EXPECT_EQ(nav->SceneStack().back()->WindowNavigationIntents().size(), 2u);
    EXPECT_EQ(nav->GetCurrentViewName(), "TestWindowModal");
    // One event per navigation end, in order, numbered from the first.
    auto events = ScreenEvents();
    // Three requests plus the opening scene, whose event has index 0; the three of interest follow
    // it.
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[1], "TestScene#1");
    EXPECT_EQ(events[2], "TestWindow#2");
    EXPECT_EQ(events[3], "TestWindowModal#3");
}

TEST_F(NavigationManagerTest, CurrentViewNamesFollowTheStacks) {
    // Before any scene has been opened the name is empty, and asking for it must not fail.
    EXPECT_EQ(nav->GetCurrentSceneName(), "");
    Open(0);
    EXPECT_EQ(nav->GetCurrentViewName(), "TestScene");
    OpenWindow(std::make_shared<TestModalWindowIntent>());
    EXPECT_EQ(nav->GetCurrentViewName(), "TestWindowModal");
    EXPECT_EQ(nav->GetCurrentWindowAnalyticsName(), "TestWindowModal");
    // With a single window open, the previous name is that of the scene below it.
    EXPECT_EQ(nav->GetPreviousWindowAnalyticsName(), "TestScene");
    EXPECT_EQ(nav->GetCurrentWindowIntentId(), WindowId::TestWindowModal);
    EXPECT_TRUE(nav->HasSomeWindowOnStack());
}

TEST_F(NavigationManagerTest, AWindowWithoutTemplateEndsTheNavigationCleanly) {
    Open(0);
    // Counted beforehand so that a holder left behind by the failed opening would show as a higher
    // number.
    size_t holders = windows->_windowParent->ChildCount();
    nav->NavigateToNextView(std::make_shared<PersonalGalleryWindowIntent>(), true, false);
    Settle();
    EXPECT_TRUE(Logged(engine::LogType::Error, "PersonalGalleryWindowIntent"));
    EXPECT_FALSE(BlockerOn());
    EXPECT_FALSE(nav->IsNavigating());
    EXPECT_FALSE(nav->HasSomeWindowOnStack()) << "the intent stack no longer matches the screen";
    EXPECT_EQ(windows->_windowParent->ChildCount(), holders);
    // Navigation goes on working.
    OpenWindow(std::make_shared<TestWindowIntent>());
    EXPECT_EQ(nav->GetCurrentViewName(), "TestWindow");
}

// Takes the id of the ordinary test window, so the usual intent leads to it, and then fails in
// Setup, when its entity already exists.
struct FailingController : WindowController {
    WindowId Id() const override { return WindowId::TestWindow; }
    void Setup(std::shared_ptr<WindowNavigationIntent>) override { throw std::runtime_error("no data"); }
};

// The failure comes after the window was created, so the manager has to undo that work: no holder,
// no open window and no intent may remain, and the exception must reach the log.
TEST_F(NavigationManagerTest, AWindowThatFailsToSetUpLeavesNoHolder) {
    rt.RegisterTemplate("TestWindow", [](engine::Entity& root) { root.AddComponent<FailingController>(); });
    Open(0);
    nav->NavigateToNextView(std::make_shared<TestWindowIntent>(), true, false);
    Settle();
    EXPECT_EQ(windows->_windowParent->ChildCount(), 0u);
    EXPECT_EQ(windows->OpenWindowCount(), 0u);
    EXPECT_FALSE(nav->HasSomeWindowOnStack());
    EXPECT_FALSE(BlockerOn());
    EXPECT_TRUE(Logged(engine::LogType::Exception, "no data"));
}

TEST_F(NavigationManagerTest, AFailingPreparationLeavesTheManagerIdle) {
    // Fails after one frame, so the exception arises while the navigation is already under way and
    // not inside the call that requested it.
    struct Broken : TestSceneIntent {
        engine::Routine PrepareToLoadScene() override { return Fail(); }
        static engine::Routine Fail() {
            co_await engine::NextFrame{};
            throw std::runtime_error("bundle missing");
        }
    };
    Open(0);
    nav->NavigateToNextView(std::make_shared<Broken>(), false, false);
    Settle();
    EXPECT_FALSE(nav->IsNavigating());
    EXPECT_FALSE(BlockerOn());
    EXPECT_TRUE(Logged(engine::LogType::Exception, "bundle missing"));
}

TEST_F(NavigationManagerTest, AFailedReturnToTheFirstSceneHidesTheLoadingWindow) {
    // The count goes up each time a preparation is requested and is handed to the coroutine by
    // value. The first visit gets 1 and succeeds; the return gets 2 and throws.
    struct FailsSecondTime : TestSceneIntent {
        int prepared = 0;
        engine::Routine PrepareToLoadScene() override { return Prepare(++prepared); }
        static engine::Routine Prepare(int count) {
            if (count > 1) throw std::runtime_error("bundle gone");
            co_return;
        }
    };
    // The overlay has to be created here, as its instance is asked below whether it still blocks.
    rt.Instantiate(ShellScenes::LoadingWindow);
    nav->NavigateToNextView(std::make_shared<FailsSecondTime>(), false, false);
    Settle();
    Open(1);
    nav->BackToFirstSceneIntent();
    Settle();
    EXPECT_TRUE(Logged(engine::LogType::Exception, "bundle gone"));
    for (int i = 0; i < 20; ++i) Frame();  // the hide fade ends
    EXPECT_FALSE(LoadingWindowController::Instance()->Blocking());
    EXPECT_FALSE(nav->IsNavigating());
    EXPECT_FALSE(BlockerOn());
}

// The blocker has two independent holders, a running navigation and a running tap. It stays on
// while either of them needs it, so releasing one must not switch it off for the other.
TEST_F(NavigationManagerTest, TheTapButtonNeverLiftsANavigationsBlocker) {
    Open(0);
    nav->NavigateToNextView(std::make_shared<TestSceneIntent>(1), false, false);
    ASSERT_TRUE(BlockerOn());
    nav->SetClickerBlockerState(true);
    nav->SetClickerBlockerState(false);
    EXPECT_TRUE(BlockerOn());
    EXPECT_TRUE(nav->IsNavigating());
    Settle();
    EXPECT_FALSE(BlockerOn());
    // And a navigation ending does not lift a running tap's blocker.
    nav->SetClickerBlockerState(true);
    // A whole navigation starts and ends here while the tap still holds the blocker.
    OpenWindow(std::make_shared<TestWindowIntent>());
    EXPECT_TRUE(BlockerOn());
    nav->SetClickerBlockerState(false);
    EXPECT_FALSE(BlockerOn());
}

TEST_F(NavigationManagerTest, SceneControllerWithoutItsIntentGetsNone) {
    // Loads the scene straight through the runtime, past the manager, so no intent exists for its
    // controller. It must cope with that and show position 0.
    rt.LoadScene("TestScene");
    Frames(2);
    auto* controller = rt.FindObjectOfType<TestSceneController>();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->Intent, nullptr);
    EXPECT_EQ(controller->_text->text, "Scene Stack Position: 0");
}

TEST_F(NavigationManagerTest, LowMemoryDropsWarmedTemplatesAndFreesMemory) {
    // Marks every row for warm-up, so the first one is certain to have a cached template to lose.
    for (auto& row : windows->_windowTemplateReferences) row._warmUp = true;
    nav->WarmUpWindows();
    Frames(4);
    ASSERT_TRUE(windows->_windowTemplateReferences.front().HasCachedTemplate());
    int unloads = 0;
    // Stands in for a real unloader and reports 0 bytes freed; only the number of calls matters.
    const int unloader = engine::UnusedAssets::AddUnloader([&] {
        ++unloads;
        return std::size_t{0};
    });
    rt.SendLowMemory();
    // No frame has run since the warning, so the cached templates must be dropped within the call
    // itself.
    EXPECT_FALSE(windows->_windowTemplateReferences.front().HasCachedTemplate());
    EXPECT_TRUE(
        Logged(engine::LogType::Debug, "<color=red>[NavigationManager]</color> Received Memory Warning! "));
    EXPECT_TRUE(Logged(engine::LogType::Debug,
                       "<color=yellow>[NavigationManager]</color> Freeing reserved memory! "));
    EXPECT_EQ(unloads, 0) << "unused assets are unloaded one frame after the clean-up starts";
    Frames(2);
    EXPECT_GE(unloads, 1) << "the clean-up unloads the unused assets";
    // The unloader refers to a local counter, so it must not stay registered after the test.
    engine::UnusedAssets::RemoveUnloader(unloader);
}

class ResetConfirmation : public NavigationFixture {};

TEST_F(ResetConfirmation, ReloadsTheGameSceneWithItsOwnIntent) {
    // A scene with a single entity is enough, since the test is about the stacks and the load
    // order and not about the game.
    rt.RegisterScene("BrimvalePlayer", [](engine::Scene&) { engine::Entity::Create("World"); });
    std::vector<std::string> deleted;
    BrimvalePlayerSceneIntent::DeleteLocalSave() = [&](const std::string& id) { deleted.push_back(id); };
    auto config = std::make_shared<WorldSelectionConfig>();
    config->WorldData.WorldId = "greenhills-1";
    auto player = std::make_shared<BrimvalePlayerSceneIntent>(config, nullptr, false, false);
    // Watches the intent without keeping it alive. Once player is reset, it can be locked at the
    // end only if the manager held on to the same object throughout the reload.
    std::weak_ptr<BrimvalePlayerSceneIntent> watch = player;
    nav->NavigateToNextView(std::make_shared<TestSceneIntent>(0), false, false);
    Settle();
    nav->NavigateToNextView(player, false, false);
    Settle();
    player.reset();  // only the stack holds it now
    nav->NavigateToNextView(std::make_shared<InGameResetConfirmationIntent>(), true, false);
    Settle();
    auto* confirm = dynamic_cast<InGameResetConfirmationController*>(windows->GetFocusedView());
    ASSERT_NE(confirm, nullptr);

    // Forgets the scenes loaded while getting here, so the list below holds the reload alone.
    loadedScenes.clear();
    confirm->_confirmButton->Press();
    Settle();
    EXPECT_EQ(deleted, (std::vector<std::string>{"greenhills-1"}));
    // The game scene is reached through the transition scene, so it is loaded anew even though it
    // was already the current one.
    EXPECT_EQ(loadedScenes, (std::vector<std::string>{"TransitionScene", "BrimvalePlayer"}));
    // Still two scenes: the reload puts the same intent back in its place instead of adding
    // another.
    ASSERT_EQ(nav->SceneStack().size(), 2u);
    EXPECT_EQ(nav->SceneStack().back(), watch.lock());
    // Confirming asks for the save to be deleted and the preparation carries it out, after which
    // the flag is down again.
    EXPECT_FALSE(watch.lock()->NeedDeleteSave);
    EXPECT_FALSE(nav->HasSomeWindowOnStack());
    EXPECT_EQ(windows->OpenWindowCount(), 0u);
    BrimvalePlayerSceneIntent::DeleteLocalSave() = {};
}

// Cancelling takes away only the window; the scene below becomes the current view again.
TEST_F(ResetConfirmation, CancelClosesTheWindow) {
    nav->NavigateToNextView(std::make_shared<TestSceneIntent>(0), false, false);
    Settle();
    nav->NavigateToNextView(std::make_shared<InGameResetConfirmationIntent>(), true, false);
    Settle();
    auto* confirm = dynamic_cast<InGameResetConfirmationController*>(windows->GetFocusedView());
    ASSERT_NE(confirm, nullptr);
    confirm->_cancelButton->Press();
    Settle();
    EXPECT_FALSE(nav->HasSomeWindowOnStack());
    EXPECT_EQ(nav->GetCurrentViewName(), "TestScene");
}

}  // namespace
}  // namespace vg::testing
