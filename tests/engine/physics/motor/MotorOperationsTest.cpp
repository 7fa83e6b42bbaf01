// The motor's operations and its conversation with the controller: callback order, the
// collider filter, forced ungrounding, placing, interpolation and the direction helpers.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/math/Quaternions.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/motor/KinematicCharacterSystem.h"
#include "tests/engine/physics/motor/MotorWorldFixture.h"

namespace motortest {
namespace {

using Callbacks = MotorWorld;

// Takes its own copy, so the caller's log stays whole for the index checks. The order of what
// remains is kept, which lets the result be compared with a complete expected sequence.
std::vector<std::string> Without(std::vector<std::string> calls, std::initializer_list<const char*> names) {
    std::erase_if(calls, [&](const std::string& c) {
        return std::any_of(names.begin(), names.end(), [&](const char* n) { return c == n; });
    });
    return calls;
}

// The capsule starts 0.6 short of touching the wall: its face is at x = 10 and the radius is 0.4.
// Ten steps of 3 * 0.02 = 0.06 close that gap, so the step that is logged has a ground contact as
// well as a wall contact.
TEST_F(Callbacks, ComeInTheUpdateOrder) {
    Fill(10, 2, 0, 10, 5, 15, BlockType::Block_001);
    Mesh();
    Spawn({9.0f, 2.0f, 8.5f});
    Run(5);
    controller->walk = {3, 0, 0};
    Run(10);  // pressed against the wall by now
    // Leaves exactly one update in the log, so that the first occurrence of a name found below
    // belongs to that update.
    controller->calls.clear();
    Run(1);
    const auto& calls = controller->calls;
    // How often the hit callbacks come depends on the contacts, so they are taken out before
    // comparing. OnDiscreteCollisionDetected is not taken out: an overlap during this step would
    // fail the comparison.
    EXPECT_EQ(Without(calls, {"OnGroundHit", "OnMovementHit", "ProcessHitStabilityReport"}),
              (std::vector<std::string>{"BeforeCharacterUpdate", "PostGroundingUpdate", "UpdateRotation",
                                        "UpdateVelocity", "AfterCharacterUpdate"}));
    // A name that is missing gives calls.size(), which is greater than any real index. A missing
    // hit therefore fails the comparison in which it has to come before a later callback.
    auto at = [&](const char* name) { return std::find(calls.begin(), calls.end(), name) - calls.begin(); };
    // The ground hit belongs to the probe, the wall hit to the movement.
    EXPECT_LT(at("BeforeCharacterUpdate"), at("OnGroundHit"));
    EXPECT_LT(at("OnGroundHit"), at("PostGroundingUpdate"));
    EXPECT_LT(at("UpdateVelocity"), at("OnMovementHit"));
    EXPECT_LT(at("OnMovementHit"), at("AfterCharacterUpdate"));
    // Every hit's stability is put to the controller before the hit is reported.
    EXPECT_EQ(calls[size_t(at("OnGroundHit")) - 1], "ProcessHitStabilityReport");
    EXPECT_EQ(calls[size_t(at("OnMovementHit")) - 1], "ProcessHitStabilityReport");
}

TEST_F(Callbacks, ADisabledMotorDoesNotMoveNorCall) {
    Mesh();
    Spawn({8.5f, 4.0f, 8.5f});
    motor->SetEnabled(false);
    controller->calls.clear();
    Run(20);
    EXPECT_TRUE(controller->calls.empty());
    EXPECT_EQ(Feet(), Vector3(8.5f, 4.0f, 8.5f));
    motor->SetEnabled(true);
    // Falling 2 units at 30 units per second squared takes about 0.37 s, well within these 0.8 s.
    Run(40);
    EXPECT_NEAR(Feet().y, 2.0f, 0.02f);
}

// The box spans x = 10 to 11, so the capsule's centre stops at 9.6 on one side and 11.4 on the
// other. Each leg of 40 steps covers 2.4 units when nothing is in the way, enough to cross from
// 9.6 to 12.0.
TEST_F(Callbacks, AColliderTheControllerRejectsIsPassedThroughUntilAcceptedAgain) {
    Mesh();
    engine::Entity* wall = engine::Entity::Create("Wall");
    wall->GetTransform().SetPosition({10.5f, 3.5f, 8.5f});
    auto* box = wall->AddComponent<engine::BoxCollider>();
    box->size = {1, 3, 16};
    Spawn({8.5f, 2.0f, 8.5f});
    Run(5);
    controller->walk = {3, 0, 0};
    Run(40);
    EXPECT_LT(Feet().x, 10.0f - motor->CapsuleRadius + 0.001f);  // blocked

    controller->ignored = {box};
    Run(40);
    EXPECT_GT(Feet().x, 11.0f + motor->CapsuleRadius);  // walked through

    // The character is at about x = 12.0 here, clear of the box. Were it still inside, accepting
    // the collider again would test push-out instead of blocking.
    controller->ignored.clear();
    controller->walk = {-3, 0, 0};
    Run(40);
    EXPECT_GT(Feet().x, 11.0f + motor->CapsuleRadius - 0.001f);  // blocked from the other side
    // TearDown destroys the chunks and the character but knows nothing of this entity.
    rt.DestroyImmediate(wall);
}

// unground is handed to the controller's ungroundOnJump; leaves is the outcome expected from it.
struct UngroundCase {
    const char* name;
    bool unground;
    bool leaves;
};

class Jumping : public MotorWorld, public ::testing::WithParamInterface<UngroundCase> {};

TEST_P(Jumping, OnlyForcedUngroundingLetsAJumpLeaveTheGround) {
    Mesh();
    Spawn({8.5f, 2.0f, 8.5f});
    Run(5);
    controller->ungroundOnJump = GetParam().unground;
    controller->jumpRequested = true;
    float highest = 0;
    for (int i = 0; i < 20; ++i) {
        Run(1);
        highest = std::max(highest, Feet().y);
    }
    if (GetParam().leaves)
        EXPECT_GT(highest, 3.0f);
    else
        EXPECT_LT(highest, 2.3f);  // snapped back down after each update's rise
}

INSTANTIATE_TEST_SUITE_P(Unground, Jumping,
                         ::testing::Values(UngroundCase{"Forced", true, true},
                                           UngroundCase{"NotForced", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

using Grounding = MotorWorld;

TEST_F(Grounding, ForceUngroundKeepsTheProbeOffForItsTime) {
    Mesh();
    Spawn({8.5f, 2.0f, 8.5f});
    Run(5);
    ASSERT_TRUE(motor->GroundingStatus().IsStableOnGround);
    controller->gravity = {0, 0, 0};  // hover, so only the timer decides
    motor->ForceUnground(0.1f);
    std::vector<bool> stable;
    for (int i = 0; i < 8; ++i) {
        Run(1);
        stable.push_back(motor->GroundingStatus().IsStableOnGround);
    }
    // 0.1 s is five 0.02 s updates.
    EXPECT_EQ(stable, (std::vector<bool>{false, false, false, false, false, true, true, true}));
    // The last status is that of the update before, here the seventh, which was already stable
    // again.
    EXPECT_TRUE(motor->LastGroundingStatus().IsStableOnGround);
}

TEST_F(Grounding, ForceUngroundOfZeroStillSkipsTheNextProbe) {
    Mesh();
    Spawn({8.5f, 2.0f, 8.5f});
    Run(5);
    // A time of zero leaves no timer to wait for, yet one update still goes without a probe. The
    // update after it finds the ground again.
    motor->ForceUnground(0);
    Run(1);
    EXPECT_FALSE(motor->GroundingStatus().FoundAnyGround);
    EXPECT_TRUE(motor->GroundingStatus().SnappingPrevented);
    EXPECT_EQ(motor->GroundingStatus().GroundNormal, Vector3(0, 1, 0));
    Run(1);
    EXPECT_TRUE(motor->GroundingStatus().IsStableOnGround);
}

TEST_F(Grounding, StabilityFollowsTheSlopeLimit) {
    Mesh();
    Spawn({8.5f, 2.0f, 8.5f});
    motor->MaxStableSlopeAngle = 60;
    struct Case {
        float degrees;
        bool stable;
    };
    // The limit of 60 is tested half a degree to either side, so rounding at the exact angle
    // cannot decide the result. The normal is tilted from up by the angle: 90 is a wall, 180 a
    // ceiling.
    for (Case c : {Case{0, true}, Case{45, true}, Case{59.5f, true}, Case{60.5f, false}, Case{90, false},
                   Case{180, false}}) {
        float r = c.degrees * engine::kDeg2Rad;
        EXPECT_EQ(motor->IsStableOnNormal({std::sin(r), std::cos(r), 0}), c.stable) << c.degrees;
    }
    // A zero normal has no angle to compare and has to count as unstable.
    EXPECT_FALSE(motor->IsStableOnNormal(Vector3(0)));
}

using Placing = MotorWorld;

TEST_F(Placing, SetPositionBypassingInterpolationMovesTheDrawnPoseAtOnce) {
    Mesh();
    Spawn({8.5f, 2.0f, 8.5f});
    Run(5);
    motor->SetPosition({4.5f, 2.0f, 4.5f}, true);
    EXPECT_EQ(character->GetTransform().Position(), Vector3(4.5f, 2.0f, 4.5f));
    EXPECT_EQ(motor->TransientPosition(), Vector3(4.5f, 2.0f, 4.5f));

    // Without the bypass the entity keeps its old pose for now. The simulated position is looked
    // at after a step has run.
    motor->SetPosition({6.5f, 2.0f, 4.5f}, false);
    EXPECT_EQ(character->GetTransform().Position(), Vector3(4.5f, 2.0f, 4.5f));  // glides there
    Run(1);
    EXPECT_NEAR(motor->TransientPosition().x, 6.5f, 1e-5f);
}

TEST_F(Placing, MoveCharacterMovesWithCollisions) {
    Fill(10, 2, 0, 10, 5, 15, BlockType::Block_001);
    Mesh();
    Spawn({8.5f, 2.0f, 8.5f});
    Run(5);
    // The target lies beyond the wall, which fills x = 10 to 11. A plain teleport would end at
    // 12.5 without any overlap, so the upper bound on x is what catches it; the lower bound shows
    // that the character did move.
    motor->MoveCharacter({12.5f, 2.0f, 8.5f});
    Run(1);
    EXPECT_LT(Feet().x, 10.0f - motor->CapsuleRadius + 0.001f);
    EXPECT_GT(Feet().x, 9.0f);
    EXPECT_FALSE(CapsuleOverlapsAnything());
}

TEST_F(Placing, RotateCharacterTurnsInTheNextUpdate) {
    Mesh();
    Spawn({8.5f, 2.0f, 8.5f});
    Run(2);
    // A quarter turn about +y takes forward from +z to +x and right from +x to -z. The test
    // controller leaves the rotation alone, so the turn can come only from RotateCharacter.
    engine::Quaternion turned = engine::AngleAxis(90, {0, 1, 0});
    motor->RotateCharacter(turned);
    EXPECT_NEAR(motor->CharacterForward().z, 1.0f, 1e-5f);
    Run(1);
    EXPECT_NEAR(motor->CharacterForward().x, 1.0f, 1e-5f);
    EXPECT_NEAR(motor->CharacterRight().z, -1.0f, 1e-5f);
}

using Interpolation = MotorWorld;

TEST_F(Interpolation, TheEntityIsDrawnBetweenTheLastTwoPoses) {
    Mesh();
    Spawn({2.5f, 2.0f, 8.5f});
    Run(5);
    controller->walk = {5, 0, 0};  // 0.1 per fixed step
    Run(3);
    // Two frames of half a fixed step: the second runs no fixed step at all.
    rt.Step(kStep * 0.5f);
    rt.Step(kStep * 0.5f);
    rt.Step(kStep * 0.5f);
    // Three half steps from a step boundary make 1.5: one fixed step has run and half of one is
    // left over. The entity is then drawn 0.05 along the last 0.1 of movement.
    float alpha = engine::KinematicCharacterSystem::Get()->InterpolationFactor();
    EXPECT_NEAR(alpha, 0.5f, 1e-3f);
    Vector3 drawn = character->GetTransform().Position();
    Vector3 from = motor->InitialTickPosition(), to = motor->TransientPosition();
    EXPECT_NEAR(to.x - from.x, 0.1f, 1e-4f);
    EXPECT_NEAR(drawn.x, from.x + (to.x - from.x) * alpha, 1e-4f);

    // A long frame runs two fixed steps and leaves a quarter of one over.
    rt.Step(kStep * 0.5f);  // back on a step boundary
    rt.Step(kStep * 2.25f);
    EXPECT_NEAR(engine::KinematicCharacterSystem::Get()->InterpolationFactor(), 0.25f, 1e-3f);
    // Both ends are read again because two more ticks have run. The drawn pose lies between the
    // ends of the second tick alone, 0.025 past its start, not a quarter of the way through both.
    from = motor->InitialTickPosition();
    to = motor->TransientPosition();
    EXPECT_NEAR(character->GetTransform().Position().x, from.x + (to.x - from.x) * 0.25f, 1e-4f);

    // The two half frames bring the leftover from 0.25 to 1.25, so one step runs and 0.25 remains.
    // An interpolated pose would lie 0.075 behind, which makes the exact comparison meaningful.
    motor->Interpolate = false;
    rt.Step(kStep * 0.5f);
    rt.Step(kStep * 0.5f);
    EXPECT_EQ(character->GetTransform().Position(), motor->TransientPosition());
}

using Directions = MotorWorld;

TEST_F(Directions, TangentToSurfaceAndItsDegenerateCases) {
    Mesh();
    Spawn({8.5f, 2.0f, 8.5f});
    const Vector3 up(0, 1, 0);
    EXPECT_NEAR(glm::length(motor->GetDirectionTangentToSurface({0, 0, 1}, up) - Vector3(0, 0, 1)), 0, 1e-5f);
    // On a 45 degree slope facing -x, walking +x goes up along it.
    Vector3 slope = glm::normalize(Vector3(-1, 1, 0));
    // The result keeps the heading and has length one: (1, 0, 0) becomes (0.707, 0.707, 0).
    Vector3 along = motor->GetDirectionTangentToSurface({1, 0, 0}, slope);
    EXPECT_NEAR(glm::length(along - glm::normalize(Vector3(1, 1, 0))), 0, 1e-5f);
    // Zero direction and a direction along up give zero, never NaN.
    EXPECT_EQ(motor->GetDirectionTangentToSurface(Vector3(0), up), Vector3(0));
    // A direction straight up has no heading that could be carried over to the surface.
    EXPECT_EQ(motor->GetDirectionTangentToSurface(up, up), Vector3(0));
}

}  // namespace
}  // namespace motortest

namespace motortest {
namespace {

TEST_F(Placing, AFlyerBelowTheWorldIsBroughtBackByPlacingIt) {
    Mesh();
    Spawn({-3.5f, 3.0f, 8.5f});  // beside the world, where nothing is below
    controller->gravity = {0, 0, 0};
    // Outlasts the 2 s of descent, so the probe stays off throughout.
    motor->ForceUnground(10);
    // With no ground the controller overwrites x and z but keeps y, and gravity is zero, so the -5
    // persists and takes the feet from y = 3 to about -7.
    motor->SetBaseVelocity({0, -5, 0});
    Run(100);  // 2 s of descent: ten units
    ASSERT_LT(motor->TransientPosition().y, 0.0f);
    EXPECT_FALSE(motor->GroundingStatus().FoundAnyGround);

    // What respawning does: stop, and put it back on the ground in one go.
    motor->SetBaseVelocity(Vector3(0));
    motor->SetPosition({8.5f, 2.0f, 8.5f}, true);
    EXPECT_EQ(character->GetTransform().Position(), Vector3(8.5f, 2.0f, 8.5f));
    controller->gravity = {0, -30, 0};
    // About 8 s of the long ungrounding are left at this point. Asking for zero replaces them, so
    // ten steps are enough to be grounded again.
    motor->ForceUnground(0);
    Run(10);
    EXPECT_TRUE(motor->GroundingStatus().IsStableOnGround);
    EXPECT_NEAR(Feet().y, 2.0f, 0.02f);
}

}  // namespace
}  // namespace motortest
