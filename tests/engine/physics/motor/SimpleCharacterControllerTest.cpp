// The NPCs' plain capsule mover on a meshed world.

#include <gtest/gtest.h>

#include "engine/physics/motor/SimpleCharacterController.h"
#include "tests/engine/physics/motor/MotorWorldFixture.h"

namespace motortest {
namespace {

class SimpleMover : public MotorWorld {
protected:
    engine::SimpleCharacterController& MakeNpc(const Vector3& feet, float stepOffset = 0.6f) {
        npc = engine::Entity::Create("Npc");
        npc->GetTransform().SetPosition(feet);
        mover = npc->AddComponent<engine::SimpleCharacterController>();
        mover->radius = 0.3f;
        mover->height = 1.2f;
        // Half the height, so the entity's position is at the feet.
        mover->center = {0, 0.6f, 0};
        mover->stepOffset = stepOffset;
        mover->gravity = {0, -20, 0};
        mover->SetEnabled(false);  // picks up the size
        mover->SetEnabled(true);
        return *mover;
    }
    // Frames of SimpleMove at speed; how many of them ended grounded.
    int Walk(const Vector3& speed, int frames) {
        int grounded = 0;
        for (int i = 0; i < frames; ++i) {
            // SimpleMove is given a speed but no time, so a frame of kStep is run before each
            // call. One call then covers speed * 0.02.
            rt.Step(kStep);
            if (mover->SimpleMove(speed)) ++grounded;
        }
        return grounded;
    }
    Vector3 NpcFeet() const { return npc->GetTransform().Position(); }
    void TearDown() override {
        // Destroyed before the base class takes down the world and the block tables.
        if (npc) rt.DestroyImmediate(npc);
        MotorWorld::TearDown();
    }

    engine::Entity* npc = nullptr;
    engine::SimpleCharacterController* mover = nullptr;
};

TEST_F(SimpleMover, FallsUnderGravityAndLandsGrounded) {
    Mesh();
    MakeNpc({8.5f, 5, 8.5f});
    Walk({0, 0, 0}, 5);
    EXPECT_FALSE(mover->IsGrounded());
    EXPECT_LT(NpcFeet().y, 5.0f);
    Walk({0, 0, 0}, 60);
    EXPECT_TRUE(mover->IsGrounded());
    EXPECT_NEAR(NpcFeet().y, 2.0f, 0.02f);
    Vector3 rest = NpcFeet();
    // All 100 frames have to end grounded, so even one flicker of the grounded state fails.
    EXPECT_EQ(Walk({0, 0, 0}, 100), 100);
    EXPECT_NEAR(NpcFeet().y, rest.y, 1e-4f);  // no creep
}

TEST_F(SimpleMover, SlidesAlongAWall) {
    Fill(10, 2, 0, 10, 5, 15, BlockType::Block_001);
    Mesh();
    MakeNpc({9, 2, 3});
    Walk({0, 0, 0}, 5);
    // Along z the full 100 * 0.04 = 4 units are covered, from 3 to 7. Along x the wall stops the
    // centre at 9.7, and since the NPC keeps pushing, the last move still reports a side hit.
    Walk({2, 0, 2}, 100);
    EXPECT_LT(NpcFeet().x, 10.0f - 0.3f + 0.001f);
    EXPECT_NEAR(NpcFeet().z, 7.0f, 0.2f);
    EXPECT_TRUE(mover->Flags() & engine::CollisionSides);
    EXPECT_TRUE(mover->IsGrounded());
}

struct NpcStep {
    const char* name;
    BlockType ledge;
    float height;
    bool climbs;
};

class SimpleMoverSteps : public SimpleMover, public ::testing::WithParamInterface<NpcStep> {};

// The offset of 0.6 lies between the two ledges, 0.5 and 1.0. Unhindered, the 60 frames would
// cover 3.6 units, to x = 12.1.
TEST_P(SimpleMoverSteps, WalksUpLedgesUpToItsStepOffset) {
    Fill(10, 2, 0, 15, 2, 15, GetParam().ledge);
    Mesh();
    MakeNpc({8.5f, 2, 8.5f}, 0.6f);
    Walk({0, 0, 0}, 5);
    Walk({3, 0, 0}, 60);
    if (GetParam().climbs) {
        EXPECT_GT(NpcFeet().x, 10.5f);
        EXPECT_NEAR(NpcFeet().y, 2.0f + GetParam().height, 0.03f);
    } else {
        EXPECT_LT(NpcFeet().x, 10.0f);
        EXPECT_NEAR(NpcFeet().y, 2.0f, 0.03f);
    }
}

INSTANTIATE_TEST_SUITE_P(Ledges, SimpleMoverSteps,
                         ::testing::Values(NpcStep{"HalfBlock", BlockType::HalfBottom_BrickA_081, 0.5f, true},
                                           NpcStep{"FullBlock", BlockType::Block_001, 1.0f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SimpleMover, WalksOffADropFallsAndLandsBelow) {
    // Clears both layers and puts the lower one back, which leaves a drop of one unit, more than
    // the step offset of 0.6.
    Fill(10, 0, 0, 15, 1, 15, BlockType::Air);
    Fill(10, 0, 0, 15, 0, 15, BlockType::Block_001);  // the lower floor's top is at y = 1
    Mesh();
    MakeNpc({8.5f, 2, 8.5f});
    Walk({0, 0, 0}, 5);
    int grounded = Walk({3, 0, 0}, 60);
    EXPECT_LT(grounded, 60);  // it was in the air for a while
    EXPECT_TRUE(mover->IsGrounded());
    EXPECT_NEAR(NpcFeet().y, 1.0f, 0.02f);
    EXPECT_GT(NpcFeet().x, 11.0f);
}

TEST_F(SimpleMover, MoveReportsTheCeiling) {
    Fill(0, 4, 0, 15, 4, 15, BlockType::Block_001);
    Mesh();
    MakeNpc({8.5f, 2, 8.5f});
    Walk({0, 0, 0}, 5);
    // Move takes a displacement, not a speed. The head is at y = 3.2 and the ceiling at 4, so 0.8
    // of the 2 units can be covered and the feet end at 2.8.
    uint8_t flags = mover->Move({0, 2, 0});
    EXPECT_TRUE(flags & engine::CollisionAbove);
    EXPECT_NEAR(NpcFeet().y, 4.0f - 1.2f, 0.02f);
}

}  // namespace
}  // namespace motortest
