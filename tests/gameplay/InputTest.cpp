/*
 * Checks how sticks, buttons and keys become virtual axes, how those become movement and look
 * directions relative to the camera, and how the orbit camera follows and avoids walls. Controls
 * write to the shared VirtualInput state, and a step of the runtime lets button changes and
 * broadcast messages take effect. The direction tests skip that path and hand a finished input
 * record to the character input, while the camera tests build a runtime of their own.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Dispatcher.h"
#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/VirtualInput.h"
#include "engine/math/Quaternions.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/camera/OrbitCamera.h"
#include "gameplay/input/DualInput.h"
#include "gameplay/input/FlyInput.h"
#include "gameplay/input/JumpButtonHandler.h"
#include "gameplay/input/KeyboardControls.h"
#include "gameplay/input/VirtualJoystickController.h"
#include "vocabulary/bus/MessageBroadcaster.h"

namespace gameplaytest {
namespace {

using engine::Vector3;
using engine::VirtualInput;

class Controls : public ::testing::Test {
protected:
    void SetUp() override { engine::Input::Install(rt); }
    void TearDown() override { engine::Input::Reset(); }
    // One frame, in which broadcast messages arrive and button presses and releases become visible
    // to the getters.
    void Deliver() { rt.Step(1 / 60.f); }
    engine::Runtime rt;
};

TEST_F(Controls, JoystickTruncatesToPixelsAndHoldsTheKnobOnTheRim) {
    auto* knob = engine::Entity::Create("Knob");
    auto& rect = knob->UseTransform<engine::RectTransform>();
    // The radius is half this width, and the size must be set before OnCreate for the stick to
    // find it.
    rect.sizeDelta = {100, 100};
    auto* image = knob->AddComponent<engine::Image>();
    auto* stick = engine::Entity::Create("Stick")->AddComponent<vg::VirtualJoystickController>();
    stick->_image = image;
    stick->OnCreate();  // the builder scope normally runs it once the fields are set
    ASSERT_FLOAT_EQ(stick->Radius(), 50);
    engine::PointerEventData data;
    stick->OnPointerDown(data);
    // Read after the press, so the drags below are measured from where the knob rests at that
    // moment.
    engine::Vector2 centre{knob->GetTransform().Position().x, knob->GetTransform().Position().y};
    // 3.7 pixels are cut to 3, not rounded to 4, and the axis is that whole number over the
    // radius: 3 / 50 = 0.06.
    data.position = centre + engine::Vector2(3.7f, 0);
    stick->OnDrag(data);
    EXPECT_FLOAT_EQ(knob->GetTransform().LocalPosition().x, 3);
    EXPECT_FLOAT_EQ(VirtualInput::GetAxis("JoystickHorizontal"), 3 / 50.f);
    // Far beyond the rim: the knob stops at 50 pixels and the axis at 1, rather than reaching 300
    // / 50 = 6.
    data.position = centre + engine::Vector2(300, 0);
    stick->OnDrag(data);
    EXPECT_FLOAT_EQ(knob->GetTransform().LocalPosition().x, 50);
    EXPECT_FLOAT_EQ(VirtualInput::GetAxis("JoystickHorizontal"), 1);
    EXPECT_FLOAT_EQ(VirtualInput::GetAxis("JoystickVertical"), 0);
}

TEST_F(Controls, DisablingInputMidDragDropsOnceAndZeroesTheAxes) {
    auto* knob = engine::Entity::Create("Knob");
    knob->UseTransform<engine::RectTransform>().sizeDelta = {100, 100};
    auto* image = knob->AddComponent<engine::Image>();
    auto* stick = engine::Entity::Create("Stick")->AddComponent<vg::VirtualJoystickController>();
    stick->_image = image;
    stick->OnCreate();
    int dropped = 0;
    stick->Dropped = [&] { ++dropped; };
    stick->Move({20, -30, 0});
    EXPECT_LT(VirtualInput::GetAxis("JoystickVertical"), 0);
    vg::MessageBroadcaster::Instance().BroadcastMessage(vg::ChangeGameInputStateMessage(false));
    // The second message finds the drag already ended, so the drop must be reported only once.
    vg::MessageBroadcaster::Instance().BroadcastMessage(vg::ChangeGameInputStateMessage(false));
    Deliver();
    EXPECT_EQ(dropped, 1);
    EXPECT_FLOAT_EQ(VirtualInput::GetAxis("JoystickHorizontal"), 0);
    EXPECT_FLOAT_EQ(VirtualInput::GetAxis("JoystickVertical"), 0);
    stick->Move({20, 0, 0});  // ignored while disabled
    EXPECT_FLOAT_EQ(VirtualInput::GetAxis("JoystickHorizontal"), 0);
}

TEST_F(Controls, ShowingTheFlyPanelFromHiddenReleasesFlyEnableOnlyThen) {
    auto* panel = engine::Entity::Create("Fly");
    auto* fly = panel->AddComponent<vg::FlyButtonHandler>();
    fly->TurnOff();
    Deliver();
    // The button is held down first, so that a release caused by TurnOn can be told from a button
    // that was never pressed.
    VirtualInput::SetButtonDown("FlyEnable");
    fly->TurnOn();
    Deliver();
    EXPECT_TRUE(VirtualInput::GetButtonUp("FlyEnable"));
    EXPECT_TRUE(panel->ActiveSelf());
    VirtualInput::SetButtonDown("FlyEnable");
    // This step lets the new press settle and the earlier release pass, so the release checked
    // below could only come from the second TurnOn.
    Deliver();
    fly->TurnOn();  // already visible
    Deliver();
    EXPECT_FALSE(VirtualInput::GetButtonUp("FlyEnable"));
    EXPECT_TRUE(VirtualInput::GetButton("FlyEnable"));
}

// A camera input with a fixed camera rotation and no motor.
vg::DualInput InputWith(float right, float forward, engine::Quaternion camera,
                        const engine::AnimationCurve* curve = nullptr) {
    vg::DualInput in;
    // All the objects the input could ask are null; it works from the record alone, plus the curve
    // if one is given.
    in.Init(nullptr, nullptr, nullptr, curve);
    vg::PlayerCharacterInputs record;
    record.MoveAxisRight = right;
    record.MoveAxisForward = forward;
    record.CameraRotation = camera;
    // Setting the record directly bypasses the virtual axes, so values left there cannot affect
    // the result.
    in.SetInput(record);
    return in;
}

TEST_F(Controls, MoveIsRelativeToTheCameraHeading) {
    // Camera turned 90 degrees to the right and tilted down: forward on the stick moves along +x.
    auto in = InputWith(0, 1, engine::QuaternionFromEuler({30, 90, 0}));
    Vector3 move{0}, look{0};
    in.HandleInput(move, look);
    // The 30 degree tilt must not shorten the move: a forward vector flattened without normalising
    // would give cos 30, about 0.87.
    EXPECT_NEAR(move.x, 1, 1e-4f);
    EXPECT_NEAR(move.y, 0, 1e-4f);
    EXPECT_NEAR(move.z, 0, 1e-4f);
    EXPECT_NEAR(look.x, 1, 1e-4f);  // third person: faces the movement
}

TEST_F(Controls, CameraStraightDownStillGivesAHeading) {
    // Looking straight down, the camera's forward vector has no horizontal part. Normalising that
    // zero vector would yield NaN, so the heading has to come from elsewhere.
    auto in = InputWith(0, 1, engine::QuaternionFromEuler({90, 0, 0}));
    Vector3 move{0}, look{0};
    in.HandleInput(move, look);
    EXPECT_NEAR(glm::length(move), 1, 1e-4f);
    EXPECT_FALSE(std::isnan(move.x));
}

TEST_F(Controls, CurveCapsTheDiagonalToLengthOne) {
    // Pushing both axes fully gives a length of about 1.414, the far end of this curve, which maps
    // it to 1.
    engine::AnimationCurve curve = engine::AnimationCurve::Linear(0, 0, std::sqrt(2.0f), 1);
    auto in = InputWith(1, 1, engine::kIdentityRotation, &curve);
    Vector3 move{0}, look{0};
    in.HandleInput(move, look);
    EXPECT_NEAR(glm::length(move), 1, 1e-3f);
}

TEST_F(Controls, StandingStillKeepsTheLookInThirdPersonAndFollowsTheCameraInFirst) {
    auto in = InputWith(0, 0, engine::QuaternionFromEuler({0, 180, 0}));
    // The look is deliberately not of unit length: an exact match afterwards shows that it was
    // neither replaced nor normalised.
    Vector3 move{0}, look{0.5f, 0, 0.5f};
    in.HandleInput(move, look);
    EXPECT_EQ(look, Vector3(0.5f, 0, 0.5f));
    in.SetLookWhereCameraIsLooking(true);
    in.HandleInput(move, look);
    // With a yaw of 180 degrees the camera faces -z, and in this mode the look follows it even
    // without movement.
    EXPECT_NEAR(look.z, -1, 1e-4f);
}

TEST_F(Controls, FlyInputLatchesAscendUntilReleased) {
    vg::FlyInput in;
    in.Init(nullptr, nullptr, nullptr, nullptr);
    VirtualInput::SetButtonDown("FlyUp");
    Deliver();
    in.PreparePlayerInput();
    // The frame of the press is over after this step, yet the ascend must still be set when the
    // input is prepared again.
    Deliver();
    in.PreparePlayerInput();
    EXPECT_TRUE(in.Input().FlyUp);
    Vector3 move{0}, look{0};
    in.HandleInput(move, look);
    EXPECT_FLOAT_EQ(move.y, 1);
    VirtualInput::SetButtonUp("FlyUp");
    Deliver();
    in.PreparePlayerInput();
    EXPECT_FALSE(in.Input().FlyUp);
}

TEST_F(Controls, TheKeyboardSteersOnlyWhileHeldAndLetsTheStickBeOtherwise) {
    auto* keys = engine::Entity::Create("Keyboard")->AddComponent<vg::KeyboardControls>();
    // Every key change is followed by a frame, so the controls have already read it when the next
    // line checks an axis or button.
    auto key = [&](engine::KeyCode k, bool down) {
        engine::Input::InjectKey(k, down);
        Deliver();
    };
    key(engine::KeyCode::W, true);
    key(engine::KeyCode::D, true);
    // Two keys push to the rim diagonally, not beyond it.
    EXPECT_NEAR(VirtualInput::GetAxis("JoystickVertical"), std::sqrt(0.5f), 1e-5f);
    // Each axis gets the square root of 0.5, about 0.707, which makes the combined length exactly
    // 1.
    EXPECT_NEAR(VirtualInput::GetAxis("JoystickHorizontal"), std::sqrt(0.5f), 1e-5f);
    key(engine::KeyCode::Space, true);
    // Space drives both buttons at once; whether it means a jump or an ascent is left to whoever
    // reads them.
    EXPECT_TRUE(VirtualInput::GetButton("Jump"));
    EXPECT_TRUE(VirtualInput::GetButton("FlyUp"));
    key(engine::KeyCode::Space, false);
    EXPECT_FALSE(VirtualInput::GetButton("Jump"));
    key(engine::KeyCode::W, false);
    key(engine::KeyCode::D, false);
    EXPECT_EQ(VirtualInput::GetAxis("JoystickVertical"), 0) << "the release stops the walk";
    // With no key held the on-screen stick's value stands.
    VirtualInput::SetAxis("JoystickVertical", 0.4f);
    // The zero is written when the keys are let go and not again in later idle frames, otherwise
    // it would wipe out the stick's 0.4 here.
    Deliver();
    EXPECT_FLOAT_EQ(VirtualInput::GetAxis("JoystickVertical"), 0.4f);
    VirtualInput::SetAxis("JoystickVertical", 0);
    // Turning input off mid-walk lets go of everything and ignores the keys until it is back.
    key(engine::KeyCode::LeftArrow, true);
    // Neither this key nor the arrow is released for the rest of the test, so what follows depends
    // on the input switch alone.
    key(engine::KeyCode::F, true);
    EXPECT_EQ(VirtualInput::GetAxis("JoystickHorizontal"), -1);
    EXPECT_TRUE(VirtualInput::GetButton("FlyEnable"));
    vg::MessageBroadcaster::Instance().BroadcastMessage(vg::ChangeGameInputStateMessage(false));
    Deliver();
    EXPECT_FALSE(keys->InputEnabled());
    EXPECT_EQ(VirtualInput::GetAxis("JoystickHorizontal"), 0);
    EXPECT_FALSE(VirtualInput::GetButton("FlyEnable"));
    // A further frame with the arrow still held shows that the keys stay ignored, beyond the one
    // reset at the switch.
    Deliver();
    EXPECT_EQ(VirtualInput::GetAxis("JoystickHorizontal"), 0);
    vg::MessageBroadcaster::Instance().BroadcastMessage(vg::ChangeGameInputStateMessage(true));
    // Two frames: one for the message to arrive and one for the held keys to be read again.
    Deliver();
    Deliver();
    EXPECT_EQ(VirtualInput::GetAxis("JoystickHorizontal"), -1);
}

TEST(OrbitCameraPitch, SpawnOrientationMapsAndDragsStayInRange) {
    // Angles above 180 count as negative, so 350 becomes -10, and the result is limited to 90, so
    // 120 becomes 90.
    EXPECT_FLOAT_EQ(vg::OrbitCamera::MapPitch(350), -10);
    EXPECT_FLOAT_EQ(vg::OrbitCamera::MapPitch(120), 90);
    EXPECT_FLOAT_EQ(vg::OrbitCamera::MapPitch(45), 45);
    engine::Runtime rt;
    auto* follow = engine::Entity::Create("Follow");
    auto* camera = engine::Entity::Create("Camera")->AddComponent<vg::OrbitCamera>();
    camera->_followTransform = follow;
    camera->SetCameraRotation({20, 0, 0});
    camera->UpdateCameraPosition(0.02f, {0, 1, 0});
    // One unit of drag turns 10 degrees: 20 - 10 = 10. The drag of -50 below would lead to 510 and
    // is held at 90.
    EXPECT_FLOAT_EQ(camera->Pitch(), 10);  // dragging up lowers the pitch
    camera->UpdateCameraPosition(0.02f, {0, -50, 0});
    EXPECT_FLOAT_EQ(camera->Pitch(), 90);
    // A first-person distance of 0 still orients the camera.
    camera->Distance = 0;
    camera->UpdateCameraPosition(0.02f, {0, 0, 0});
    EXPECT_FALSE(std::isnan(camera->GetTransform().Position().x));
}

TEST(OrbitCameraRespawn, TheCameraIsPlacedAtOnceOnTheNewSpot) {
    engine::Runtime rt;
    auto* follow = engine::Entity::Create("Follow");
    follow->GetTransform().SetPosition({100, 10, 100});
    auto* camera = engine::Entity::Create("Camera")->AddComponent<vg::OrbitCamera>();
    camera->_followTransform = follow;
    // Covers a third-person distance and the first-person 0, where the expected place is the
    // follow point itself.
    for (float distance : {5.2f, 0.f}) {
        SCOPED_TRACE(distance);
        camera->GetTransform().SetPosition({0, 0, 0});  // where the last world left it
        camera->Distance = distance;
        // No frame runs between this call and the check, so the call itself must place the camera;
        // any smoothing from the old spot would miss the expected point.
        camera->SetCameraRotation({20, 90, 0});
        const Vector3 expected =
            Vector3(100, 10, 100) + camera->GetTransform().Rotation() * Vector3(0, 0, -1) * distance;
        EXPECT_LT(glm::distance(camera->GetTransform().Position(), expected), 1e-3f);
    }
}

// Turns the orbit camera in every frame, as the character's input does.
struct CameraTurner : engine::Component {
    vg::OrbitCamera* camera = nullptr;
    float yawPerFrame = 0;
    void OnFrame() override {
        // The division by 10 undoes the camera's 10 degrees per unit of drag, so 18 degrees a
        // frame are sent as 1.8.
        camera->UpdateCameraPosition(engine::Time::DeltaTime(), {yawPerFrame / 10, 0, 0});
    }
};

TEST(OrbitCameraObstruction, TheCameraNeverEndsBehindOrInsideAWall) {
    engine::Runtime rt;
    engine::PhysicsWorld::Install(rt);
    auto* follow = engine::Entity::Create("Follow");
    auto* cameraEntity = engine::Entity::Create("Camera");
    auto* camera = cameraEntity->AddComponent<vg::OrbitCamera>();
    camera->_followTransform = follow;
    camera->Distance = 5;
    auto* turner = cameraEntity->AddComponent<CameraTurner>();
    turner->camera = camera;
    // A slab of wall whose near face lies two units from the follow point on the +z side.
    auto* wall = engine::Entity::Create("Wall");
    // Centred at z = 2.5 and 1 thick, the slab starts at z = 2, the bound that the loop below
    // checks.
    wall->AddComponent<engine::BoxCollider>()->size = {10, 10, 1};
    const Vector3 away(0, 0, 100), inPlace(0, 0, 2.5f);
    struct Case {
        const char* what;
        float startYaw;
        float yawPerFrame;  // toward +z from the start
    } cases[] = {
        {"the wall comes between (the character passes a trunk)", 180, 0},
        {"a turn of half a turn in one frame", 0, 180},
        {"a quick turn", 0, 18},
        {"a slow turn", 0, 2},
    };
    for (const Case& c : cases) {
        // In the first case the camera settles on the +z side with the wall far off, and the wall
        // then drops in between. In the others the wall stands there from the start and the camera
        // turns towards it from -z.
        wall->GetTransform().SetPosition(c.yawPerFrame == 0 ? away : inPlace);
        camera->SetCameraRotation({0, c.startYaw, 0});
        turner->yawPerFrame = 0;
        // Over three seconds without turning let the camera settle at its full distance, which the
        // check after it confirms for either side.
        for (int i = 0; i < 100; ++i) rt.Step(1 / 30.f);
        ASSERT_NEAR(std::abs(camera->GetTransform().Position().z), 5, 0.05f) << c.what;
        wall->GetTransform().SetPosition(inPlace);
        float turned = 0;
        for (int i = 0; i < 200; ++i) {
            // Turning stops after half a turn: 1 frame at 180 degrees, 10 at 18 and 90 at 2. The
            // frames left over check that the resting camera stays in front as well.
            turner->yawPerFrame = turned < 180 ? c.yawPerFrame : 0;
            turned += turner->yawPerFrame;
            rt.Step(1 / 30.f);
            const Vector3 p = camera->GetTransform().Position();
            // Checked in every frame, not just at the end, because a camera that passes through
            // the wall for a single frame is already a failure.
            ASSERT_LT(p.z, 2.0f) << c.what << ", frame " << i;
            ASSERT_LE(glm::length(p), 5.001f) << c.what << ": the camera left its distance";
        }
    }
}

}  // namespace
}  // namespace gameplaytest
