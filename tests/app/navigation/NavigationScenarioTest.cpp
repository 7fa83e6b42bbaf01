// The navigation test scene and windows driven as a player would, step by step.

#include "app/navigation/testviews/TestModalWindowController.h"
#include "app/navigation/testviews/TestSceneController.h"
#include "app/navigation/testviews/TestWindowController.h"
#include "app/windows/LoadingWindowController.h"
#include "tests/app/navigation/NavigationFixture.h"

namespace vg::testing {
namespace {

class NavigationScenario : public NavigationFixture {
protected:
    TestSceneController* Scene() { return rt.FindObjectOfType<TestSceneController>(); }
    template <class T>
    T* Front() {
        return dynamic_cast<T*>(windows->GetFocusedView());
    }
    std::vector<WindowId> WindowIntents() const {
        std::vector<WindowId> ids;
        for (auto& w : nav->SceneStack().back()->WindowNavigationIntents()) ids.push_back(w->Id());
        return ids;
    }
    std::vector<std::string> Holders() const {
        std::vector<std::string> names;
        for (auto& child : windows->_windowParent->Children())
            if (!child->IsDestroyPending()) names.push_back(child->GetName());
        return names;
    }
};

TEST_F(NavigationScenario, WalksEveryKindOfNavigation) {
    // Next: the first scene.
    nav->NavigateToNextView(std::make_shared<TestSceneIntent>(0), true, false);
    EXPECT_TRUE(BlockerOn());
    Settle();
    ASSERT_NE(Scene(), nullptr);
    TestSceneController* scene0 = Scene();
    EXPECT_EQ(scene0->_text->text, "Scene Stack Position: 0");
    EXPECT_EQ(nav->SceneStack().size(), 1u);
    EXPECT_EQ(nav->GetCurrentViewName(), "TestScene");
    EXPECT_EQ(ScreenEvents(), (std::vector<std::string>{"TestScene#0"}));
    EXPECT_EQ(scene0->FocusGained, 1);
    EXPECT_FALSE(BlockerOn());
    EXPECT_FALSE(nav->MultitouchEnabled());

    // Next: a full-screen window, then a modal one over it.
    scene0->_openWindowButton->Press();
    Settle();
    auto* window = Front<TestWindowController>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->_text->text, "Window Stack Position: 0");
    EXPECT_EQ(scene0->FocusLost, 1);
    EXPECT_EQ(window->FocusGained, 1);
    window->_modalWindowButton->Press();
    Settle();
    auto* modal = Front<TestModalWindowController>();
    ASSERT_NE(modal, nullptr);
    EXPECT_EQ(modal->_text->text, "Window Stack Position: 1");
    EXPECT_EQ(window->FocusLost, 1);
    EXPECT_EQ(WindowIntents(), (std::vector<WindowId>{WindowId::TestWindow, WindowId::TestWindowModal}));
    // The full-screen window stays visible behind the modal one.
    EXPECT_EQ(Holders(),
              (std::vector<std::string>{"WindowHolder - TestWindow", "WindowHolder - TestWindowModal"}));
    EXPECT_TRUE(window->GetEntity().ActiveInHierarchy());
    EXPECT_EQ(nav->GetCurrentViewName(), "TestWindowModal");

    // Replace: the modal is closed and a new one opened; a back asked meanwhile waits for it.
    analytics->clear();
    nav->ReplaceView(std::make_shared<TestModalWindowIntent>(7, 0));
    bool backRan = false;
    nav->Back([&] { backRan = true; });
    // The back waits for the whole replace: every frame stays blocked, and it only runs once the
    // new modal is open.
    bool sawNewModal = false;
    for (int frame = 0; frame < 300 && !backRan; ++frame) {
        EXPECT_TRUE(BlockerOn()) << "the blocker dropped, frame " << frame;
        Frame();
        auto* front = Front<TestModalWindowController>();
        if (front && front != modal && front->Intent()->CurrentStack() == 7) sawNewModal = true;
    }
    EXPECT_TRUE(sawNewModal);
    Settle();
    EXPECT_TRUE(backRan);
    // The replace's inner back and next and its own end each report a view; then the back.
    EXPECT_EQ(ScreenEvents(), (std::vector<std::string>{"TestWindow#3", "TestWindowModal#4",
                                                        "TestWindowModal#5", "TestWindow#6"}));
    EXPECT_EQ(WindowIntents(), (std::vector<WindowId>{WindowId::TestWindow}));
    EXPECT_EQ(Holders(), (std::vector<std::string>{"WindowHolder - TestWindow"}));
    EXPECT_EQ(nav->ViewAppearedCount(), 7);

