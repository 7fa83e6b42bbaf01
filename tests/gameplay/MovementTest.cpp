/*
 * Drives the walking, swimming and flying movement modes against a fake motor whose ground state
 * the tests set by hand. A jump press goes in through ReceivedInput, GetVerticalVelocity turns it
 * into speed by changing the velocity it is given, and AfterCharacterUpdate closes the tick by
 * dropping the request and, on the ground, giving jumps back. The tests keep that order, since the
 * jump count and the pending request carry over from one call to the next.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "FakeMotor.h"
#include "gameplay/movement/DefaultHorizontalMovement.h"
#include "gameplay/movement/DefaultVerticalMovement.h"
#include "gameplay/movement/FlyMovement.h"
#include "gameplay/movement/SwimMovement.h"

namespace gameplaytest {
namespace {

using engine::Vector3;
using vg::DefaultVerticalMovement;
using Weight = DefaultVerticalMovement::WeightType;

struct CountingListener : vg::IJumpListener {
    int count = 0;
    void OnJump() override { ++count; }
};

vg::PlayerCharacterInputs Jump() {
    vg::PlayerCharacterInputs in;
    in.JumpDown = true;
    return in;
}

TEST(Movement, GravityScalesWithWeightAndDragDividesAfterIt) {
    const std::pair<Weight, float> cases[] = {
        {Weight::Light, -15}, {Weight::Normal, -30}, {Weight::Heavy, -45}};
    for (auto [weight, gravity] : cases) {
        FakeMotor motor;
        motor.Air();
        DefaultVerticalMovement m;
        m.CharacterWeightType = weight;
        m.Init(&motor);
        Vector3 v{0, -4, 0};
        const float dt = 0.02f;
        m.GetVerticalVelocity(v, {}, dt);
        // Drag divides the speed after gravity has been added. For normal weight that is (-4 - 30
        // * 0.02) / (1 + 0.1 * 0.02) = -4.6 / 1.002, about -4.591.
        EXPECT_NEAR(v.y, (-4 + gravity * dt) / (1 + 0.1f * dt), 1e-5f) << int(weight);
    }
}

TEST(Movement, NothingHappensWithoutAMotor) {
    DefaultVerticalMovement vertical;
    vg::DefaultHorizontalMovement horizontal;
    Vector3 v{1, 2, 3};
    // Init was not called on either object, so both must return before they touch the velocity.
    vertical.GetVerticalVelocity(v, {1, 0, 0}, 0.1f);
    horizontal.GetHorizontalVelocity(v, {1, 0, 0}, 0.1f);
    EXPECT_EQ(v, Vector3(1, 2, 3));
}

TEST(Movement, GroundJumpSetsUpwardSpeedAndAirJumpIsHalfAgainStronger) {
    FakeMotor motor;
    motor.Ground();
    DefaultVerticalMovement m;
    m.MaxJumpAmount = 2;
    m.JumpSpeedMultiplier = 1.2f;
    m.Init(&motor);
    CountingListener jumps;
    m.RegisterEvent(&jumps);
    m.RegisterEvent(&jumps);  // kept once

    Vector3 v{3, -7, 0};
    m.ReceivedInput(Jump());
    m.GetVerticalVelocity(v, {}, 0.02f);
    // A ground jump is 10 * 1.2 = 12. It replaces the falling speed of -7 instead of adding to it,
    // and the sideways speed is kept.
    EXPECT_FLOAT_EQ(v.y, 12);
    EXPECT_FLOAT_EQ(v.x, 3);
    m.AfterCharacterUpdate(0.02f);
    EXPECT_EQ(jumps.count, 1);

    motor.Air();
    v = {0, 4, 0};
    m.ReceivedInput(Jump());
    m.GetVerticalVelocity(v, {}, 0.02f);
    // In the air the base is half as much again: 10 * 1.5 * 1.2 = 18. The exact value shows that
    // no gravity is taken off in the tick of the jump.
    EXPECT_FLOAT_EQ(v.y, 18);
    EXPECT_EQ(jumps.count, 2);
    EXPECT_EQ(motor.ungroundCalls, 2);
}

TEST(Movement, SingleJumperCannotJumpAgainInTheAirAndTheRequestIsDropped) {
    FakeMotor motor;
    motor.Ground();
    DefaultVerticalMovement m;
    m.Init(&motor);
    Vector3 v{0};
    m.ReceivedInput(Jump());
    m.GetVerticalVelocity(v, {}, 0.02f);
    m.AfterCharacterUpdate(0.02f);
    motor.Air();
    m.ReceivedInput(Jump());
    v = {0, 2, 0};
    m.GetVerticalVelocity(v, {}, 0.02f);
    EXPECT_LT(v.y, 2);  // gravity only
    // The refused press is still pending after the velocity call. Dropping it at the end of the
    // tick keeps it from turning into a jump later, on landing for instance.
    EXPECT_TRUE(m.JumpRequested());
    m.AfterCharacterUpdate(0.02f);
    EXPECT_FALSE(m.JumpRequested());
    // Landing gives the jump back.
    motor.Ground();
    m.AfterCharacterUpdate(0.02f);
    EXPECT_EQ(m.CurrentJumpCount(), 0);
}

TEST(Movement, WalkingOffAnEdgeKeepsOneAirJump) {
    FakeMotor motor;
    motor.Air();
    DefaultVerticalMovement m;
    m.Init(&motor);
    Vector3 v{0, -3, 0};
    m.AfterCharacterUpdate(0.02f);  // airborne for a while
    m.ReceivedInput(Jump());
    m.GetVerticalVelocity(v, {}, 0.02f);
    // The jump has air strength, 10 * 1.5, even though no ground jump came before it.
    EXPECT_FLOAT_EQ(v.y, 15);
}

TEST(Movement, AirJumpOnASteepSlopePushesAlongItsNormal) {
    FakeMotor motor;
    Vector3 n = glm::normalize(Vector3(1, 1, 0));
    motor.Slope(n);
    DefaultVerticalMovement m;
    m.Init(&motor);
    m.AfterCharacterUpdate(0.02f);
    Vector3 v{0};
    m.ReceivedInput(Jump());
    // A zero time step leaves gravity and drag without effect, so the result is the push alone: 15
    // * 0.7071, about 10.61 on both x and y.
    m.GetVerticalVelocity(v, {}, 0.0f);
    EXPECT_NEAR(v.x, n.x * 15, 1e-4f);
    EXPECT_NEAR(v.y, n.y * 15, 1e-4f);
}

TEST(Movement, GroundSpeedFollowsInputAndAirOnlyAcceleratesHorizontally) {
    FakeMotor motor;
    motor.Ground();
    vg::DefaultHorizontalMovement h;
    h.Init(&motor);
    Vector3 v{0};
    // The ground speed approaches its target gradually, so the loop gives it 200 * 0.02 = 4 s to
    // settle.
    for (int i = 0; i < 200; ++i) h.GetHorizontalVelocity(v, {0, 0, 1}, 0.02f);
    EXPECT_NEAR(v.z, 6, 1e-3f);
    EXPECT_NEAR(v.y, 0, 1e-5f);

    motor.Air();
    v = {0, -5, 0};
    h.GetHorizontalVelocity(v, {1, 0, 0}, 0.1f);
    // Air input adds acceleration times time: 6 * 5 * 0.1 = 3.
    EXPECT_NEAR(v.x, 6 * 5 * 0.1f, 1e-5f);
    EXPECT_FLOAT_EQ(v.y, -5);
    Vector3 still{2, -5, 1};
    h.GetHorizontalVelocity(still, {0, 0, 0}, 0.1f);
    // Without input, horizontal drift in the air is left exactly as it was, and falling is left to
    // the vertical part.
    EXPECT_EQ(still, Vector3(2, -5, 1));
}

TEST(Movement, WaterDampsDriftAndCapsSinking) {
    FakeMotor motor;
    motor.Air();
    vg::SwimMovement s;
    s.Init(&motor);
    Vector3 v{5, -6.9f, -2};
    s.GetHorizontalVelocity(v, {0, 0, 0}, 0.02f);
    // With no input, one call leaves a tenth of the horizontal drift.
    EXPECT_FLOAT_EQ(v.x, 0.5f);
    EXPECT_FLOAT_EQ(v.z, -0.2f);
    for (int i = 0; i < 50; ++i) s.GetVerticalVelocity(v, {}, 0.02f);
    EXPECT_FLOAT_EQ(v.y, -7);
    EXPECT_FLOAT_EQ(s.GetGroundMaxSpeed(), 3.6f);
}

TEST(Movement, EveryJumpPressInWaterIsAStroke) {
    FakeMotor motor;
    motor.Air();
    vg::SwimMovement s;
    s.Init(&motor);
    CountingListener strokes;
    s.RegisterEvent(&strokes);
    for (int i = 0; i < 3; ++i) {
        Vector3 v{0, -3, 0};
        s.ReceivedInput(Jump());
        s.GetVerticalVelocity(v, {}, 0.02f);
        // Strokes in open water have no count limit; a single jumper in the air would be refused
        // from the second press on.
        EXPECT_FLOAT_EQ(v.y, 15);
        s.AfterCharacterUpdate(0.02f);
    }
    EXPECT_EQ(strokes.count, 3);
    motor.Slope({0, 1, 0});  // any ground counts in water
    Vector3 v{0};
    s.ReceivedInput(Jump());
    s.GetVerticalVelocity(v, {}, 0.02f);
    // Touching ground brings the strength down to the ground value of 10, where walking on a slope
    // still jumped with 15.
    EXPECT_FLOAT_EQ(v.y, 10);
}

TEST(Movement, FlightThrustThenAscendDescendAndDiagonalSpeed) {
    FakeMotor motor;
    motor.Air();
    vg::FlyMovement f;
    f.SpeedMultiplier = 1.5f;
    f.Init(&motor);
    f.ResetParameters(true);
    Vector3 v{0};
    f.GetVerticalVelocity(v, {0, 1, 0}, 0.1f);
    // The thrust is 4.5 after 0.1 s and 0 after 1 s, which fits a speed of 5 falling evenly to
    // nothing within a second. The next call ends it and obeys the input.
    EXPECT_NEAR(v.y, 4.5f, 1e-5f);  // ascend ignored during the thrust
    for (int i = 0; i < 9; ++i) f.GetVerticalVelocity(v, {0, -1, 0}, 0.1f);
    EXPECT_NEAR(v.y, 0, 1e-4f);
    f.GetVerticalVelocity(v, {0, -1, 0}, 0.1f);
    EXPECT_FALSE(f.InInitialThrust());
    EXPECT_FLOAT_EQ(v.y, -5);
    f.GetVerticalVelocity(v, {0, 1, 0}, 0.1f);
    EXPECT_FLOAT_EQ(v.y, 5);
    f.GetVerticalVelocity(v, {0, 0, 0}, 0.1f);
    EXPECT_FLOAT_EQ(v.y, 0);

    Vector3 h{0};
    Vector3 diagonal = glm::normalize(Vector3(1, 0, 1));
    f.GetHorizontalVelocity(h, diagonal + Vector3(0, 1, 0), 0.1f);
    // Both axes get the full 6 * 1.5 = 9, so a diagonal flies at about 12.73 and not at 9. The
    // upward part of the input adds nothing here.
    EXPECT_NEAR(std::hypot(h.x, h.z), std::sqrt(2.0f) * 6 * 1.5f, 1e-4f);
    // Purely vertical input has a horizontal part of length zero, and normalising that would give
    // NaN.
    f.GetHorizontalVelocity(h, {0, 1, 0}, 0.1f);
    EXPECT_NEAR(glm::length(h), 0, 1e-6f);
    EXPECT_FALSE(std::isnan(h.x));
}

}  // namespace
}  // namespace gameplaytest
