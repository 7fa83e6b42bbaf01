/*
 * Checks how injected key, mouse and touch events become state that game code reads frame by
 * frame. The Inject calls only queue an event; the next Runtime step applies it, and Input's
 * static getters then describe that frame until the following step. So the tests repeat one
 * pattern: inject, step, read. Some tests drive the same path through a ScriptedInput, which feeds
 * events by frame index. Input is global state, so each test has to install it on its own Runtime
 * and reset it afterwards.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/input/ScriptedInput.h"

namespace engine {
namespace {

class InputTest : public ::testing::Test {
protected:
    // The order of construction matters: rt is a member, so it is complete before this body hands
    // it to Input, and the destructor body resets Input while rt is still alive.
    InputTest() { Input::Install(rt); }
    ~InputTest() override { Input::Reset(); }
    void Frame() { rt.Step(1 / 60.f); }

    Runtime rt;
};

// The field order is what the brace lists in the tests rely on: {true, true, false} means held and
// just pressed, {false, false, true} just released.
struct KeyRead {
    bool held, down, up;
};

KeyRead Read(KeyCode k) {
    return {Input::GetKey(k), Input::GetKeyDown(k), Input::GetKeyUp(k)};
}

// The frame number plays no part in the check; it only labels a failure, since one test calls this
// several times for the same key.
void ExpectKey(KeyCode k, KeyRead want, int frame) {
    KeyRead got = Read(k);
    EXPECT_EQ(got.held, want.held) << "held, frame " << frame;
    EXPECT_EQ(got.down, want.down) << "down, frame " << frame;
    EXPECT_EQ(got.up, want.up) << "up, frame " << frame;
}

TEST_F(InputTest, KeyIsDownInOneFrameHeldUntilReleasedAndUpInOneFrame) {
    Input::InjectKey(KeyCode::Space, true);
    EXPECT_FALSE(Input::GetKey(KeyCode::Space)) << "events wait for the next frame";
    Frame();
    ExpectKey(KeyCode::Space, {true, true, false}, 1);
    Frame();
    ExpectKey(KeyCode::Space, {true, false, false}, 2);
    Input::InjectKey(KeyCode::Space, true);  // a key repeat changes nothing
    Frame();
    ExpectKey(KeyCode::Space, {true, false, false}, 3);
    Input::InjectKey(KeyCode::Space, false);
    Frame();
    ExpectKey(KeyCode::Space, {false, false, true}, 4);
    Frame();
    ExpectKey(KeyCode::Space, {false, false, false}, 5);
    // A key that got no events stays untouched by what happened to Space.
    ExpectKey(KeyCode::A, {false, false, false}, 5);
}

// A key changes at most once per frame. Escape's release finds a press already applied in frame 1
// and waits for frame 2, otherwise a quick tap would be lost. The wait is per key: LeftShift was
// queued behind that release and still goes down in frame 1.
TEST_F(InputTest, PressAndReleaseBetweenTwoFramesAreSeenInConsecutiveFrames) {
    Input::InjectKey(KeyCode::Escape, true);
    Input::InjectKey(KeyCode::Escape, false);
    Input::InjectKey(KeyCode::LeftShift, true);
    Frame();
    ExpectKey(KeyCode::Escape, {true, true, false}, 1);
    ExpectKey(KeyCode::LeftShift, {true, true, false}, 1);
    Frame();
    ExpectKey(KeyCode::Escape, {false, false, true}, 2);
    ExpectKey(KeyCode::LeftShift, {true, false, false}, 2);
    Frame();
    ExpectKey(KeyCode::Escape, {false, false, false}, 3);
}

// Only a key that is held can produce an up, so a lone release leaves all three readings false.
TEST_F(InputTest, ReleaseWithoutPressIsIgnored) {
    Input::InjectKey(KeyCode::UpArrow, false);
    Frame();
    ExpectKey(KeyCode::UpArrow, {false, false, false}, 1);
}

TEST_F(InputTest, UnknownKeyCodeIsRefused) {
    // Codes at either end of the range must throw, for injecting as well as for reading.
    EXPECT_THROW(Input::InjectKey(KeyCode::Count, true), std::out_of_range);
    EXPECT_THROW(Input::GetKey(static_cast<KeyCode>(-1)), std::out_of_range);
}

// Input has to advance before components run within a step. The reader records one entry per step:
// false before the press, true in the step that applies it, false while W stays held.
TEST_F(InputTest, ReadersInOnFrameSeeTheFramesState) {
    struct Reader : Component {
        std::vector<bool> downs;
        void OnFrame() override { downs.push_back(Input::GetKeyDown(KeyCode::W)); }
    };
    auto* reader = Entity::Create("reader")->AddComponent<Reader>();
    Frame();
    Input::InjectKey(KeyCode::W, true);
    Frame();
    Frame();
    EXPECT_EQ(reader->downs, (std::vector<bool>{false, true, false}));
}

TEST_F(InputTest, TouchPhasesOverFrames) {
    Input::InjectTouch(3, TouchPhase::Began, {10, 20});
    Frame();
    ASSERT_EQ(Input::TouchCount(), 1);
    // This is a copy, so it has to be fetched again after each Frame() that it should reflect.
    Touch t = Input::GetTouch(0);
    EXPECT_EQ(t.fingerId, 3);
    EXPECT_EQ(t.phase, TouchPhase::Began);
    EXPECT_EQ(t.position, Vector2(10, 20));
    EXPECT_EQ(t.deltaPosition, Vector2(0, 0));

    // No event arrives for a finger that is still down, so its phase falls back to Stationary by
    // itself.
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);

    // Several moves in one frame add up.
    Input::InjectTouch(3, TouchPhase::Moved, {15, 20});
    // The delta is measured from the last frame's position: (10, 20) to (18, 24) gives (8, 4),
    // which is the sum of the steps (5, 0) and (3, 4).
    Input::InjectTouch(3, TouchPhase::Moved, {18, 24});
    Frame();
    t = Input::GetTouch(0);
    EXPECT_EQ(t.phase, TouchPhase::Moved);
    EXPECT_EQ(t.position, Vector2(18, 24));
    EXPECT_EQ(t.deltaPosition, Vector2(8, 4));

    Frame();
    t = Input::GetTouch(0);
    EXPECT_EQ(t.phase, TouchPhase::Stationary);
    EXPECT_EQ(t.deltaPosition, Vector2(0, 0));

    // The end event may carry a movement of its own: from (18, 24) to (20, 24) is a delta of (2,
    // 0).
    Input::InjectTouch(3, TouchPhase::Ended, {20, 24});
    Frame();
    t = Input::GetTouch(0);
    EXPECT_EQ(t.phase, TouchPhase::Ended);
    EXPECT_EQ(t.deltaPosition, Vector2(2, 0));

    // An ended touch is reported for exactly one frame and then leaves the list, after which index
    // 0 is out of range.
    Frame();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_THROW(Input::GetTouch(0), std::out_of_range);
}

// Began takes a frame of its own, so the later events wait. In the second frame the move and the
// end merge into Ended, with the whole way from (5, 5) to (7, 5) as the delta.
TEST_F(InputTest, TapWithinOneFrameBeginsThenEndsInTheNext) {
    Input::InjectTouch(1, TouchPhase::Began, {5, 5});
    Input::InjectTouch(1, TouchPhase::Moved, {6, 5});
    Input::InjectTouch(1, TouchPhase::Ended, {7, 5});
    Frame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(5, 5));
    Frame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(7, 5));
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(2, 0));
    Frame();
    EXPECT_EQ(Input::TouchCount(), 0);
}

// GetTouch takes a position in the list, not a finger id. The cancelled finger 0 keeps index 0 for
// the frame that reports it; once it is gone, finger 1 moves down from index 1 to index 0.
TEST_F(InputTest, TwoFingersAndStrayEvents) {
    Input::InjectTouch(9, TouchPhase::Moved, {1, 1});  // never began
    Input::InjectTouch(0, TouchPhase::Began, {1, 1});
    Input::InjectTouch(1, TouchPhase::Began, {2, 2});
    Frame();
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    Input::InjectTouch(0, TouchPhase::Canceled, {1, 1});
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary);
    Frame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
}

// With no setting changed, the left button drives a touch with finger id 0 alongside the normal
// button state. Press, drag and release map to Began, Moved and Ended.
TEST_F(InputTest, MouseLeftButtonPlaysTouchZero) {
    Input::InjectMouseMove({1, 1});  // hovering is no touch
    Frame();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_EQ(Input::MousePosition(), Vector2(1, 1));

    Input::InjectMouseButton(0, true, {100, 50});
    Frame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));

    // The touch follows the pointer while the button is down: (100, 50) to (110, 55) is a delta of
    // (10, 5).
    Input::InjectMouseMove({110, 55});
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(10, 5));
    EXPECT_FALSE(Input::GetMouseButtonDown(0));

    Input::InjectMouseButton(0, false, {110, 55});
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    Frame();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, MouseAsTouchCanBeTurnedOff) {
    Input::InjectMouseButton(1, true, {3, 3});  // the right button never touches
    Frame();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_TRUE(Input::GetMouseButton(1));

    Input::InjectMouseButton(0, true, {3, 3});
    Frame();
    ASSERT_EQ(Input::TouchCount(), 1);
    // Turned off mid-drag: the touch is cancelled, not left stuck.
    Input::SetMouseAsTouch(false);
    EXPECT_FALSE(Input::MouseAsTouch());
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    // Release and press are queued together, so the button follows the same rule as keys: up in
    // the first frame, down in the second. Neither may start a touch now.
    Input::InjectMouseButton(0, false, {3, 3});
    Input::InjectMouseButton(0, true, {4, 4});
    Frame();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, ScriptedInputPlaysOneFrameAtATime) {
    ScriptedInput script;
    // Indices count steps from the creation of the script. Frame 2 has no entry, so there D stays
    // held and the finger turns Stationary.
    script.At(0).KeyDown(KeyCode::D).Touch(2, TouchPhase::Began, {0, 0});
    script.At(1).Touch(2, TouchPhase::Moved, {4, 0});
    script.At(3).KeyUp(KeyCode::D).Touch(2, TouchPhase::Ended, {4, 0});

    struct Seen {
        bool dDown, dHeld, dUp;
        int touches;
        TouchPhase phase;
    };
    std::vector<Seen> seen;
    for (int i = 0; i < 5; ++i) {
        Frame();
        // GetTouch(0) throws when there is no touch, so an empty Touch fills the row instead.
        Touch t = Input::TouchCount() ? Input::GetTouch(0) : Touch{};
        seen.push_back({Input::GetKeyDown(KeyCode::D), Input::GetKey(KeyCode::D), Input::GetKeyUp(KeyCode::D),
                        Input::TouchCount(), t.phase});
    }
    EXPECT_TRUE(script.Done());
    // The count includes frames after the last scripted one: the script ends at index 3, yet five
    // steps were played.
    EXPECT_EQ(script.FramesPlayed(), 5u);

    const Seen want[] = {
        {true, true, false, 1, TouchPhase::Began},       {false, true, false, 1, TouchPhase::Moved},
        {false, true, false, 1, TouchPhase::Stationary}, {false, false, true, 1, TouchPhase::Ended},
        {false, false, false, 0, TouchPhase::Began},
    };
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(seen[i].dDown, want[i].dDown);
        EXPECT_EQ(seen[i].dHeld, want[i].dHeld);
        EXPECT_EQ(seen[i].dUp, want[i].dUp);
        EXPECT_EQ(seen[i].touches, want[i].touches);
        // Without a touch the phase is only filler, as in the last row, so it is not compared.
        if (want[i].touches) {
            EXPECT_EQ(seen[i].phase, want[i].phase);
        }
    }
}

TEST_F(InputTest, ScriptedMouseAndFramesAddedWhilePlaying) {
    ScriptedInput script;
    Frame();  // plays the empty frame 0
    // Next() appends after the frames already played, here as frame 1. Done() is false again until
    // that frame has been stepped.
    script.Next().MouseDown({7, 7});
    EXPECT_FALSE(script.Done());
    Frame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(script.Done());
}

// The script dies after frame 0, so its entry for frame 1 must never reach Input, and the next
// step must not call into the destroyed object.
TEST_F(InputTest, ScriptStopsFeedingOnceDestroyed) {
    {
        ScriptedInput script;
        script.At(1).KeyDown(KeyCode::Q);
        Frame();
    }
    Frame();
    EXPECT_FALSE(Input::GetKey(KeyCode::Q));
}

// This test does without the fixture because it needs two runtimes, one after the other. No
// Reset() comes between them, so Install() alone has to clear the key and the touch left over.
TEST(InputInstall, ReinstallOnANewRuntimeStartsClean) {
    {
        Runtime rt;
        Input::Install(rt);
        Input::InjectKey(KeyCode::Z, true);
        Input::InjectTouch(0, TouchPhase::Began, {1, 1});
        rt.Step(0.1f);
        ASSERT_TRUE(Input::GetKey(KeyCode::Z));
    }
    Runtime rt;
    Input::Install(rt);
    EXPECT_FALSE(Input::GetKey(KeyCode::Z));
    EXPECT_EQ(Input::TouchCount(), 0);
    // The first step must not report a release either, although Z was still held when the old
    // runtime went away.
    rt.Step(0.1f);
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Z));
    Input::Reset();
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST_F(InputTest, WithoutMultiTouchOnlyTheFirstFingerIsSeen) {
    Input::SetMultiTouchEnabled(false);
    Input::InjectTouch(1, TouchPhase::Began, {10, 10});
    Input::InjectTouch(2, TouchPhase::Began, {50, 50});
    Frame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
    // The second finger's moves and end are dropped with it.
    Input::InjectTouch(2, TouchPhase::Moved, {60, 60});
    Frame();
    EXPECT_EQ(Input::TouchCount(), 1);
    Input::InjectTouch(2, TouchPhase::Ended, {60, 60});
    Input::InjectTouch(1, TouchPhase::Ended, {10, 10});
    // The first step reports finger 1 as Ended and the second removes it, so two are needed before
    // the count is 0.
    Frame();
    Frame();
    EXPECT_EQ(Input::TouchCount(), 0);
    // Once the first finger is up, a new finger is the first one.
    Input::InjectTouch(2, TouchPhase::Began, {30, 30});
    Frame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 2);

    // Switched on, a second finger joins.
    Input::SetMultiTouchEnabled(true);
    // Finger 2 is still down from above, so finger 4 makes two touches.
    Input::InjectTouch(4, TouchPhase::Began, {70, 70});
    Frame();
    EXPECT_EQ(Input::TouchCount(), 2);
}

}  // namespace
}  // namespace engine