    // Next scene from the window: its scene's windows are cleared, positions count up.
    window = Front<TestWindowController>();
    ASSERT_NE(window, nullptr);
    window->_nextSceneButton->Press();
    Settle();
    EXPECT_EQ(nav->SceneStack().size(), 2u);
    EXPECT_FALSE(nav->SceneStack().front()->HasWindowInStack());
    EXPECT_TRUE(Holders().empty());
    EXPECT_EQ(Scene()->_text->text, "Scene Stack Position: 1");
    for (int expected : {2, 3}) {
        Scene()->_nextButton->Press();
        Settle();
        EXPECT_EQ(Scene()->_text->text, "Scene Stack Position: " + std::to_string(expected));
    }
    EXPECT_EQ(nav->SceneStack().size(), 4u);

    // Back from scene: through the positions in reverse, the callback after each.
    int backs = 0;
    for (int expected : {2, 1}) {
        nav->BackFromScene([&] { ++backs; });
        Settle();
        EXPECT_EQ(Scene()->_text->text, "Scene Stack Position: " + std::to_string(expected));
    }
    EXPECT_EQ(backs, 2);
    EXPECT_EQ(nav->GetPreviousWindowAnalyticsName(), "TestScene");

    // A window over scene 1 and back from scene: scene 0 comes back bare.
    Scene()->_openWindowButton->Press();
    Settle();
    EXPECT_EQ(nav->GetCurrentViewName(), "TestWindow");
    Front<TestWindowController>()->_backSceneButton->Press();
    Settle();
    EXPECT_EQ(nav->SceneStack().size(), 1u);
    EXPECT_TRUE(Holders().empty());
    EXPECT_EQ(Scene()->_text->text, "Scene Stack Position: 0");
    for (int i = 0; i < 2; ++i) {
        Scene()->_nextButton->Press();
        Settle();
    }
    EXPECT_EQ(nav->SceneStack().size(), 3u);

    // Back to the first scene: the bottom intent itself is reloaded through the transition
    // scene, under the loading window.
    rt.Instantiate(ShellScenes::LoadingWindow);
    auto* loading = LoadingWindowController::Instance();
    ASSERT_NE(loading, nullptr);
    std::shared_ptr<SceneNavigationIntent> first = nav->SceneStack().front();
    std::weak_ptr<SceneNavigationIntent> watch = first;
    first.reset();
    loadedScenes.clear();
    nav->BackToFirstSceneIntent();
    EXPECT_TRUE(loading->Blocking());
    Settle();
    for (int i = 0; i < 20; ++i) Frame();  // the hide fade ends
    EXPECT_FALSE(loading->Blocking());
    ASSERT_EQ(nav->SceneStack().size(), 1u);
    EXPECT_EQ(nav->SceneStack().front(), watch.lock()) << "the first intent was freed on the way";
    EXPECT_EQ(loadedScenes, (std::vector<std::string>{"TransitionScene", "TestScene"}));
    EXPECT_EQ(Scene()->_text->text, "Scene Stack Position: 0");

    // Close all: both windows go at once, the intents with them.
    Scene()->_openWindowButton->Press();
    Settle();
    Front<TestWindowController>()->_modalWindowButton->Press();
    Settle();
    ASSERT_EQ(Holders().size(), 2u);
    nav->CloseAllWindows();
    EXPECT_TRUE(Holders().empty());
    EXPECT_FALSE(nav->HasSomeWindowOnStack());
    EXPECT_EQ(nav->GetCurrentWindowIntentId(), WindowId::None);
    Frame();
    EXPECT_EQ(windows->_windowParent->ChildCount(), 0u);

    // Warm-up: once per manager.
    EXPECT_FALSE(nav->WarmedUp());
    nav->WarmUpWindows();
    Frames(3);
    EXPECT_TRUE(nav->WarmedUp());
    EXPECT_FALSE(BlockerOn());
}

TEST_F(NavigationScenario, MultitouchFollowsTheFrontView) {
    struct Multi : TestSceneIntent {
        bool UseMultitouch() const override { return true; }
    };
    std::vector<bool> switched;
    NavigationManager::MultitouchSwitch() = [&](bool on) { switched.push_back(on); };
    nav->NavigateToNextView(std::make_shared<Multi>(), true, false);
    Settle();
    EXPECT_TRUE(nav->MultitouchEnabled());
    Scene()->_openWindowButton->Press();
    Settle();
    EXPECT_FALSE(nav->MultitouchEnabled());
    nav->Back();
    Settle();
    EXPECT_TRUE(nav->MultitouchEnabled());
    EXPECT_EQ(switched, (std::vector<bool>{true, false, true}));
    NavigationManager::MultitouchSwitch() = {};
}

}  // namespace
}  // namespace vg::testing
