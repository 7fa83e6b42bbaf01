/*
 * Feeds touches to the gesture surface along two paths at once, the injected finger state and the
 * pointer callbacks, and records what it reports. Down, Hold and Up each advance the runtime, so
 * gesture time is counted in frames of kDt. The tests then compare the recorded order, positions
 * and progress.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/input/VirtualInput.h"
#include "engine/platform/Screen.h"
#include "gameplay/input/VoxelInputEvents.h"
#include "vocabulary/bus/MessageBroadcaster.h"

namespace gameplaytest {
namespace {

using engine::Vector2;
using LP = vg::VoxelInputEvents::LongPressState;

class Gestures : public ::testing::Test {
protected:
    // Twenty frames make one second, the time after which a touch counts as held.
    static constexpr float kDt = 0.05f;

    void SetUp() override {
        engine::Input::Install(rt);
        engine::Screen::SetSize(1080, 1920);
        auto* e = engine::Entity::Create("Touch");
        events = e->AddComponent<vg::VoxelInputEvents>();
        events->horizontalAxisName = "Mouse X";
        events->verticalAxisName = "Mouse Y";
        events->OnLongPress = [this](LP s, Vector2 p) {
            // Each callback adds to log and positions together, so the same index in both lists
            // belongs to the same event.
            log.push_back(Name(s));
            positions.push_back(p);
        };
        events->OnTap = [this](Vector2 p) {
            log.push_back("Tap");
            positions.push_back(p);
        };
        events->OnLongPressProgress = [this](float p) { progress.push_back(p); };
        rt.Step(kDt);  // starts, and goes dark until tracking is asked for
        EXPECT_FALSE(e->ActiveSelf());
        // The surface has switched its entity off by now; without this call it would not follow
        // the touches that come next.
        events->StartTouchEventTracking();
    }
    void TearDown() override { engine::Input::Reset(); }

    static std::string Name(LP s) {
        // The names are indexed by the enum's value, so their order must match the order of
        // LongPressState.
        const char* names[] = {"Begin", "Hold", "Detected", "Failed", "End"};
        return names[int(s)];
    }
    // The finger is injected and stepped first, so the input already knows it when the surface is
    // told of the press. The pointer id equals the finger id, which ties the callback to that
    // touch.
    void Down(int finger, Vector2 p) {
        engine::Input::InjectTouch(finger, engine::TouchPhase::Began, p);
        rt.Step(kDt);
        engine::PointerEventData data;
        data.pointerId = finger;
        data.position = p;
        events->OnPointerDown(data);
    }
    void Hold(int finger, Vector2 p, float seconds) {
        int frames = int(seconds / kDt + 0.5f);
        for (int i = 0; i < frames; ++i) {
            engine::Input::InjectTouch(finger, engine::TouchPhase::Moved, p);
            rt.Step(kDt);
        }
    }
    // One frame passes between the finger ending and OnPointerUp. The surface has to keep the
    // gesture open across it, or a short touch would lose its tap.
    void Up(int finger, Vector2 p) {
        engine::Input::InjectTouch(finger, engine::TouchPhase::Ended, p);
        rt.Step(kDt);
        engine::PointerEventData data;
        data.pointerId = finger;
        data.position = p;
        events->OnPointerUp(data);
    }
    int Count(const std::string& name) const { return int(std::count(log.begin(), log.end(), name)); }

    engine::Runtime rt;
    vg::VoxelInputEvents* events = nullptr;
    std::vector<std::string> log;
    std::vector<Vector2> positions;
    std::vector<float> progress;
};

TEST_F(Gestures, AShortTouchIsATapAtTheTouchDownPosition) {
    Down(3, {100, 200});
    Hold(3, {101, 200}, 0.1f);
    Up(3, {104, 200});
    // A tap is reported before the long press is closed as failed. Index 1 is therefore the tap,
    // at the place first touched, and index 3 the end, at the place of release.
    EXPECT_EQ(log, (std::vector<std::string>{"Begin", "Tap", "Failed", "End"}));
    EXPECT_EQ(positions[1], Vector2(100, 200));
    EXPECT_EQ(positions[3], Vector2(104, 200));
    ASSERT_FALSE(progress.empty());
    EXPECT_LT(progress.back(), 1);
}

TEST_F(Gestures, AHalfSecondTouchIsDetectedButNeitherHeldNorTapped) {
    Down(0, {100, 200});
    Hold(0, {100, 200}, 0.5f);
    Up(0, {100, 200});
    // Half a second is too long for a tap and too short for a hold, so neither appears, and the
    // long press does not count as failed either.
    EXPECT_EQ(log, (std::vector<std::string>{"Begin", "Detected", "End"}));
    // Progress is the fraction of one second; the tolerance leaves room for one frame of 0.05.
    EXPECT_NEAR(progress.back(), 0.5f, 0.06f);
}

TEST_F(Gestures, ALongTouchHoldsEveryFrameFromOneSecondAndMayThenMoveAnywhere) {
    Down(0, {100, 200});
    Hold(0, {100, 200}, 1.0f);
    // Rounding in the summed frame times may shift the first hold by a frame, so only the growth
    // from here on is checked exactly: one hold for each of the next 20 frames.
    int holdsAtOne = Count("Hold");
    EXPECT_GE(holdsAtOne, 1);
    Hold(0, {900, 1500}, 1.0f);
    EXPECT_EQ(Count("Hold"), holdsAtOne + 20);
    EXPECT_EQ(Count("Failed"), 0);
    EXPECT_FLOAT_EQ(progress.back(), 1);
    Up(0, {900, 1500});
    EXPECT_EQ(log.back(), "End");
}

TEST_F(Gestures, LeavingTheTravelLimitFailsOnce) {
    ASSERT_FLOAT_EQ(events->MaxTapDragPixels(), 108);
    Down(0, {100, 200});
    // 107 pixels of travel stay inside the limit of 108, while the 110 below exceed it. The finger
    // then stays outside for ten frames, which shows that the failure is not repeated.
    Hold(0, {207, 200}, 0.1f);
    EXPECT_EQ(Count("Failed"), 0);
    Hold(0, {210, 200}, 0.5f);
    Up(0, {210, 200});
    EXPECT_EQ(log, (std::vector<std::string>{"Begin", "Failed", "End"}));
}

TEST_F(Gestures, FingerMovementTurnsTheCameraAxes) {
    Down(0, {100, 200});
    engine::Input::InjectTouch(0, engine::TouchPhase::Moved, {110, 200});
    rt.Step(kDt);
    // The 10 pixels are scaled by 1920 / 1080, giving about 17.8.
    EXPECT_NEAR(engine::VirtualInput::GetAxis("Mouse X"), 10 * 1920 / 1080.0f, 1e-3f);
    Up(0, {110, 200});
    EXPECT_FLOAT_EQ(engine::VirtualInput::GetAxis("Mouse X"), 0);
}

TEST_F(Gestures, ASecondFingerIsIgnored) {
    Down(0, {100, 200});
    Down(1, {500, 500});
    Up(1, {500, 500});
    // The second finger has come and gone completely, and still only the first one's Begin is on
    // record.
    EXPECT_EQ(log, (std::vector<std::string>{"Begin"}));
    Up(0, {100, 200});
    EXPECT_EQ(log.back(), "End");
    EXPECT_EQ(positions.back(), Vector2(100, 200));
}

TEST_F(Gestures, DisablingInputMidGestureEndsItAndIgnoresTouchesUntilEnabled) {
    Down(0, {100, 200});
    Hold(0, {100, 200}, 0.3f);
    vg::MessageBroadcaster::Instance().BroadcastMessage(vg::ChangeGameInputStateMessage(false));
    // The message needs a step to arrive before its effect can be checked.
    rt.Step(kDt);
    EXPECT_EQ(log.back(), "End");
    EXPECT_EQ(events->State(), vg::VoxelInputEvents::DetectionState::None);
    size_t before = log.size();
    // The old finger is lifted and pressed again while input is off; neither may add to the log.
    Up(0, {100, 200});
    Down(0, {100, 200});
    EXPECT_EQ(log.size(), before);
    vg::MessageBroadcaster::Instance().BroadcastMessage(vg::ChangeGameInputStateMessage(true));
    rt.Step(kDt);
    Down(2, {100, 200});
    EXPECT_EQ(log.back(), "Begin");
}

TEST_F(Gestures, AFingerThatDisappearsEndsTheGestureWithoutATap) {
    Down(0, {100, 200});
    // The finger ends without the surface hearing of it.
    engine::Input::InjectTouch(0, engine::TouchPhase::Ended, {100, 200});
    // Two frames without OnPointerUp are enough for the surface to notice that the finger is gone
    // and close the gesture itself.
    rt.Step(kDt);
    rt.Step(kDt);
    EXPECT_EQ(log, (std::vector<std::string>{"Begin", "End"}));
    EXPECT_EQ(events->State(), vg::VoxelInputEvents::DetectionState::None);
}

}  // namespace
}  // namespace gameplaytest
