/*
 * Checks the table of layer names with the bit masks built from it, and the matrix of layer pairs
 * that ignore each other. The names are static and outlive a test, so the fixture resets them
 * after each one. The matrix belongs to the current runtime's world, so its test creates a runtime
 * first.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

struct LayerMaskTest : ::testing::Test {
    void TearDown() override { LayerMask::ResetLayerNames(); }
};

TEST_F(LayerMaskTest, BuiltInAndConfiguredNames) {
    EXPECT_EQ(LayerMask::NameToLayer("Default"), LayerMask::Default);
    EXPECT_EQ(LayerMask::NameToLayer("IgnoreRaycast"), LayerMask::IgnoreRaycast);
    EXPECT_EQ(LayerMask::NameToLayer("UI"), LayerMask::UI);
    EXPECT_EQ(LayerMask::NameToLayer("IgnoreWorld"), -1);
    EXPECT_EQ(LayerMask::NameToLayer(""), -1);

    EXPECT_TRUE(LayerMask::SetLayerName(9, "IgnoreWorld"));
    EXPECT_TRUE(LayerMask::SetLayerName(31, "Drill"));
    // Layers run from 0 to 31, one per bit of an int mask; an index outside that range is refused.
    EXPECT_FALSE(LayerMask::SetLayerName(32, "Nope"));
    EXPECT_FALSE(LayerMask::SetLayerName(-1, "Nope"));
    EXPECT_EQ(LayerMask::NameToLayer("IgnoreWorld"), 9);
    EXPECT_EQ(LayerMask::LayerToName(31), "Drill");
    EXPECT_EQ(LayerMask::LayerToName(40), "");

    EXPECT_EQ(LayerMask::GetMask("Default", "IgnoreWorld"), (1 << 0) | (1 << 9));
    // Layer 31 is the sign bit, so the expected value is shifted as unsigned and the resulting
    // mask is negative.
    EXPECT_EQ(LayerMask::GetMask("Drill"), int(1u << 31));
    // An unknown name adds no bit and does not spoil the rest of the mask.
    EXPECT_EQ(LayerMask::GetMask("Unknown", "UI"), 1 << 5);
    EXPECT_EQ(LayerMask::GetMask(std::string("IgnoreWorld")), 1 << 9);
    EXPECT_EQ(~LayerMask::GetMask("IgnoreWorld") & (1 << 9), 0);

    EXPECT_TRUE(LayerMask::SetLayerName(9, ""));
    EXPECT_EQ(LayerMask::NameToLayer("IgnoreWorld"), -1);
}

TEST_F(LayerMaskTest, CollisionMatrixIsSymmetricAndPerWorld) {
    Runtime rt;
    Physics::IgnoreLayerCollision(3, 8);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(3, 8));
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(8, 3));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(3, 3));
    // A layer out of range reads as not ignored.
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(3, 99));
    // Clearing with the pair swapped shows that writes are symmetric too.
    Physics::IgnoreLayerCollision(8, 3, false);
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(3, 8));
    Physics::IgnoreLayerCollision(4, 4);
    {
        Runtime other;
        EXPECT_FALSE(Physics::GetIgnoreLayerCollision(4, 4));
    }
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(4, 4));
}

}  // namespace
}  // namespace engine
