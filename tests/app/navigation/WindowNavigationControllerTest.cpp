// Opening, closing and warming up windows, without the manager in between.

#include "app/navigation/testviews/TestModalWindowIntent.h"
#include "app/navigation/testviews/TestWindowController.h"
#include "app/navigation/testviews/TestWindowIntent.h"
#include "tests/app/navigation/NavigationFixture.h"

namespace vg::testing {
namespace {

// Starts the window controller's routines directly and checks three things that change at
// different moments: the list of open windows, the alpha of each window's canvas group, and the
// holder entities under the window parent. A window leaves the list as soon as its closing starts,
// while its holder lives on until the fade is over and the next frame destroys it. The last tests
// cover the template cache that warming up fills and the typed access to a controller's intent.
struct DestroyOrder : engine::Component {
    std::vector<std::string>* log = nullptr;
    std::string label;
    void OnDestroy() override {
        // The component is added before its log is set, so a null log is allowed and records
        // nothing.
        if (log) log->push_back(label);
    }
};

struct Instant : TestWindowIntent {
    using TestWindowIntent::TestWindowIntent;
    bool HasTransition() const override { return false; }
};

class WindowNavigationTest : public NavigationFixture {
protected:
    engine::RoutineHandle Open(std::shared_ptr<WindowNavigationIntent> intent) {
        return windows->StartRoutine(windows->Navigate(std::move(intent)));
    }
    // Needs at least one open window, since back() on an empty list is undefined.
    float FrontAlpha() const { return windows->OpenWindows().back().WindowCanvasGroup->alpha; }
};

TEST_F(WindowNavigationTest, FadesWindowsInAndOut) {
    auto opening = Open(std::make_shared<TestWindowIntent>());
    // The window is listed before any frame has passed, because the routine runs up to its first
    // wait when started.
    ASSERT_EQ(windows->OpenWindowCount(), 1u);
    EXPECT_EQ(windows->OpenWindows().back().Holder->GetName(), "WindowHolder - TestWindow");
    EXPECT_FLOAT_EQ(FrontAlpha(), 0);
    int frames = 0;
    while (opening.IsRunning() && frames < 100) {
        Frame();
        ++frames;
    }
    EXPECT_FLOAT_EQ(FrontAlpha(), 1);
    EXPECT_GE(frames, 12);  // 0.2 s at 60 frames a second
    // Taken before closing, as the list no longer holds the window afterwards. The reference turns
    // false once the component is destroyed, which is how the end of the fade is seen.
    engine::Ref<engine::CanvasGroup> group = windows->OpenWindows().back().WindowCanvasGroup;
    auto closing = windows->StartRoutine(windows->Back());
    EXPECT_EQ(windows->OpenWindowCount(), 0u);
    // Three frames are 0.05 s, a quarter of the fade, so alpha must lie strictly between the ends.
    Frames(3);
    EXPECT_LT(group->alpha, 1);
    EXPECT_GT(group->alpha, 0);
    Frames(30);
    EXPECT_FALSE(group);
}

TEST_F(WindowNavigationTest, AWindowWithoutTransitionAppearsAndGoesAtOnce) {
    auto opening = Open(std::make_shared<Instant>());
    EXPECT_FALSE(opening.IsRunning());
    EXPECT_FLOAT_EQ(FrontAlpha(), 1);
    engine::Ref<engine::CanvasGroup> group = windows->OpenWindows().back().WindowCanvasGroup;
    auto closing = windows->StartRoutine(windows->Back());
    EXPECT_FALSE(closing.IsRunning());
    EXPECT_FLOAT_EQ(group->alpha, 0);
    // The closing routine has already finished, but the holder is destroyed only with the next
    // frame.
    Frame();
    EXPECT_FALSE(group);
}

TEST_F(WindowNavigationTest, BackWithNothingOpenDoesNothing) {
    auto closing = windows->StartRoutine(windows->Back());
    EXPECT_FALSE(closing.IsRunning());
    EXPECT_EQ(windows->GetFocusedView(), nullptr);
}

TEST_F(WindowNavigationTest, CloseAllDestroysFrontFirstWithoutFading) {
    std::vector<std::string> order;
    Open(std::make_shared<Instant>(0));
    Open(std::make_shared<TestModalWindowIntent>(1));
    Open(std::make_shared<Instant>(2));
    // Gives the modal window, the only one of the three with a transition, time to reach full
    // alpha.
    Frames(20);
    ASSERT_EQ(windows->OpenWindowCount(), 3u);
    int index = 0;
    for (auto& data : windows->OpenWindows()) {
        auto* watch = data.Holder->AddComponent<DestroyOrder>();
        watch->log = &order;
        // The index follows the opening order, so the labels end in 0, 1 and 2 and the destruction
        // log must read 2, 1, 0.
        watch->label = data.Holder->GetName() + " " + std::to_string(index++);
        EXPECT_FLOAT_EQ(data.WindowCanvasGroup->alpha, 1);
    }
    windows->CloseAll();
    EXPECT_EQ(windows->OpenWindowCount(), 0u);
    Frame();
    EXPECT_EQ(order,
              (std::vector<std::string>{"WindowHolder - TestWindow 2", "WindowHolder - TestWindowModal 1",
                                        "WindowHolder - TestWindow 0"}));
    EXPECT_EQ(windows->_windowParent->ChildCount(), 0u);
}

TEST_F(WindowNavigationTest, ReplaceFadesOutEveryOpenWindow) {
    Open(std::make_shared<Instant>(0));
    Open(std::make_shared<Instant>(1));
    windows->StartRoutine(windows->Replace(std::make_shared<TestModalWindowIntent>(2)));
    ASSERT_EQ(windows->OpenWindowCount(), 1u);
    // The new window plus the two old ones, which are off the list but still fading. They are
    // Instant windows, so a replace fades out even those that have no transition of their own.
    EXPECT_EQ(windows->_windowParent->ChildCount(), 3u);
    Frames(25);  // the pushed-away windows take 0.3 s
    EXPECT_EQ(windows->_windowParent->ChildCount(), 1u);
}

TEST_F(WindowNavigationTest, WarmUpOfFiveRowsTakesFourFrames) {
    int loads = 0;
    WindowData::TemplateLoader() = [&](const ResourceInfo& info) {
        ++loads;
        return std::make_shared<WindowTemplate>(WindowTemplate{info.AssetName()});
    };
    windows->_windowTemplateReferences.clear();
    for (int i = 0; i < 5; ++i) {
        WindowData row;
        row._id = static_cast<WindowId>(100 + i);
        // Rows 0, 2 and 4 are marked for warm-up; rows 1 and 3 are not.
        row._warmUp = i % 2 == 0;
        row._windowTemplate._assetName = "T" + std::to_string(i);
        windows->_windowTemplateReferences.push_back(row);
    }
    auto warm = windows->StartRoutine(windows->WarmUpAsync());
    EXPECT_EQ(loads, 0);
    // Starts at one to count the step that ran when the routine was started, so the expected four
    // means three calls to Frame().
    int frames = 1;
    while (warm.IsRunning()) {
        Frame();
        ++frames;
    }
    EXPECT_EQ(frames, 4);
    // All five rows are loaded during the warm-up, but only the marked ones keep their template,
    // as the two checks below show.
    EXPECT_EQ(loads, 5);
    EXPECT_TRUE(windows->_windowTemplateReferences[0].HasCachedTemplate());
    EXPECT_FALSE(windows->_windowTemplateReferences[1].HasCachedTemplate());
    // Warmed rows load once; the others on every use.
    windows->_windowTemplateReferences[0].WindowTemplateAsset();
    windows->_windowTemplateReferences[1].WindowTemplateAsset();
    // Row 0 answers from its cache and row 1 loads again, so five becomes six.
    EXPECT_EQ(loads, 6);
    // After low memory a warmed row loads again and keeps it again.
    windows->FreeWarmedAssets();
    EXPECT_FALSE(windows->_windowTemplateReferences[0].HasCachedTemplate());
    windows->_windowTemplateReferences[0].WindowTemplateAsset();
    windows->_windowTemplateReferences[0].WindowTemplateAsset();
    // The first use after freeing loads once and the second finds the cache, so six becomes seven.
    EXPECT_EQ(loads, 7);
    EXPECT_TRUE(windows->_windowTemplateReferences[0].HasCachedTemplate());
    // The loader captures a local counter by reference and is reached through a static call, so it
    // must not outlive this test.
    WindowData::TemplateLoader() = {};
}

TEST_F(WindowNavigationTest, ControllerIntentIsNullBeforeSetup) {
    TestWindowController controller;
    EXPECT_EQ(controller.Intent(), nullptr);
    // The qualified call runs the base class's Setup, which accepts an intent of the wrong type;
    // the mismatch comes out only when the typed Intent() is read.
    controller.WindowController::Setup(std::make_shared<TestModalWindowIntent>());
    EXPECT_THROW(controller.Intent(), std::bad_cast);
}

}  // namespace
}  // namespace vg::testing
