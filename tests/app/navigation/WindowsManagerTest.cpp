// The second window framework: the window stack, its transitions and the screen turns.

#include "app/windows/ShellTexts.h"
#include "app/windows/manager/FadeTransition.h"
#include "app/windows/manager/PanToRightWindowTransition.h"
#include "app/windows/manager/RotationTransition.h"
#include "app/windows/manager/WindowTransitionController.h"
#include "app/windows/manager/WindowsManager.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "gtest/gtest.h"

namespace vg {
namespace {

using engine::ScreenOrientation;

// Exercises a window manager that creates each window from a template registered for its type,
// puts it in a holder and lets a transition show or remove it. Most tests swap in a recording
// transition that logs its start and ends only when told, so the state during a transition can be
// checked without timing. The others run the real fade, pan and rotation by stepping frames.
// Templates are run when a window is shown, so a test that registers a name again changes the
// windows opened afterwards.
struct PlainWindow : AbstractWindow {
    std::any received;
    void SetupWindow(engine::Entity* holder, CloseOperation close, DestroyOperation destroy,
                     const std::any& args) override {
        AbstractWindow::SetupWindow(holder, std::move(close), std::move(destroy), args);
        // Kept so that a test can read back what ShowWindow was given; the base class got the same
        // object by const reference, so it is unchanged here.
        received = args;
    }
};
// Adds nothing of its own. The manager finds a template by window type, so each kind of window
// needs a distinct type.
struct FadingWindow : PlainWindow {};
struct PortraitWindow : PlainWindow {};
struct PanWindow : PlainWindow {};

// A transition that records which one ran and finishes when told.
template <class Base>
struct RecordedAs : Base {
    using Run = WindowTransition::Run;
    // Must be set before the first transition starts, as both Begin methods write through it
    // unchecked.
    std::vector<std::string>* log = nullptr;
    std::string name;
    std::vector<std::shared_ptr<Run>> runs;
    // Records the run and returns a routine that does nothing, so the transition stays pending
    // until FinishAll().
    engine::Routine BeginOpenWindowTransition(std::shared_ptr<Run> run,
                                              engine::Ref<engine::Entity>) override {
        log->push_back(name + " open");
        runs.push_back(run);
        return Nothing();
    }
    engine::Routine BeginCloseWindowTransition(std::shared_ptr<Run> run,
                                               engine::Ref<engine::Entity>) override {
        log->push_back(name + " close");
        runs.push_back(run);
        return Nothing();
    }
    // Takes a copy and empties the list before finishing, so a transition started from a finish
    // callback can add its run without disturbing the loop. That new run waits for the next call.
    void FinishAll() {
        auto pending = runs;
        runs.clear();
        // The explicit this is needed because the method comes from a base class that depends on
        // the template parameter.
        for (auto& r : pending) this->FinishTransition(r);
    }
    static engine::Routine Nothing() { co_return; }
};
using Recorded = RecordedAs<WindowTransition>;
using RecordedRotation = RecordedAs<RotationTransition>;

class WindowsManagerTest : public ::testing::Test {
protected:
    // The screen state is static, so it is reset here and again in TearDown to keep one test's
    // orientation out of the next.
    void SetUp() override {
        engine::Screen::Reset();
        engine::Screen::SetSize(1280, 720);
        rt.RegisterTemplate("Holder", [](engine::Entity& e) {
            e.UseTransform<engine::RectTransform>();
            e.AddComponent<engine::CanvasGroup>();
        });
        fade = std::make_shared<FadeTransition>();
        // Half a second is 30 frames at the step used by Frames(), which the fade tests' frame
        // counts rely on.
        fade->_animationTime = 0.5f;
        ordinary = std::make_shared<Recorded>();
        ordinary->log = &log;
        ordinary->name = "ordinary";
        rotation = std::make_shared<RotationTransition>();
        // Names the template registered just below, from which the rotation makes its cover.
        rotation->_rotationHelper = "Cover";
        rt.RegisterTemplate("Cover", [](engine::Entity& e) { e.UseTransform<engine::RectTransform>(); });
        rt.RegisterTemplate("Plain", [](engine::Entity& e) {
            e.UseTransform<engine::RectTransform>();
            e.AddComponent<PlainWindow>();
        });
        // Captures the fixture, so the transition is read when a window is created. All windows
        // made from this template share the one object.
        rt.RegisterTemplate("Fading", [this](engine::Entity& e) {
            e.UseTransform<engine::RectTransform>();
            e.AddComponent<FadingWindow>()->_windowTransition = ordinary;
        });
        rt.RegisterTemplate("Portrait", [this](engine::Entity& e) {
            e.UseTransform<engine::RectTransform>();
            auto* w = e.AddComponent<PortraitWindow>();
            w->_windowTransition = ordinary;
            w->_rotationTransition = rotation;
            w->_isPortrait = true;
        });
        engine::Entity* root = engine::Entity::Create("UI");
        canvas = engine::Entity::Create("WindowCanvas", root);
        canvas->UseTransform<engine::RectTransform>();
        manager = root->AddComponent<WindowsManager>();
        manager->_windowCanvas = canvas;
        manager->_holderTemplate = "Holder";
        manager->AddTemplate<PlainWindow>("Plain");
        manager->AddTemplate<FadingWindow>("Fading");
        manager->AddTemplate<PortraitWindow>("Portrait");
        transitions = root->AddComponent<WindowTransitionController>();
        transitions->_canvasRect = canvas;
    }
    void TearDown() override { engine::Screen::Reset(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) rt.Step(1 / 60.f);
    }
    // Destroyed children can remain in the list until the frame ends, so those already marked are
    // left out.
    int Live() const {
        int n = 0;
        for (auto& c : canvas->Children())
            if (!c->IsDestroyPending()) ++n;
        return n;
    }

