// The shell's own screens in the running game: the loading window's spinner turns while the
// window shows.

#include <vector>

#include "app/windows/LoadingWindowController.h"
#include "app/windows/Spinner.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternions.h"
#include "tests/live/LiveGame.h"

namespace live {
namespace {

using LiveShell = LiveGame;

TEST_F(LiveShell, TheLoadingWindowsSpinnerMarkTurnsAheadOfTheWheelWhileTheWindowShows) {
    ASSERT_TRUE(StepUntil(300, [] { return vg::LoadingWindowController::Instance() != nullptr; }));
    vg::LoadingWindowController* loading = vg::LoadingWindowController::Instance();
    std::vector<vg::Spinner*> marks = loading->GetEntity().GetComponentsInChildren<vg::Spinner>();
    ASSERT_EQ(marks.size(), 1u) << "the loading window has one turning mark";
    engine::Transform& mark = marks[0]->GetTransform();
    vg::SpinnerController* wheel = loading->_spinner.Get();
    ASSERT_NE(wheel, nullptr);
    // The parenting is what the sums below rest on: a child's turn on screen is its parent's turn
    // plus its own.
    ASSERT_EQ(mark.GetEntity().Parent(), wheel->_spinner.Get()) << "the mark sits on the wheel";

    loading->Show();
    // Gives the window 0.3 seconds to reach full opacity before anything is measured.
    Run(Frames(0.3f));
    ASSERT_FLOAT_EQ(wheel->_spinnerCanvasGroup->alpha, 1);
    ASSERT_TRUE(mark.GetEntity().ActiveInHierarchy());

    // On screen the mark turns every frame, and further than the wheel under it does.
    for (int frame = 0; frame < 5; ++frame) {
        // The world rotation includes the wheel's turn, the local one leaves it out. If the wheel
        // turns 4 degrees in a frame, the mark must turn 6 locally and 10 on screen. The sum holds
        // only when both turn the same way about one axis, so a mark turning against the wheel
        // fails.
        const engine::Quaternion onScreen = mark.Rotation();
        const engine::Quaternion onWheel = mark.LocalRotation();
        const engine::Quaternion wheelBefore = wheel->_spinner->GetTransform().Rotation();
        Run(1);
        const float wheelTurn = engine::Angle(wheelBefore, wheel->_spinner->GetTransform().Rotation());
        EXPECT_NEAR(engine::Angle(onWheel, mark.LocalRotation()), 6, 0.5f) << "frame " << frame;
        EXPECT_NEAR(engine::Angle(onScreen, mark.Rotation()), wheelTurn + 6, 0.5f) << "frame " << frame;
    }

    loading->Hide();
    // Hiding may take several frames, so the opacity is read only once the window has stopped
    // blocking.
    ASSERT_TRUE(StepUntil(60, [&] { return !loading->Blocking(); }));
    EXPECT_FLOAT_EQ(wheel->_spinnerCanvasGroup->alpha, 0);
}

}  // namespace
}  // namespace live
