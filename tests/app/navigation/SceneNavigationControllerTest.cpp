// Scene changes: the fade panel, the transition scene and when memory is freed.

#include "app/navigation/testviews/TestSceneIntent.h"
#include "engine/core/UnusedAssets.h"
#include "tests/app/navigation/NavigationFixture.h"

namespace vg::testing {
namespace {

// Starts scene changes through the manager with small intent variants and compares what was seen
// on the way. The fade panel is sampled frame by frame while the navigation still runs, and the
// loaded scenes are read from the fixture's list. For the memory test a log hook, an asset
// unloader and the intent's own preparation write to one shared vector, so their interleaving can
// be compared as a whole.
struct Plain : TestSceneIntent {
    bool AnimatedTransition() const override { return false; }
};

struct Recording : TestSceneIntent {
    std::vector<std::string>* order = nullptr;
    engine::Routine PrepareToLoadScene() override { return Record(order); }
    // Static with the pointer as a parameter: the coroutine frame holds its own copy, so the body
    // does not depend on the intent being alive. The vector must still outlive the routine.
    static engine::Routine Record(std::vector<std::string>* order) {
        order->push_back("prepare");
        co_return;
    }
};

class SceneNavigationTest : public NavigationFixture {
protected:
    engine::Entity* Panel() { return nav->_transitionObject.Get(); }
    // Steps until the navigation ends, noting whether the fade panel ever showed.
    bool PanelShowedWhileNavigating() {
        // Sampled before the first step too, so a panel that is already active when the navigation
        // starts counts as shown.
        bool shown = Panel()->ActiveSelf();
        // The cap keeps a navigation that does not end from hanging the test.
        for (int i = 0; i < 600 && nav->IsNavigating(); ++i) {
            Frame();
            shown = shown || Panel()->ActiveSelf();
        }
        return shown;
    }
    void TearDown() override {
        // Reached through a static call, so a source left here would still be in force for the
        // next test.
        SceneNavigationController::LowEndDeviceSource() = {};
        NavigationFixture::TearDown();
    }
};

TEST_F(SceneNavigationTest, OnlyAnimatedChangesShowTheFadePanel) {
    nav->NavigateToNextView(std::make_shared<Plain>(), false, false);
    EXPECT_FALSE(PanelShowedWhileNavigating());
    nav->NavigateToNextView(std::make_shared<TestSceneIntent>(1), false, false);
    EXPECT_TRUE(PanelShowedWhileNavigating());
    Settle();
    EXPECT_FALSE(Panel()->ActiveSelf());
    auto* group = Panel()->GetComponent<engine::CanvasGroup>();
    EXPECT_FLOAT_EQ(group->alpha, 0);
    EXPECT_FALSE(group->blocksRaycasts);
}

TEST_F(SceneNavigationTest, ReplacingASceneWithItselfGoesThroughTheTransitionScene) {
    nav->NavigateToNextView(std::make_shared<Plain>(), false, false);
    Settle();
    // Drops the first navigation's loads, leaving those of the replace.
    loadedScenes.clear();
    nav->ReplaceView(std::make_shared<Plain>());
    EXPECT_TRUE(PanelShowedWhileNavigating());  // a replace always fades
    EXPECT_EQ(loadedScenes, (std::vector<std::string>{"TransitionScene", "TestScene"}));
}

TEST_F(SceneNavigationTest, MemoryIsFreedBeforeThePreparationOnlyOnLowEndDevices) {
    for (bool lowEnd : {false, true}) {
        SCOPED_TRACE(lowEnd);
        SceneNavigationController::LowEndDeviceSource() = [lowEnd] { return lowEnd; };
        std::vector<std::string> order;
        // The hook and the unloader below capture this iteration's vector by reference, so both
        // are removed before it goes out of scope.
        int hook = engine::Log::AddHook([&](const std::string& line, const std::string&, engine::LogType) {
            if (line.find("Freeing reserved memory") != std::string::npos) order.push_back("free");
        });
        // Unused assets go before the new scene's preparation loads its own.
        const int unloader = engine::UnusedAssets::AddUnloader([&] {
            order.push_back("unload");
            return std::size_t{0};
        });
        auto intent = std::make_shared<Recording>();
        intent->order = &order;
        nav->NavigateToNextView(intent, false, false);
        Settle();
        engine::Log::RemoveHook(hook);
        engine::UnusedAssets::RemoveUnloader(unloader);
        // A low-end device runs the free and unload pair twice, before and after the preparation;
        // other devices run it once, after.
        if (lowEnd)
            EXPECT_EQ(order, (std::vector<std::string>{"free", "unload", "prepare", "free", "unload"}));
        else
            EXPECT_EQ(order, (std::vector<std::string>{"prepare", "free", "unload"}));
    }
}

}  // namespace
}  // namespace vg::testing