    // Declared first, so it exists before the other members and is destroyed after them.
    engine::Runtime rt;
    std::vector<std::string> log;
    std::shared_ptr<FadeTransition> fade;
    std::shared_ptr<Recorded> ordinary;
    std::shared_ptr<RotationTransition> rotation;
    // This and the two pointers after it only refer to objects that SetUp creates in the runtime;
    // the fixture does not own them.
    engine::Entity* canvas = nullptr;
    WindowsManager* manager = nullptr;
    WindowTransitionController* transitions = nullptr;
};

TEST_F(WindowsManagerTest, OpensWindowsInHoldersAndHandsOverArguments) {
    // The two flags concern the window below: the first asks to destroy it, the second to hide it.
    auto* w = manager->ShowWindow<PlainWindow>(false, false, std::any(42));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(std::any_cast<int>(w->received), 42);
    EXPECT_EQ(w->WindowHolder()->GetName(), "WindowHolder - vg::(anonymous namespace)::PlainWindow");
    EXPECT_EQ(w->GetEntity().Parent(), w->WindowHolder());
    EXPECT_TRUE(w->WindowHolder()->ActiveSelf());
    EXPECT_EQ(manager->GetNumberOfOpenWindows(), 1);
    EXPECT_EQ(manager->GetStackSecondFromTop(), nullptr);
    // Without a transition the window below stays, whatever the flags say.
    auto* second = manager->ShowWindow<PlainWindow>(true, true);
    EXPECT_EQ(manager->GetStackSecondFromTop(), w);
    Frames(2);
    EXPECT_EQ(manager->GetNumberOfOpenWindows(), 2);
    EXPECT_TRUE(w->WindowHolder()->ActiveSelf());
    // With no transition to wait for, the count drops within the call, before any frame is
    // stepped.
    second->CloseWindow();
    EXPECT_EQ(manager->GetNumberOfOpenWindows(), 1);
}

TEST_F(WindowsManagerTest, OpenTransitionDestroysOrHidesTheWindowBelow) {
    auto* first = manager->ShowWindow<FadingWindow>(false, false);
    EXPECT_EQ(log, (std::vector<std::string>{"ordinary open"}));
    // The recording transition never activates the holder, so an inactive one shows that the
    // manager leaves this to the transition.
    EXPECT_FALSE(first->WindowHolder()->ActiveSelf()) << "shown by the transition";
    EXPECT_EQ(ordinary->runs.back()->lastWindow.Get(), nullptr) << "no window below the first";
    ordinary->FinishAll();
    auto* second = manager->ShowWindow<FadingWindow>(false, true);
    ordinary->FinishAll();
    EXPECT_FALSE(first->WindowHolder()->ActiveSelf()) << "hidden, still on the stack";
    EXPECT_EQ(manager->GetNumberOfOpenWindows(), 2);
    // Both flags are set. The second window is destroyed and the first stays hidden, leaving first
    // and third: a count of two. Had hiding won, there would be three.
    manager->ShowWindow<FadingWindow>(true, true);
    ordinary->FinishAll();
    Frames(1);
    EXPECT_EQ(manager->GetNumberOfOpenWindows(), 2) << "destroying goes before hiding";
    EXPECT_EQ(manager->GetStackSecondFromTop(), first);
    (void)second;
}

TEST_F(WindowsManagerTest, OneSharedTransitionFinishesEveryRun) {
    // Its run is left unfinished on purpose, so that the next window starts a second run on the
    // same transition object.
    manager->ShowWindow<FadingWindow>(false, false);
    manager->ShowWindow<FadingWindow>(true, false);  // starts while the first still runs
    ASSERT_EQ(ordinary->runs.size(), 2u);
    int finished = 0;
    // The callbacks belong to the transition and not to a run, so a shared transition calls them
    // once for each run that finishes.
    ordinary->OnFinish.push_back([&] { ++finished; });
    ordinary->FinishAll();
    EXPECT_EQ(finished, 2);
    Frames(1);
    // The second window's run carried the request to destroy the one below, so only the second is
    // left.
    EXPECT_EQ(manager->GetNumberOfOpenWindows(), 1);
}

TEST_F(WindowsManagerTest, CloseAllGoesAtOnceAndTurnsOnlyAnUprightPortraitScreen) {
    struct Case {
        ScreenOrientation before, after;
    };
    // Upright portrait goes to landscape left; upside-down portrait and landscape right stay as
    // they were.
    for (Case c : {Case{ScreenOrientation::Portrait, ScreenOrientation::LandscapeLeft},
                   Case{ScreenOrientation::PortraitUpsideDown, ScreenOrientation::PortraitUpsideDown},
                   Case{ScreenOrientation::LandscapeRight, ScreenOrientation::LandscapeRight}}) {
        manager->ShowWindow<FadingWindow>(false, false);
        manager->ShowWindow<FadingWindow>(false, false);
        ordinary->FinishAll();
        // Drops the two opening entries, so anything logged from here on would come from closing.
        log.clear();
        engine::Screen::SetOrientation(c.before);
        bool finished = false;
        manager->CloseAllWindows([&] { finished = true; });
        EXPECT_TRUE(finished);
        EXPECT_TRUE(log.empty()) << "no transition runs";
        EXPECT_EQ(manager->GetNumberOfOpenWindows(), 0);
        EXPECT_EQ(engine::Screen::Orientation(), c.after);
        // The count falls to zero within the call, but the holders leave the canvas only with the
        // next frame.
        Frames(1);
        EXPECT_EQ(Live(), 0);
    }
    bool finished = false;
    manager->CloseAllWindows([&] { finished = true; });
    EXPECT_TRUE(finished) << "also with nothing open";
}

TEST_F(WindowsManagerTest, PicksTheRotationOnlyWhenTheScreenMustTurn) {
    auto turning = std::make_shared<RecordedRotation>();
    turning->log = &log;
    turning->name = "rotation";
    // Replaces the builder from SetUp under the same name, so portrait windows now get a rotation
    // that records. The pointer is captured by value, so the template shares its ownership.
    rt.RegisterTemplate("Portrait", [this, turning](engine::Entity& e) {
        e.UseTransform<engine::RectTransform>();
        auto* w = e.AddComponent<PortraitWindow>();
        w->_windowTransition = ordinary;
        w->_rotationTransition = turning;
        w->_isPortrait = true;
    });
    // Open: a landscape screen turns; an upside-down portrait screen counts as portrait.
    struct Case {
        ScreenOrientation screen;
        const char* expected;
    };
    // The window is portrait in every case; only a landscape screen makes the rotation run.
    for (Case c : {Case{ScreenOrientation::LandscapeLeft, "rotation open"},
                   Case{ScreenOrientation::PortraitUpsideDown, "ordinary open"},
                   Case{ScreenOrientation::Portrait, "ordinary open"}}) {
        engine::Screen::SetOrientation(c.screen);
        log.clear();
        manager->ShowWindow<PortraitWindow>(false, false);
        EXPECT_EQ(log, (std::vector<std::string>{c.expected}));
        // Only one of the two transitions has a run in each case; finishing the other does nothing
        // because its list is empty.
        ordinary->FinishAll();
        turning->FinishAll();
        manager->CloseAllWindows({});
    }
}

TEST_F(WindowsManagerTest, AWindowWithoutItsChosenTransitionStillShows) {
    rt.RegisterTemplate("Portrait", [this](engine::Entity& e) {
        e.UseTransform<engine::RectTransform>();
        auto* w = e.AddComponent<PortraitWindow>();
        w->_windowTransition = ordinary;
        w->_isPortrait = true;  // but no rotation transition
    });
    engine::Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
    auto* w = manager->ShowWindow<PortraitWindow>(false, false);
    // The screen has to turn, so the missing rotation is the one chosen. The manager does not fall
    // back to the ordinary transition, which would have logged an entry, but shows the window
    // directly.
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(w->WindowHolder()->ActiveSelf());
    EXPECT_FLOAT_EQ(w->WindowCanvasGroup()->alpha, 1);
}

TEST_F(WindowsManagerTest, CloseTurnsBackOnlyFromAnUprightPortraitScreen) {
    auto turning = std::make_shared<RecordedRotation>();
    turning->log = &log;
    turning->name = "rotation";
    struct Case {
        ScreenOrientation screen;
        bool withPortraitBelow;
        const char* expected;
    };
    // The rotation is chosen only when the screen is upright portrait and no portrait window lies
    // below. Each of the other three cases breaks one of these conditions.
    for (Case c : {Case{ScreenOrientation::Portrait, false, "rotation close"},
                   Case{ScreenOrientation::PortraitUpsideDown, false, "ordinary close"},
                   Case{ScreenOrientation::LandscapeLeft, false, "ordinary close"},
                   Case{ScreenOrientation::Portrait, true, "ordinary close"}}) {
        // Upright while the windows open, so that a portrait window needs no turn and uses the
        // ordinary transition; the screen under test is set later.
        engine::Screen::SetOrientation(ScreenOrientation::Portrait);
        if (c.withPortraitBelow) {
            rt.RegisterTemplate("Portrait", [this](engine::Entity& e) {
                e.UseTransform<engine::RectTransform>();
                auto* w = e.AddComponent<PortraitWindow>();
                w->_windowTransition = ordinary;
                w->_isPortrait = true;
            });
            manager->ShowWindow<PortraitWindow>(false, false);
            ordinary->FinishAll();
        }
        auto* w = manager->ShowWindow<FadingWindow>(false, false);
        ordinary->FinishAll();
        // Given only after opening has finished, so that it can matter for the close alone.
        w->_rotationTransition = turning;
        engine::Screen::SetOrientation(c.screen);
        log.clear();
        w->CloseWindow();
        EXPECT_EQ(log, (std::vector<std::string>{c.expected}));
        // The closing window still counts while its transition is pending: one by itself, or two
        // with the portrait window below.
        EXPECT_EQ(manager->GetNumberOfOpenWindows(), c.withPortraitBelow ? 2 : 1)
            << "until the transition ends";
        ordinary->FinishAll();
        turning->FinishAll();
        // Empties the stack, since the same manager serves the next case and a leftover window
        // would change its choice and count.
        manager->CloseAllWindows({});
        Frames(1);
    }
}

TEST_F(WindowsManagerTest, RotationTurnsTheScreenBehindACover) {
    engine::Screen::SetOrientation(ScreenOrientation::Portrait);
    auto* w = manager->ShowWindow<FadingWindow>(false, false);
    ordinary->FinishAll();
    // The real rotation this time, so the turn, the cover and the removal all depend on stepping
    // frames.
    w->_rotationTransition = rotation;
    w->CloseWindow();
    // Early enough for the cover to be up; after the 40 further frames, 0.7 s in total, it must be
    // gone again and the screen turned.
    Frames(2);
    EXPECT_NE(canvas->Find("Cover(Clone)"), nullptr);
    Frames(40);
    EXPECT_EQ(engine::Screen::Orientation(), ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(canvas->Find("Cover(Clone)"), nullptr);
    EXPECT_EQ(manager->GetNumberOfOpenWindows(), 0);
}

TEST_F(WindowsManagerTest, FadeOpenWithZeroTimeIsWholeAtOnceAndEndsAFrameLater) {
    rt.RegisterTemplate("Fading", [this](engine::Entity& e) {
        e.UseTransform<engine::RectTransform>();
        e.AddComponent<FadingWindow>()->_windowTransition = fade;
    });
    // Overrides the half second from SetUp on the shared object; the template above hands the same
    // one to the window.
    fade->_animationTime = 0;
    int finished = 0;
    fade->OnFinish.push_back([&] { ++finished; });
    auto* w = manager->ShowWindow<FadingWindow>(false, false);
    EXPECT_FLOAT_EQ(w->WindowCanvasGroup()->alpha, 1);
    EXPECT_TRUE(w->WindowHolder()->ActiveSelf());
    // The window is fully visible when ShowWindow returns, but the end is reported a frame later,
    // so code may still act on the window before the callbacks run.
    EXPECT_EQ(finished, 0);
    Frames(1);
    EXPECT_EQ(finished, 1);
}

TEST_F(WindowsManagerTest, FadeOpensAndClosesOverTime) {
    rt.RegisterTemplate("Fading", [this](engine::Entity& e) {
        e.UseTransform<engine::RectTransform>();
        e.AddComponent<FadingWindow>()->_windowTransition = fade;
    });
    auto* below = manager->ShowWindow<FadingWindow>(false, false);
    // Forty frames are about 0.67 s, past the half-second fade, so the first window is settled
    // before the next one opens.
    Frames(40);
    auto* top = manager->ShowWindow<FadingWindow>(false, true);
    // Ten frames are a third of the fade. The wide bounds only ask that it is underway, without
    // fixing its curve.
    Frames(10);
    float mid = top->WindowCanvasGroup()->alpha;
    EXPECT_GT(mid, 0.1f);
    EXPECT_LT(mid, 0.9f);
    Frames(30);
    EXPECT_FLOAT_EQ(top->WindowCanvasGroup()->alpha, 1);
    EXPECT_FALSE(below->WindowHolder()->ActiveSelf());
    top->CloseWindow();
    // Checked before any frame: the window below must be active from the start of the fade, or
    // nothing would show through as the top one disappears.
    EXPECT_TRUE(below->WindowHolder()->ActiveSelf()) << "revealed as the top one fades";
    EXPECT_EQ(manager->GetNumberOfOpenWindows(), 2) << "the holder stays until the fade ends";
    Frames(40);
    EXPECT_EQ(manager->GetNumberOfOpenWindows(), 1);
}

TEST_F(WindowsManagerTest, PanWithNothingBelowRunsOneMotionAndFinishesOnce) {
    auto pan = std::make_shared<PanToRightWindowTransition>();
    rt.RegisterTemplate("Fading", [pan](engine::Entity& e) {
        auto& rect = e.UseTransform<engine::RectTransform>();
        // Anchors at opposite corners stretch the window over its whole parent.
        rect.anchorMin = {0, 0};
        rect.anchorMax = {1, 1};
        e.AddComponent<FadingWindow>()->_windowTransition = pan;
    });
    int finished = 0;
    pan->OnFinish.push_back([&] { ++finished; });
    manager->ShowWindow<FadingWindow>(false, false);
    // The helper exists only while the pan runs, so finding it here and missing it later marks the
    // start and the end.
    EXPECT_NE(rt.FindEntity("TransitionHelperObjectTo"), nullptr);
    Frames(40);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(rt.FindEntity("TransitionHelperObjectTo"), nullptr);
    // With a window below both move as one strip and the run still finishes once.
    manager->ShowWindow<FadingWindow>(true, false);
    Frames(40);
    // The counter carries on from the first pan, so two means that this run reported once, even
    // though it moved two windows.
    EXPECT_EQ(finished, 2);
    Frames(1);
    EXPECT_EQ(manager->GetNumberOfOpenWindows(), 1);
}

TEST_F(WindowsManagerTest, AMissingWindowCannotStartATransition) {
    std::vector<std::string> lines;
    int hook = engine::Log::AddHook(
        [&](const std::string& l, const std::string&, engine::LogType) { lines.push_back(l); });
    fade->InitializeTransition(nullptr, nullptr);
    // An empty reference stands for the missing window; the second argument is a valid canvas, so
    // the window alone is at fault.
    fade->InitOpenWindowTransition({}, canvas);
    fade->InitClosePageTransition({}, canvas);
    engine::Log::RemoveHook(hook);
    // Exactly two lines are expected from the three calls. Other log lines are collected as well
    // but do not matter.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Transition could not be completed."), 2);
}

TEST_F(WindowsManagerTest, WindowTextsAreLocalisedOnSetupAndLanguageChange) {
    std::string language = "en";
    // Captures the language by reference, so assigning the variable changes what later lookups
    // return without installing a new source.
    ShellTexts::Installed() = [&](const std::string& key) { return language + ":" + key; };
    rt.RegisterTemplate("Plain", [](engine::Entity& e) {
        e.UseTransform<engine::RectTransform>();
        auto* w = e.AddComponent<PlainWindow>();
        // Pairs a text field with its key. The key stays with the window, which is what lets the
        // text be looked up again later.
        w->_textsToTranslate.push_back({e.AddComponent<engine::Text>(), "TitleKey"});
    });
    auto* w = manager->ShowWindow<PlainWindow>(false, false);
    EXPECT_EQ(w->_textsToTranslate[0]._textField->text, "en:TitleKey");
    language = "pt";
    // Looks the keys up again and rewrites the fields; the text set during setup was a finished
    // string in the old language.
    w->LanguageChanged();
    EXPECT_EQ(w->_textsToTranslate[0]._textField->text, "pt:TitleKey");
    // The installed function refers to a local variable, so it is removed before that variable
    // goes away.
    ShellTexts::Installed() = {};
}

}  // namespace
}  // namespace vg
