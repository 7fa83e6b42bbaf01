// The game's motor controller on a real motor over a box floor, with scripted movements and input.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternions.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/motor/KinematicCharacterMotor.h"
#include "gameplay/motor/MotorInterface.h"

namespace {

using engine::Vector3;
using vg::MotorInterface;

// Both halves of a way of moving; writes down what it is asked, falls with gravity and jumps on
// request, telling its listeners like a real vertical movement.
class ScriptedMovement : public vg::IDualAxisMovement {
public:
    // The log is borrowed, not owned, and may be null, in which case nothing is written. Several
    // movements can share one log, which puts their calls in a single order.
    explicit ScriptedMovement(std::string name, std::vector<std::string>* log = nullptr)
        : name(std::move(name)), log(log) {}

    std::string name;
    std::vector<std::string>* log;
    engine::KinematicCharacterMotor* motor = nullptr;
    float fallingFactor = 12;
    // With the fixture's step of 0.02, this adds 0.6 of downward speed per update while in the
    // air.
    Vector3 gravity{0, -30, 0};
    // A request for one jump. It is carried out and cleared at the next vertical velocity call, so
    // setting it has no effect until a step runs.
    bool jumpNow = false;
    std::vector<vg::IJumpListener*> listeners;

    // Entries read "name.call", so movements with different names can be told apart in a shared
    // log.
    void Note(const std::string& what) {
        if (log) log->push_back(name + "." + what);
    }
    float GetGroundMaxSpeed() override { return 6; }
    // Leaves the velocity as it was, so sideways speed in these tests comes from elsewhere, such
    // as a push.
    void GetHorizontalVelocity(Vector3&, const Vector3&, float) override { Note("GetHorizontalVelocity"); }
    void GetVerticalVelocity(Vector3& v, const Vector3&, float dt) override {
        Note("GetVerticalVelocity");
        // No gravity is added on stable ground, so a standing character does not build up downward
        // speed. The motor is null until Init has run.
        if (motor && !motor->GroundingStatus().IsStableOnGround) v += gravity * dt;
        if (jumpNow) {
            jumpNow = false;
            // Releases the character from the ground for a moment. Without this the motor's ground
            // handling could hold it down in spite of the upward speed.
            if (motor) motor->ForceUnground(0.1f);
            // Sets the speed and does not add to it, so a jump in mid-air starts at 10 however
            // fast the character was falling.
            v.y = 10;
            // Goes through a copy, because a listener may register or unregister during OnJump,
            // which would invalidate an iteration over the real list.
            for (auto* l : std::vector(listeners)) l->OnJump();
        }
    }
    void AfterCharacterUpdate(float) override { Note("AfterCharacterUpdate"); }
    void ReceivedInput(const vg::PlayerCharacterInputs&) override { Note("ReceivedInput"); }
    void Init(engine::KinematicCharacterMotor* m) override { motor = m; }
    void ChangeVelocityForBlockType(vg::BlockType) override {}
    void RegisterEvent(vg::IJumpListener* l) override {
        // A second registration of the same listener is ignored. Together with the removal below
        // this keeps each listener in the list at most once, so a jump is reported to it once.
        if (std::find(listeners.begin(), listeners.end(), l) == listeners.end()) listeners.push_back(l);
    }
    void UnregisterEvent(vg::IJumpListener* l) override { std::erase(listeners, l); }
    void SetIsAbleToJump(bool) override {}
    float GetFallingFactor() override { return fallingFactor; }
    float GetJumpSpeedMultiplier() override { return 1; }
};

class ScriptedInput : public vg::ICharacterInput {
public:
    // The vectors HandleInput hands out. A test sets them directly in place of a device or camera.
    Vector3 move{0}, look{0};
    vg::PlayerCharacterInputs record;
    std::vector<std::string>* log = nullptr;

