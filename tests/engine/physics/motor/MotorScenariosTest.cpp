// The motor on small meshed worlds: standing, stepping, sliding, ceilings, snapping down,
// push-out and repeatability.

#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/physics/motor/MotorWorldFixture.h"

namespace motortest {
namespace {

using Standing = MotorWorld;

TEST_F(Standing, RestsOnFlatGroundWithoutDrift) {
    Mesh();
    Spawn({8.5f, 2.0f, 8.5f});
    Run(20);
    ASSERT_TRUE(motor->GroundingStatus().IsStableOnGround);
    Vector3 settled = Feet();
    EXPECT_NEAR(settled.y, 2.0f, 0.02f);
    EXPECT_NEAR(settled.x, 8.5f, 1e-4f);
    EXPECT_NEAR(settled.z, 8.5f, 1e-4f);
    // Six more seconds, compared exactly with the settled position: even a tiny correction
    // repeated in each update would show.
    Run(300);
    EXPECT_EQ(Feet(), settled);  // not a hair of creep
    EXPECT_TRUE(motor->GroundingStatus().IsStableOnGround);
    EXPECT_EQ(motor->GroundingStatus().GroundNormal, Vector3(0, 1, 0));
    // On stable ground the controller sets the velocity to walk, here zero, so gravity does not
    // build up while standing.
    EXPECT_EQ(motor->Velocity(), Vector3(0));
}

// The drop of 3 units takes about 0.45 s, or some 22 steps, which leaves the rest of the 60 for
// settling. After the first step the floor is still far out of the probe's reach.
TEST_F(Standing, FallsAndLandsOnTheFloor) {
    Mesh();
    Spawn({8.5f, 5.0f, 8.5f});
    Run(1);
    EXPECT_FALSE(motor->GroundingStatus().FoundAnyGround);
    // Without ground the normal is the character's up.
    EXPECT_EQ(motor->GroundingStatus().GroundNormal, Vector3(0, 1, 0));
    Run(60);
    EXPECT_TRUE(motor->GroundingStatus().IsStableOnGround);
    EXPECT_NEAR(Feet().y, 2.0f, 0.02f);
    EXPECT_FALSE(CapsuleOverlapsAnything());
}

// height is the top of the ledge above the floor and has to agree with the two blocks: a full
// block with a half block on it gives 1.5. Air as the upper block means a ledge of one layer.
struct StepCase {
    const char* name;
    BlockType lower;  // at y = 2
    BlockType upper;  // at y = 3
    float height;
    float maxStepHeight;
    bool climbs;
};

class Stepping : public MotorWorld, public ::testing::WithParamInterface<StepCase> {};

TEST_P(Stepping, ClimbsUpToTheStepHeightOnly) {
    const StepCase& c = GetParam();
    // A ledge across the whole world from x = 10 on.
    Fill(10, 2, 0, 15, 2, 15, c.lower);
    if (c.upper != BlockType::Air) Fill(10, 3, 0, 15, 3, 15, c.upper);
    Mesh();
    Spawn({8.0f, 2.0f, 8.5f}, c.maxStepHeight);
    Run(5);
    controller->walk = {4, 0, 0};
    // The capsule touches the ledge after 1.6 units, or 20 steps of 0.08. A character that cannot
    // climb spends the other 80 steps pushing against it and still has to stay down.
    Run(100);
    if (c.climbs) {
        EXPECT_GT(Feet().x, 10.5f);
        EXPECT_NEAR(Feet().y, 2.0f + c.height, 0.03f);
        EXPECT_TRUE(motor->GroundingStatus().IsStableOnGround);
    } else {
        EXPECT_LT(Feet().x, 10.0f - motor->CapsuleRadius + 0.001f);
        EXPECT_NEAR(Feet().y, 2.0f, 0.03f);
    }
    EXPECT_FALSE(CapsuleOverlapsAnything());
}

// A ledge exactly as high as the step height counts as climbable, both for 1.0 and for 0.5. The
// last two rows repeat the first two ledges with half the step height, which turns the full block
// from climbable into blocked.
INSTANTIATE_TEST_SUITE_P(
    Heights, Stepping,
    ::testing::Values(
        StepCase{"HalfBlock", BlockType::HalfBottom_BrickA_081, BlockType::Air, 0.5f, 1, true},
        StepCase{"FullBlock", BlockType::Block_001, BlockType::Air, 1.0f, 1, true},
        StepCase{"BlockAndAHalf", BlockType::Block_001, BlockType::HalfBottom_BrickA_081, 1.5f, 1, false},
        StepCase{"TwoBlocks", BlockType::Block_001, BlockType::Block_001, 2.0f, 1, false},
        StepCase{"HalfBlockWithHalfStep", BlockType::HalfBottom_BrickA_081, BlockType::Air, 0.5f, 0.5f, true},
        StepCase{"FullBlockWithHalfStep", BlockType::Block_001, BlockType::Air, 1.0f, 0.5f, false}),
    [](const auto& info) { return std::string(info.param.name); });

using Sliding = MotorWorld;

TEST_F(Sliding, SlidesAlongAWallItWalksInto) {
    Fill(10, 2, 0, 10, 5, 15, BlockType::Block_001);  // a wall higher than a step, facing -x
    Mesh();
    Spawn({9.0f, 2.0f, 3.0f});
    Run(5);
    // The wall is reached after ten steps and takes away the x part alone. The z part keeps its
    // full speed: 3 + 100 * 0.06 = 9.
    controller->walk = {3, 0, 3};
    Run(100);  // 2 s: 6 units along z if nothing held it back
    EXPECT_LT(Feet().x, 10.0f - motor->CapsuleRadius + 0.001f);
    // The lower bound shows that the character stays at the wall instead of bouncing off it.
    EXPECT_GT(Feet().x, 10.0f - motor->CapsuleRadius - 0.05f);
    EXPECT_NEAR(Feet().z, 9.0f, 0.2f);
    EXPECT_NEAR(Feet().y, 2.0f, 0.02f);
    EXPECT_TRUE(motor->GroundingStatus().IsStableOnGround);
    EXPECT_FALSE(CapsuleOverlapsAnything());
}

TEST_F(Sliding, CeilingStopsAJump) {
    // Head room of 3 over the floor: a 1.8 tall capsule can rise 1.2 of the 1.67 a jump reaches.
    Fill(0, 5, 0, 15, 5, 15, BlockType::Block_001);
    Mesh();
    Spawn({8.5f, 2.0f, 8.5f});
    Run(5);
    controller->jumpRequested = true;
    float highest = 0;
    int stepsUp = 0;
    for (int i = 0; i < 60; ++i) {
        Run(1);
        highest = std::max(highest, Feet().y);
        // Rising 1.2 units from a speed of 10 takes about 0.16 s, so some 8 updates end with
        // upward speed. A motor that kept the speed while stuck under the ceiling would count
        // about 17.
        if (motor->Velocity().y > 0) ++stepsUp;
    }
    EXPECT_LE(highest, 5.0f - 1.8f + 0.001f);
    EXPECT_GT(highest, 5.0f - 1.8f - 0.05f);
    // Free, a jump at 10 rises for a third of a second (17 steps); the ceiling ends it early.
    EXPECT_LT(stepsUp, 12);
    EXPECT_TRUE(motor->GroundingStatus().IsStableOnGround);
    EXPECT_NEAR(Feet().y, 2.0f, 0.02f);
}

// The drop of 1.0 equals the default step height given by Spawn. The walk covers 4.8 units, from x
// = 8 to about 12.8, so the edge is crossed well before the end.
TEST_F(Sliding, SnapsDownAOneBlockDropWhileWalking) {
    Fill(10, 1, 0, 15, 1, 15, BlockType::Air);  // the floor is one lower from x = 10
    Mesh();
    Spawn({8.0f, 2.0f, 8.5f});
    Run(5);
    controller->walk = {4, 0, 0};
    int airborne = 0;
    for (int i = 0; i < 60; ++i) {
        Run(1);
        if (!motor->GroundingStatus().IsStableOnGround) ++airborne;
    }
    // Counted in every update: a single one without stable ground at the edge is already a
    // failure.
    EXPECT_EQ(airborne, 0);
    EXPECT_GT(Feet().x, 11.0f);
    EXPECT_NEAR(Feet().y, 1.0f, 0.02f);
}

TEST_F(Sliding, WalksOffAHigherDropAndFalls) {
    // Both stone layers go, so nothing is left below these columns to land on. The test therefore
    // looks for the loss of ground and not for a resting height.
    Fill(10, 0, 0, 15, 1, 15, BlockType::Air);  // two blocks down: beyond the step height
    Mesh();
    Spawn({8.0f, 2.0f, 8.5f});
    Run(5);
    controller->walk = {4, 0, 0};
    bool fell = false;
    for (int i = 0; i < 60; ++i) {
        Run(1);
        if (!motor->GroundingStatus().FoundAnyGround) fell = true;
    }
    EXPECT_TRUE(fell);
}

using Recovery = MotorWorld;

struct PlacedBlock {
    const char* name;
    int y;
    BlockType type;
};

class PushOut : public MotorWorld, public ::testing::WithParamInterface<PlacedBlock> {};

// The character stands in the middle of column (8, 8), so its capsule, 0.8 wide, is wholly within
// the block's sides. Which way it is pushed is left open; it has to end up free, on stable ground
// and no lower than the floor.
TEST_P(PushOut, ABlockPlacedInsideTheCapsulePushesTheCharacterOut) {
    Mesh();
    Spawn({8.5f, 2.0f, 8.5f});
    Run(10);
    ASSERT_FALSE(CapsuleOverlapsAnything());
    Set(8, GetParam().y, 8, GetParam().type);
    // Set changed the block data alone. This second call remeshes the chunks and rebuilds their
    // colliders in place, which is what puts the capsule inside something solid.
    Mesh();
    // Checks the premise: if the new block had not reached physics, the checks after the run would
    // prove nothing about push-out.
    ASSERT_TRUE(CapsuleOverlapsAnything());
    Run(10);
    EXPECT_FALSE(CapsuleOverlapsAnything());
    EXPECT_GT(controller->discreteCollisions, 0);
    EXPECT_TRUE(motor->GroundingStatus().IsStableOnGround);
    EXPECT_GE(Feet().y, 2.0f - 0.001f);  // never pushed into the floor
}

INSTANTIATE_TEST_SUITE_P(Cells, PushOut,
                         ::testing::Values(PlacedBlock{"AtTheFeet", 2, BlockType::Block_001},
                                           PlacedBlock{"AtTheHead", 3, BlockType::Block_001},
                                           PlacedBlock{"HalfAtTheFeet", 2, BlockType::HalfBottom_BrickA_081}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Recovery, SameStepsGiveTheSameTrajectory) {
    Fill(10, 2, 0, 15, 2, 15, BlockType::Block_001);
    Fill(0, 2, 12, 15, 4, 12, BlockType::Block_001);
    Mesh();
    // Both runs use the same meshed world and a fresh character, so any state that outlives the
    // character would show up as a difference.
    auto runOnce = [&] {
        Spawn({7.3f, 3.0f, 8.1f});
        std::vector<Vector3> path;
        for (int i = 0; i < 120; ++i) {
            controller->walk = {3, 0, 2};
            // By step 30 the fall from y = 3, about 13 steps, is over and the jump request finds
            // stable ground. The whole path takes in a landing, a jump, the ledge from x = 10 and
            // the wall at z = 12.
            if (i == 30) controller->jumpRequested = true;
            Run(1);
            path.push_back(Feet());
        }
        rt.DestroyImmediate(character);
        // Keeps TearDown from destroying the same entity a second time.
        character = nullptr;
        return path;
    };
    auto first = runOnce();
    auto second = runOnce();
    ASSERT_EQ(first.size(), second.size());
    // Compared exactly, without a tolerance. ASSERT stops at the first step that differs, since
    // the later ones would follow from it.
    for (size_t i = 0; i < first.size(); ++i) ASSERT_EQ(first[i], second[i]) << "step " << i;
}

}  // namespace
}  // namespace motortest

namespace motortest {
namespace {

// The same motor on the world's own chunk collider connection instead of the fixture's.
class OnWorldColliders : public MotorWorld {
protected:
    void SetUp() override {
        MotorWorld::SetUp();
        // Has to be set before the first Mesh(), which chooses the kind of collider when it
        // creates the chunk entities. The base SetUp fills in blocks but does not mesh, so this is
        // early enough.
        useWorldColliders = true;
    }
};

TEST_F(OnWorldColliders, ClimbsABlockAndIsPushedOutOfOnePlacedOnIt) {
    Fill(10, 2, 0, 15, 2, 15, BlockType::Block_001);
    Mesh();
    Spawn({8.0f, 2.0f, 8.5f}, 1.0f);
    Run(5);
    EXPECT_NEAR(Feet().y, 2.0f, 0.02f);
    controller->walk = {4, 0, 0};
    Run(30);
    EXPECT_NEAR(Feet().y, 3.0f, 0.03f);
    controller->walk = {0, 0, 0};
    Run(5);
    // After 30 steps of 0.08 the feet are near x = 10.4, which falls in cell 10. The cell at y = 3
    // starts at the top of the ledge, so the new block encloses the feet.
    vg::Vector3i cell{int(std::floor(Feet().x)), 3, int(std::floor(Feet().z))};
    Set(cell.x, cell.y, cell.z, BlockType::Block_001);
    Mesh();
    Run(10);
    EXPECT_FALSE(CapsuleOverlapsAnything());
    EXPECT_TRUE(motor->GroundingStatus().IsStableOnGround);
}

}  // namespace
}  // namespace motortest

namespace motortest {
namespace {

TEST_F(Sliding, StopsInACornerWithoutGettingIntoEitherWall) {
    Fill(10, 2, 0, 10, 5, 15, BlockType::Block_001);
    Fill(0, 2, 10, 15, 5, 10, BlockType::Block_001);
    Mesh();
    Spawn({7.5f, 2.0f, 7.5f});
    Run(5);
    controller->walk = {3, 0, 2};
    // Each wall is 2.1 units from the start: x needs 35 steps at 0.06 and z about 53 at 0.04. The
    // rest of the run presses into both walls at once.
    Run(100);
    Vector3 rest = Feet();
    EXPECT_NEAR(rest.x, 10.0f - motor->CapsuleRadius, 0.05f);
    EXPECT_NEAR(rest.z, 10.0f - motor->CapsuleRadius, 0.05f);
    Run(50);
    EXPECT_NEAR(glm::length(Feet() - rest), 0, 1e-3f);  // no jitter while pressed in
    EXPECT_FALSE(CapsuleOverlapsAnything());
}

// velocity is in units per second. At 40 one step covers 0.8, the full width of the capsule, and
// at 60 it covers 1.2, more than a block.
struct FastMove {
    const char* name;
    Vector3 start;
    Vector3 velocity;
};

class FastMoves : public MotorWorld, public ::testing::WithParamInterface<FastMove> {};

TEST_P(FastMoves, DoNotPassThroughBlocks) {
    Fill(10, 2, 0, 10, 5, 15, BlockType::Block_001);
    Mesh();
    Spawn(GetParam().start);
    controller->gravity = {0, 0, 0};
    // Makes the first update run without ground. On stable ground the controller would replace the
    // whole velocity by walk, and the vertical part would be lost.
    motor->ForceUnground(0);
    motor->SetBaseVelocity(GetParam().velocity);
    // The controller overwrites x and z with walk in each update, so the horizontal part has to be
    // given here too. The vertical part lives on in the base velocity, as gravity is zero.
    controller->walk = {GetParam().velocity.x, 0, GetParam().velocity.z};
    Run(30);
    // Checking the end of the run is enough: with no gravity and a steady walk, nothing would
    // bring back a character that had slipped through the wall or the floor.
    EXPECT_LT(Feet().x, 10.0f - motor->CapsuleRadius + 0.001f);
    EXPECT_GE(Feet().y, 2.0f - 0.001f);
    EXPECT_FALSE(CapsuleOverlapsAnything());
}

INSTANTIATE_TEST_SUITE_P(Speeds, FastMoves,
                         ::testing::Values(FastMove{"RunIntoAWall", {8.5f, 2.0f, 8.5f}, {40, 0, 0}},
                                           FastMove{"DiveOntoTheFloor", {8.5f, 6.0f, 8.5f}, {0, -60, 0}},
                                           FastMove{"DiveTowardsTheWall", {8.5f, 6.0f, 8.5f}, {20, -60, 5}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace motortest
