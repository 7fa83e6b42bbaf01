/*
 * Checks collider shapes, bounds, registration and the tie between a physics world and its
 * runtime, mostly by casting rays straight down and comparing the height of the hit. Entities are
 * created through static calls that use the current runtime, so each test sets one up first.
 * Changes to a collider or its transform show in the next raycast without an explicit sync, except
 * in the last test, which turns automatic syncing off.
 */
#include <gtest/gtest.h>

#include "tests/engine/physics/PhysicsTestWorld.h"

namespace engine::test {
namespace {

// For a miss the height is not compared, so those cases just pass 0.
struct ShapeCase {
    const char* what;
    Vector3 origin;
    bool hits;
    float y;  // of the hit point
};

// Rays straight down onto shapes at the origin.
void ExpectRays(const char* shape, std::initializer_list<ShapeCase> cases) {
    for (const ShapeCase& c : cases) {
        auto hit = Physics::Raycast(c.origin, Vector3(0, -1, 0), 100);
        // A failed assertion returns from this helper only: the remaining cases are skipped, but
        // the calling test goes on.
        ASSERT_EQ(hit.has_value(), c.hits) << shape << ": " << c.what;
        if (hit) {
            EXPECT_NEAR(hit->point.y, c.y, 1e-4f) << shape << ": " << c.what;
        }
    }
}

TEST(Colliders, CapsuleAxisHeightAndScale) {
    PhysicsTestWorld w;
    auto* capsule = Entity::Create("capsule")->AddComponent<CapsuleCollider>();
    capsule->radius = 0.5f;
    capsule->height = 3;
    capsule->direction = 0;  // lying along x: x -1.5..1.5
    // The caps take 0.5 at each end, so the straight part spans x -1..1. At x 1.25 the ray is 0.25
    // into the cap, where the surface is at sqrt(0.25 - 0.0625), about 0.433.
    ExpectRays("along x", {{"middle", {0, 5, 0}, true, 0.5f},
                           {"over the cap", {1.25f, 5, 0}, true, std::sqrt(0.25f - 0.0625f)},
                           {"past the end", {1.55f, 5, 0}, false, 0},
                           {"beside", {0, 5, 0.55f}, false, 0}});
    // Now z 1.4 lies 0.4 into the cap, giving sqrt(0.25 - 0.16) = 0.3.
    capsule->direction = 2;
    ExpectRays("along z",
               {{"past the old end", {1.25f, 5, 0}, false, 0}, {"along", {0, 5, 1.4f}, true, 0.3f}});
    capsule->direction = 1;
    capsule->center = Vector3(0, 1, 0);
    // The radius becomes 0.5 * 2 = 1 and the height 3 * 0.5 = 1.5, which is raised to 2. The
    // centre scales as well, from y 1 to 0.5, so the top is at 1.5.
    capsule->GetTransform().SetLocalScale(
        Vector3(2, 0.5f, 1));  // radius by 2, height by 0.5, then at least 2r
    ExpectRays("upright scaled", {{"top", {0, 5, 0}, true, 0.5f + 1.0f}});
    // The height never drops below the diameter: a sphere of radius 1 around y 0.5.
    auto hit = Physics::Raycast(Vector3(0.95f, 5, 0), Vector3(0, -1, 0));
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.y, 0.5f + std::sqrt(1 - 0.95f * 0.95f), 1e-3f);
}

TEST(Colliders, SphereTakesTheLargestScale) {
    PhysicsTestWorld w;
    SphereCollider* s = w.Sphere("ball", Vector3(0), 0.5f);
    s->center = Vector3(1, 0, 0);
    // The radius follows the largest factor, 0.5 * 3 = 1.5, while the centre scales per axis and
    // stays at x 1. The ray at x 0.05 is 0.95 off the centre and meets the surface at sqrt(2.25 -
    // 0.9025), about 1.16.
    s->GetTransform().SetLocalScale(Vector3(1, 3, 1));
    ExpectRays("sphere", {{"top", {1, 5, 0}, true, 1.5f},
                          {"old centre", {0.05f, 5, 0}, true, std::sqrt(2.25f - 0.9025f)}});
}

TEST(Colliders, BoundsTagsAndRegistration) {
    PhysicsTestWorld w;
    BoxCollider* box = w.Box("box", Vector3(1, 2, 3), Vector3(2, 4, 6));
    box->GetEntity().tag = "Player";
    EXPECT_TRUE(box->CompareTag("Player"));
    EXPECT_FALSE(box->CompareTag("NPC"));
    EXPECT_TRUE(box->IsRegistered());
    // Centre 1 and size 2 put the lowest x at 0; centre 3 and size 6 put the highest z at 6.
    Bounds b = box->GetBounds();
    EXPECT_NEAR(b.Min().x, 0, 1e-4f);
    EXPECT_NEAR(b.Max().z, 6, 1e-4f);
    box->SetEnabled(false);
    EXPECT_FALSE(box->IsRegistered());
    // A disabled collider has no shape in the world and reports bounds of zero size.
    EXPECT_EQ(box->GetBounds().Size(), Vector3(0));
    auto hit = Physics::Raycast(Vector3(1, 10, 3), Vector3(0, -1, 0));
    EXPECT_FALSE(hit);
}

TEST(Colliders, OneWorldPerRuntime) {
    auto outer = std::make_unique<Runtime>();
    PhysicsWorld& world = PhysicsWorld::Install(*outer);
    // Installing twice on one runtime returns the world already there.
    EXPECT_EQ(&PhysicsWorld::Install(*outer), &world);
    EXPECT_EQ(PhysicsWorld::Get(), &world);
    Entity::Create("box")->AddComponent<BoxCollider>();
    EXPECT_EQ(world.ColliderCount(), 1u);
    {
        Runtime inner;
        // The inner runtime is now current and starts without a world; adding its first collider
        // creates one.
        EXPECT_EQ(PhysicsWorld::Get(), nullptr);
        Entity::Create("other")->AddComponent<BoxCollider>();
        ASSERT_NE(PhysicsWorld::Get(), nullptr);
        EXPECT_NE(PhysicsWorld::Get(), &world);
        EXPECT_EQ(PhysicsWorld::Get()->ColliderCount(), 1u);
    }
    // Once the inner runtime is gone the outer world is current again, and its count shows that
    // the inner box never entered it.
    EXPECT_EQ(PhysicsWorld::Get(), &world);
    EXPECT_EQ(world.ColliderCount(), 1u);
    outer.reset();
    Runtime fresh;
    EXPECT_EQ(PhysicsWorld::Get(), nullptr);
}

// Moves its entity in its own fixed step; the world runs after components in the same step.
class Pusher : public Component {
public:
    Vector3 to{0};
    void OnFixedStep() override { GetTransform().SetPosition(to); }
};

TEST(Colliders, WorldSeesMovesMadeInTheSameFixedStep) {
    PhysicsTestWorld w;
    // With automatic syncing off, the raycast cannot pick up the move by itself, so a hit at x 10
    // proves that the step synced after the component ran.
    w.world.autoSyncTransforms = false;
    BoxCollider* box = w.Box("box", Vector3(0));
    box->GetEntity().AddComponent<Pusher>()->to = Vector3(10, 0, 0);
    w.FixedStep();
    EXPECT_TRUE(Physics::Raycast(Vector3(10, 5, 0), Vector3(0, -1, 0)));
    // Without auto sync a move shows only after a sync.
    box->GetEntity().GetComponent<Pusher>()->SetEnabled(false);
    box->GetTransform().SetPosition(Vector3(20, 0, 0));
    // The world still holds the box around x 10, so the ray at x 20 finds nothing.
    EXPECT_FALSE(Physics::Raycast(Vector3(20, 5, 0), Vector3(0, -1, 0)));
    Physics::SyncTransforms();
    EXPECT_TRUE(Physics::Raycast(Vector3(20, 5, 0), Vector3(0, -1, 0)));
}

}  // namespace
}  // namespace engine::test