    bool LookWhereCameraIsLooking() const override { return false; }
    void SetLookWhereCameraIsLooking(bool) override {}
    const vg::PlayerCharacterInputs& Input() const override { return record; }
    void Init(engine::KinematicCharacterMotor*, vg::OrbitCamera*, engine::Transform*,
              const engine::AnimationCurve*) override {}
    void PrepareCameraInput() override {}
    void PreparePlayerInput() override {}
    void PrepareBlockedInput() override {}
    void HandleInput(Vector3& moveVector, Vector3& lookVector) override {
        if (log) log->push_back("input.HandleInput");
        moveVector = move;
        lookVector = look;
    }
};

class MotorInterfaceTest : public ::testing::Test {
protected:
    // Used both as the fixed delta time and as the length of each runtime step, so that one step
    // gives one motor update. Tests that count events per update depend on the two being equal.
    static constexpr float kStep = 0.02f;

    void SetUp() override {
        engine::Time::SetFixedDeltaTime(kStep);
        engine::PhysicsWorld::Install(rt);
        floorEntity = engine::Entity::Create("Floor");
        // The box is 1 high and centred at -0.5, which puts the floor's surface at y = 0.
        floorEntity->GetTransform().SetPosition({0, -0.5f, 0});
        floorEntity->AddComponent<engine::BoxCollider>()->size = {40, 1, 40};

        character = engine::Entity::Create("Character");
        motor = character->AddComponent<engine::KinematicCharacterMotor>();
        motorInterface = character->AddComponent<MotorInterface>();
        ground = std::make_shared<ScriptedMovement>("ground", &log);
        fly = std::make_shared<ScriptedMovement>("fly", &log);
        swim = std::make_shared<ScriptedMovement>("swim", &log);
        input = std::make_shared<ScriptedInput>();
        input->log = &log;
        // The same object takes both the horizontal and the vertical ground role. Tests that need
        // to tell the two roles apart put in separate movements.
        motorInterface->Init(ground, ground, fly, swim, input);
        motorInterface->Landed.Add([this] { events.push_back("Landed"); });
        motorInterface->Falling.Add([this] { events.push_back("Falling"); });
        motorInterface->JumpCallback.Add([this] { events.push_back("Jump"); });
        motorInterface->DoubleJumpCallback.Add([this] { events.push_back("DoubleJump"); });
        motorInterface->TopOfJump.Add([this] { events.push_back("TopOfJump"); });
    }
    void TearDown() override {
        // The character goes while the movements, the log and the event list still exist. Its
        // controller unregisters from the movement when destroyed, and its callbacks write into
        // this fixture.
        rt.DestroyImmediate(character);
        rt.DestroyImmediate(floorEntity);
    }

    void Run(int steps) {
        for (int i = 0; i < steps; ++i) rt.Step(kStep);
    }
    // Lands the character on the floor and forgets what that raised.
    void Settle() {
        motor->SetPosition({0, 0.5f, 0});
        // A fall of 0.5 at a gravity of 30 takes about 0.18, or some ten steps of 0.02, so 30
        // steps leave time to come to rest.
        Run(30);
        ASSERT_TRUE(motor->GroundingStatus().IsStableOnGround);
        // Both lists are emptied after the landing, so a test that calls Settle compares just what
        // happens from there on.
        events.clear();
        log.clear();
    }
    int Count(const std::string& event) const { return int(std::count(events.begin(), events.end(), event)); }

