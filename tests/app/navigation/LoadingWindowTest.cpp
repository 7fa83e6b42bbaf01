// The waiting overlay: its fades, its touch block and overlapping callers.

#include <gtest/gtest.h>

#include "app/windows/LoadingWindowController.h"
#include "app/windows/Spinner.h"
#include "app/windows/manager/PopupAnimationController.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "scenes/ShellScenes.h"

namespace vg {
namespace {

// Runs the waiting overlay in a bare runtime, without the navigation manager, and watches one
// canvas group: its alpha for the fade and blocksRaycasts for the touch block. Time moves only
// when Frames steps the runtime, so a check made right after Show or Hide sees what the call did
// by itself. The last test leaves the fixture aside and checks the pop-up's animator triggers in a
// runtime of its own.
class LoadingWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ShellScenes::Register(rt);
        rt.Instantiate(ShellScenes::LoadingWindow);
        loading = LoadingWindowController::Instance();
        ASSERT_NE(loading, nullptr);
        // A raw pointer into the instantiated overlay, valid only while the runtime keeps that
        // object.
        group = loading->_spinner->_spinnerCanvasGroup.Get();
    }
    void Frames(int n, float dt = 1 / 60.f) {
        for (int i = 0; i < n; ++i) rt.Step(dt);
    }

    engine::Runtime rt;
    LoadingWindowController* loading = nullptr;
    engine::CanvasGroup* group = nullptr;
};

// No frame is stepped, so Hide must finish within the call when nothing is shown.
TEST_F(LoadingWindowTest, HideWithoutShowEndsAtOnce) {
    loading->Hide();
    EXPECT_FALSE(group->blocksRaycasts);
    EXPECT_FLOAT_EQ(group->alpha, 0);
}

TEST_F(LoadingWindowTest, BlocksFromShowUntilTheHideFadeEnds) {
    loading->Show();
    EXPECT_TRUE(group->blocksRaycasts);
    // Twelve frames are 0.2 s, longer than the full fade of 0.15 s, so alpha has reached its end
    // value.
    Frames(12);
    EXPECT_FLOAT_EQ(group->alpha, 1);
    loading->Hide();
    EXPECT_TRUE(group->blocksRaycasts) << "until the fade ends";
    Frames(12);
    EXPECT_FLOAT_EQ(group->alpha, 0);
    EXPECT_FALSE(group->blocksRaycasts);
}

TEST_F(LoadingWindowTest, EveryShowFadesInAfreshAndEveryHideHides) {
    loading->Show();
    Frames(12);
    EXPECT_FLOAT_EQ(group->alpha, 1);
    loading->Show();  // a second show restarts the fade from nothing
    EXPECT_FLOAT_EQ(group->alpha, 0);
    EXPECT_TRUE(loading->Blocking());
    Frames(12);
    EXPECT_FLOAT_EQ(group->alpha, 1);
    loading->Hide();  // one hide is enough, however many shows came before
    Frames(20);
    EXPECT_FLOAT_EQ(group->alpha, 0);
    EXPECT_FALSE(loading->Blocking());
    loading->Hide();  // an extra hide is harmless
    Frames(2);
    EXPECT_FALSE(loading->Blocking());
}

TEST_F(LoadingWindowTest, SpinnerFadesTakeTimeInProportionToAlpha) {
    SpinnerController& spinner = *loading->_spinner;
    spinner.ShowSpinner();
    Frames(1, 0.075f);
    EXPECT_NEAR(group->alpha, 0.5f, 0.01f);  // the eased fade passes half way at half time
    spinner.ShowSpinner();                   // restarts from 0
    EXPECT_FLOAT_EQ(group->alpha, 0);
    Frames(1, 0.075f);
    spinner.HideSpinner();  // from 0.5: over 0.075 s
    Frames(1, 0.075f);
    // A tiny extra step carries the time past the end of the fade, so the exact checks below don't
    // depend on how the float times add up.
    Frames(1, 0.001f);
    EXPECT_FLOAT_EQ(group->alpha, 0);
    EXPECT_FALSE(group->blocksRaycasts);
}

TEST_F(LoadingWindowTest, SpinnersTurn) {
    engine::Entity* wheel = loading->_spinner->_spinner.Get();
    Frames(15, 1 / 60.f);  // a quarter turn at one turn a second, clockwise
    // Fifteen frames are 0.25 s, a turn of 90 degrees, which takes the up vector from (0, 1, 0) to
    // (1, 0, 0) when it goes clockwise.
    engine::Vector3 up = wheel->GetTransform().LocalRotation() * engine::Vector3(0, 1, 0);
    EXPECT_NEAR(up.x, 1, 0.05f);
    auto* fixed = engine::Entity::Create("Fixed")->AddComponent<Spinner>();
    // The spin is applied per frame, not per second: three frames of 10 degrees give 30, so the x
    // axis has a y part of 0.5.
    fixed->_spin = {0, 0, 10};
    Frames(3);
    engine::Vector3 turned = fixed->GetTransform().LocalRotation() * engine::Vector3(1, 0, 0);
    EXPECT_NEAR(turned.y, std::sin(30 * engine::kDeg2Rad), 0.01f);
    // Disabling puts the rotation back to its start at once: x returns from about 0.87 to 1
    // without a frame in between.
    fixed->SetEnabled(false);
    EXPECT_NEAR((fixed->GetTransform().LocalRotation() * engine::Vector3(1, 0, 0)).x, 1, 1e-5);
}

TEST(PopupAnimation, SwitchesSetTheirTriggersEveryFrame) {
    engine::Runtime rt;
    engine::Entity* e = engine::Entity::Create("Popup");
    auto* animator = e->AddComponent<engine::Animator>();
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddParameter("Start", engine::AnimatorParameterType::Trigger);
    controller->AddParameter("Exit", engine::AnimatorParameterType::Trigger);
    // The only state has no transitions that could use up a trigger, so one that was set can still
    // be read after the step.
    controller->AddLayer("Base").AddState("Idle");
    animator->controller = controller;
    auto* popup = e->AddComponent<PopupAnimationController>();
    rt.Step(0.1f);
    EXPECT_FALSE(animator->IsTriggerSet("Start"));
    popup->_closePopup = true;
    rt.Step(0.1f);
    EXPECT_TRUE(animator->IsTriggerSet("Exit"));
    EXPECT_FALSE(animator->IsTriggerSet("Start"));
}

}  // namespace
}  // namespace vg