    engine::Runtime rt;
    engine::Entity* floorEntity = nullptr;
    engine::Entity* character = nullptr;
    engine::KinematicCharacterMotor* motor = nullptr;
    MotorInterface* motorInterface = nullptr;
    std::shared_ptr<ScriptedMovement> ground, fly, swim;
    std::shared_ptr<ScriptedInput> input;
    std::vector<std::string> log;
    std::vector<std::string> events;
};

// The flying and swimming movements get the motor as well, although neither is in use yet; a later
// swap can then take effect at once. The ground movement fills two roles but holds the listener a
// single time.
TEST_F(MotorInterfaceTest, InitBindsTheMotorAndTheGroundMovements) {
    EXPECT_EQ(motor->CharacterController, motorInterface);
    EXPECT_EQ(motorInterface->Motor(), motor);
    EXPECT_EQ(motorInterface->PlayerInput(), input);
    EXPECT_EQ(motorInterface->HorizontalMovement(), ground);
    EXPECT_EQ(motorInterface->VerticalMovement(), ground);
    for (auto* m : {ground.get(), fly.get(), swim.get()}) EXPECT_EQ(m->motor, motor) << m->name;
    EXPECT_EQ(ground->listeners, std::vector<vg::IJumpListener*>{motorInterface});
}

// Separate objects for the two roles make the order visible. The input comes first because its
// vectors must be stored before the movements are told.
TEST_F(MotorInterfaceTest, SetInputsReadsTheInputThenTellsVerticalBeforeHorizontal) {
    auto horizontal = std::make_shared<ScriptedMovement>("h", &log);
    auto vertical = std::make_shared<ScriptedMovement>("v", &log);
    motorInterface->InitMovementControllers(horizontal, vertical, nullptr, nullptr, false, false);
    input->move = {0.5f, 0, 1};
    input->look = {0, 0, -1};
    // Drops whatever the setup above may have logged, leaving the calls of SetInputs alone.
    log.clear();
    motorInterface->SetInputs();
    EXPECT_EQ(log, (std::vector<std::string>{"input.HandleInput", "v.ReceivedInput", "h.ReceivedInput"}));
    EXPECT_EQ(motorInterface->MoveInputVector(), input->move);
    EXPECT_EQ(motorInterface->LookInputVector(), input->look);
}

// Exactly one update is run after settling, so the log is the full sequence of one update. The
// horizontal movement gets no call after the update, which shows that AfterCharacterUpdate goes to
// the vertical one.
TEST_F(MotorInterfaceTest, EachUpdateAsksHorizontalThenVerticalAndOnlyVerticalAfterwards) {
    auto horizontal = std::make_shared<ScriptedMovement>("h", &log);
    auto vertical = std::make_shared<ScriptedMovement>("v", &log);
    motorInterface->InitMovementControllers(horizontal, vertical, nullptr, nullptr, false, false);
    Settle();
    Run(1);
    EXPECT_EQ(log, (std::vector<std::string>{"h.GetHorizontalVelocity", "v.GetVerticalVelocity",
                                             "v.AfterCharacterUpdate"}));
}

// A jump made before landing raises DoubleJump and then Jump as well, so a listener to Jump hears
// both jumps. Landing resets this, and the last jump is a first one again.
TEST_F(MotorInterfaceTest, ASecondJumpBeforeLandingIsADoubleJump) {
    Settle();
    ground->jumpNow = true;
    Run(1);
    EXPECT_EQ(events, std::vector<std::string>{"Jump"});
    // Three steps carry the character clear of the ground, so the next request comes in mid-air.
    Run(3);
    ground->jumpNow = true;
    Run(1);
    EXPECT_EQ(events, (std::vector<std::string>{"Jump", "DoubleJump", "Jump"}));
    // Cleared so that the counts below cover the second flight alone. From a height of about 0.7
    // with a speed of 10, the top comes after some 17 steps and the floor after some 37, well
    // within the 60 that are run.
    events.clear();
    Run(60);  // up, over the top, and down again
    EXPECT_EQ(Count("TopOfJump"), 1);
    EXPECT_EQ(Count("Landed"), 1);
    events.clear();
    ground->jumpNow = true;  // after landing it is a first jump again
    Run(1);
    EXPECT_EQ(events, std::vector<std::string>{"Jump"});
}

// Falling from 3 takes about 0.45, or 23 steps, so the first run includes the landing and some
// standing. The further 20 steps show that standing on does not raise it again.
TEST_F(MotorInterfaceTest, LandingIsRaisedOnceWhenStableGroundIsReached) {
    motor->SetPosition({0, 3, 0});
    Run(60);
    EXPECT_EQ(Count("Landed"), 1);
    Run(20);
    EXPECT_EQ(Count("Landed"), 1);
}

struct FallingCase {
    const char* name;
    float fallingFactor;
    // Given as a positive number; the test turns it into a negative vertical velocity.
    float downwardSpeed;
    bool raised;
};

class Falling : public MotorInterfaceTest, public ::testing::WithParamInterface<FallingCase> {};

// Falling is raised anew in each update for as long as the condition holds, not once at the start:
// 13 against a factor of 12 gives ten events in ten updates, and 11 gives none. The factor comes
// from the vertical movement in use, so a low one such as 0.5 already counts a descent of 5.
TEST_P(Falling, IsRaisedInEveryUpdateFasterThanTheFallingFactor) {
    const FallingCase& c = GetParam();
    // High enough that the floor plays no part: the fastest case covers 13 * 0.02 * 10 = 2.6.
    motor->SetPosition({0, 50, 0});
    ground->gravity = {0, 0, 0};  // a steady descent
    ground->fallingFactor = c.fallingFactor;
    motor->SetBaseVelocity({0, -c.downwardSpeed, 0});
    Run(10);
    EXPECT_EQ(Count("Falling"), c.raised ? 10 : 0);
}

// The name field becomes the last part of each test's name, so it must be unique and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(Speeds, Falling,
                         ::testing::Values(FallingCase{"GroundFast", 12, 13, true},
                                           FallingCase{"GroundSlow", 12, 11, false},
                                           FallingCase{"FlightDescending", 0.5f, 5, true},
                                           FallingCase{"FlightHovering", 0.5f, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Standing still is a downward speed of 0, which is greater than -1, so the speed test alone would
// raise the event. That none comes shows the check for stable ground.
TEST_F(MotorInterfaceTest, NoFallingWhileStandingOnStableGround) {
    Settle();
    ground->fallingFactor = -1;  // even "rising" would count in the air
    Run(10);
    EXPECT_EQ(Count("Falling"), 0);
}

// Pushes are gathered until the next update: {3, 4, 0} and {1, 2, 0} become {4, 6, 0}. They are
// used up there; a second application would show 8 and 12 after the next step.
TEST_F(MotorInterfaceTest, TwoPushesInOneStepAddUpAndApplyOnce) {
    Settle();
    // Without gravity the velocity after the push stays constant, so the two steps can be compared
    // directly.
    ground->gravity = {0, 0, 0};
    motorInterface->AddVelocity({3, 4, 0});
    motorInterface->AddVelocity({1, 2, 0});
    // The request to leave the ground is made by AddVelocity itself, before any step. Otherwise
    // the upward part could be lost to the ground handling.
    EXPECT_TRUE(motor->MustUnground());
    Run(1);
    EXPECT_NEAR(motor->Velocity().x, 4, 1e-4f);
    EXPECT_NEAR(motor->Velocity().y, 6, 1e-4f);
    Vector3 after = motor->Velocity();
    Run(1);
    EXPECT_NEAR(motor->Velocity().x, after.x, 1e-4f);  // not added again
    EXPECT_NEAR(motor->Velocity().y, after.y, 1e-4f);
    // Two steps at a speed of 6 lift the character by about 0.24.
    EXPECT_GT(motor->TransientPosition().y, 0.1f);  // the push lifted it off the ground
}

// The wall fills x from 1.5 to 2.5 and stands between the start at 0 and the target at 4. The list
// is read anew for each query, so adding or clearing an entry takes effect in the next move.
TEST_F(MotorInterfaceTest, AnIgnoredColliderIsPassedThroughUntilRemoved) {
    engine::Entity* wall = engine::Entity::Create("Wall");
    wall->GetTransform().SetPosition({2, 1, 0});
    auto* box = wall->AddComponent<engine::BoxCollider>();
    box->size = {1, 2, 10};
    EXPECT_TRUE(motorInterface->IsColliderValidForCollisions(*box));
    motorInterface->IgnoredColliders.push_back(box);
    EXPECT_FALSE(motorInterface->IsColliderValidForCollisions(*box));
    EXPECT_TRUE(
        motorInterface->IsColliderValidForCollisions(*floorEntity->GetComponent<engine::BoxCollider>()));

    Settle();
    // The move is checked for collisions on its way, which is why the same kind of call is stopped
    // by the wall further down.
    motor->MoveCharacter({4, 0, 0});
    Run(1);
    EXPECT_NEAR(motor->TransientPosition().x, 4, 1e-3f);

    // The list holds plain pointers, so the entry is also gone before the wall it points to is
    // destroyed.
    motorInterface->IgnoredColliders.clear();
    motor->MoveCharacter({0, 0, 0});
    Run(1);
    EXPECT_GT(motor->TransientPosition().x, 2.5f);  // stopped by the wall on the way back
    rt.DestroyImmediate(wall);
}

// Entering water moves both roles and the listener to swim. Leaving brings back the ground pair
// given at initialisation, neither the flying movement used before nor the ones set meanwhile.
TEST_F(MotorInterfaceTest, WaterSwapsToSwimmingAndLeavingPutsTheGroundMovementsBack) {
    // The player controller is flying.
    motorInterface->InitMovementControllers(ground, ground, fly, swim, true, false);
    EXPECT_EQ(motorInterface->VerticalMovement(), fly);
    motorInterface->OnEnterWater();
    EXPECT_EQ(motorInterface->HorizontalMovement(), swim);
    EXPECT_EQ(motorInterface->VerticalMovement(), swim);
    EXPECT_EQ(swim->listeners, std::vector<vg::IJumpListener*>{motorInterface});
    EXPECT_TRUE(fly->listeners.empty());

    // Replaces both movements while in the water, to show that leaving doesn't depend on which
    // ones are in use at that moment.
    auto other = std::make_shared<ScriptedMovement>("other");
    motorInterface->SetHorizontalMovement(other);
    motorInterface->SetVerticalMovement(other);
    motorInterface->OnLeaveWater();
    EXPECT_EQ(motorInterface->HorizontalMovement(), ground);
    EXPECT_EQ(motorInterface->VerticalMovement(), ground);
    EXPECT_EQ(ground->listeners, std::vector<vg::IJumpListener*>{motorInterface});
    EXPECT_TRUE(swim->listeners.empty());
}

// Swimming is tested before flying, and each counts only if its movement was supplied. Flags for
// both give swim, and flying without a fly movement falls back to ground.
TEST_F(MotorInterfaceTest, MovementsInUseFollowTheFlags) {
    struct Case {
        bool fly, swim, isFlying, isSwimming;
        const char* expected;
    };
    for (Case c : {Case{true, true, true, true, "swim"}, Case{true, true, true, false, "fly"},
                   Case{false, true, true, false, "ground"}, Case{true, false, false, true, "ground"},
                   Case{true, true, false, false, "ground"}}) {
        motorInterface->InitMovementControllers(ground, ground, c.fly ? fly : nullptr,
                                                c.swim ? swim : nullptr, c.isFlying, c.isSwimming);
        auto* used = dynamic_cast<ScriptedMovement*>(motorInterface->VerticalMovement().get());
        ASSERT_NE(used, nullptr);
        EXPECT_EQ(used->name, c.expected);
        // The same three movements serve all rounds, so a listener left on the one used in the
        // round before would raise the sum to 2.
        int registered = 0;
        for (auto* m : {ground.get(), fly.get(), swim.get()}) registered += int(m->listeners.size());
        EXPECT_EQ(registered, 1);  // registered once, on the one in use
    }
}

// A zero look vector leaves the rotation untouched. With a direction, each update closes a share
// of the remaining angle, 1 - exp(-10 * 0.02), about 0.18, so the first one turns about 16.3 of
// the 90 degrees.
TEST_F(MotorInterfaceTest, TurnsTowardTheLookDirectionAndKeepsFacingWithoutOne) {
    Settle();
    engine::Quaternion rotation = motor->TransientRotation();
    motorInterface->UpdateRotation(rotation, kStep);  // no look direction
    EXPECT_EQ(rotation, motor->TransientRotation());

    motorInterface->SetLookInputVector({1, 0, 0});
    // Works on the local rotation passed by reference; the motor's own rotation changes later, in
    // the steps.
    motorInterface->UpdateRotation(rotation, kStep);
    Vector3 forward = rotation * Vector3(0, 0, 1);
    float expected = 90 * (1 - std::exp(-10 * kStep));  // of the 90 degrees towards +x
    EXPECT_NEAR(std::atan2(forward.x, forward.z) * engine::kRad2Deg, expected, 0.05f);
    EXPECT_NEAR(forward.y, 0, 1e-5f);

    // The look vector stays set between steps. After 100 of them the share left is exp(-20), far
    // below the tolerance.
    Run(100);
    EXPECT_NEAR(motor->CharacterForward().x, 1, 1e-3f);
}

// Up becomes the opposite of gravity, so {0, 0, -30} gives {0, 0, 1}. One call gets there fully,
// unlike the gradual turn towards a look direction.
TEST_F(MotorInterfaceTest, OrientsTowardsGravityWhenAsked) {
    motorInterface->OrientTowardsGravity = true;
    motorInterface->Gravity = {0, 0, -30};
    engine::Quaternion rotation = engine::kIdentityRotation;
    motorInterface->UpdateRotation(rotation, kStep);
    Vector3 up = rotation * Vector3(0, 1, 0);
    EXPECT_NEAR(glm::length(up - Vector3(0, 0, 1)), 0, 1e-5f);
}

// Position and rotation are checked without a step in between, so both calls must take effect at
// once.
TEST_F(MotorInterfaceTest, ResetAndPlacingGoThroughTheMotor) {
    Settle();
    motor->SetBaseVelocity({1, 2, 3});
    motorInterface->ResetCharacterMovement();
    EXPECT_EQ(motor->BaseVelocity(), Vector3(0));
    motorInterface->SetCharacterPosition({5, 1, 5});
    EXPECT_EQ(character->GetTransform().Position(), Vector3(5, 1, 5));
    engine::Quaternion turned = engine::AngleAxis(45, {0, 1, 0});
    motorInterface->SetCharacterRotation(turned);
    // Compares the directions and not the quaternions, because q and -q stand for the same
    // rotation.
    EXPECT_NEAR(glm::length(motor->CharacterForward() - turned * Vector3(0, 0, 1)), 0, 1e-5f);
}

// The movement and the motor both hold plain pointers to the controller, so its destruction must
// clear both. Otherwise the next jump or the next update would call into a freed object.
TEST_F(MotorInterfaceTest, DestroyingItUnregistersFromTheMovementAndTheMotor) {
    rt.DestroyImmediate(motorInterface);
    EXPECT_TRUE(ground->listeners.empty());
    EXPECT_EQ(motor->CharacterController, nullptr);
    Run(5);  // the motor runs on without a controller
}

}  // namespace

namespace {

// The listener first sits on swim, so the swap must take it off there as well as add it to ground.
// Removing it just from the movement in use at destruction would leave the one on swim behind.
TEST_F(MotorInterfaceTest, ASwappedOutMovementDoesNotKeepTheListenerPastDestruction) {
    // Registered on swim, then the player controller's setter swaps the vertical movement.
    motorInterface->InitMovementControllers(ground, ground, fly, swim, false, true);
    motorInterface->SetVerticalMovement(ground);
    rt.DestroyImmediate(motorInterface);
    // The shared movement assets live on; none may call back into the freed controller.
    for (auto* m : {ground.get(), fly.get(), swim.get()}) EXPECT_TRUE(m->listeners.empty()) << m->name;
}

}  // namespace

namespace {

// For exactly opposite directions the axis of the turn is not determined by the two vectors, which
// can give a zero-length axis and values that are not finite.
TEST_F(MotorInterfaceTest, LookingStraightBackTurnsWithoutBreakingTheRotation) {
    Settle();
    motorInterface->SetLookInputVector({0, 0, -1});  // exactly opposite the facing
    // The share of the angle left after 60 steps is exp(-12), about 0.001 of the 180 degrees.
    Run(60);
    Vector3 forward = motor->CharacterForward();
    EXPECT_TRUE(std::isfinite(forward.x) && std::isfinite(forward.y) && std::isfinite(forward.z));
    EXPECT_NEAR(forward.z, -1, 1e-3f);
    // The turn has to go around the up axis. A turn over the head would also end up facing -z, but
    // upside down.
    EXPECT_NEAR(glm::length(motor->CharacterUp() - Vector3(0, 1, 0)), 0, 1e-3f);
}

}  // namespace
