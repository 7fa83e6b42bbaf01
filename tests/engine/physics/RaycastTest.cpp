/*
 * Checks ray queries against small scenes whose geometry is known in advance, so hit points,
 * normals and distances can be worked out by hand. Every test but the last opens with a
 * PhysicsTestWorld, adds colliders through it and then calls the static Physics functions, which
 * take no world argument. Later steps in a test change a collider or its entity and query again at
 * once, which pins down that queries see current state without an explicit refresh. Layer names
 * and the trigger setting are shared beyond a single query, so they influence whatever is asked
 * after them.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/LayerMask.h"
#include "tests/engine/physics/PhysicsTestWorld.h"

namespace engine::test {
namespace {

TEST(Raycast, HitsFloorWithPointNormalDistanceAndCollider) {
    PhysicsTestWorld w;
    auto floor = w.Floor(4);
    auto hit = Physics::Raycast(Vector3(2.25f, 5, 0.5f), Vector3(0, -1, 0), 100);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, floor[2]);
    EXPECT_EQ(hit->entity, &floor[2]->GetEntity());
    EXPECT_EQ(hit->point.y, 0.0f);
    EXPECT_NEAR(hit->point.x, 2.25f, 1e-5f);
    EXPECT_NEAR(hit->distance, 5.0f, 1e-5f);
    // The fraction is relative to the maximum distance: 5 travelled out of 100 gives 0.05.
    EXPECT_NEAR(hit->fraction, 0.05f, 1e-6f);
    EXPECT_EQ(hit->normal, Vector3(0, 1, 0));
    // A box has no triangles, so the index stays at -1; mesh hits report zero or above.
    EXPECT_EQ(hit->triangleIndex, -1);
}

// `axis` selects the vector component in which the hit must lie exactly on `plane`.
struct FaceCase {
    Vector3 origin, direction, normal;
    int axis;
    float plane;
};

// The directions are slanted and not of unit length, so each ray reaches its face away from the
// centre. In the first case x goes from 0.1 to 5, a factor of 4.9, which puts the hit at y = 2.3 +
// 4.9 * 0.13 = 2.937 and z = -3.1 - 4.9 * 0.07 = -3.443, both within the face.
TEST(Raycast, BoxFacesGiveExactPlaneAndNormal) {
    PhysicsTestWorld w;
    BoxCollider* box =
        w.Box("box", Vector3(5.5f, 2.5f, -3.5f), Vector3(1, 3, 2));  // x 5..6, y 1..4, z -4.5..-2.5
    const FaceCase cases[] = {
        {{0.1f, 2.3f, -3.1f}, {1, 0.13f, -0.07f}, {-1, 0, 0}, 0, 5},
        {{9.7f, 1.9f, -2.9f}, {-1, 0.21f, -0.11f}, {1, 0, 0}, 0, 6},
        {{5.3f, -6.1f, -3.3f}, {0.03f, 1, 0.05f}, {0, -1, 0}, 1, 1},
        {{5.7f, 11.3f, -3.9f}, {-0.04f, -1, 0.02f}, {0, 1, 0}, 1, 4},
        {{5.2f, 2.2f, -17.3f}, {0.02f, 0.04f, 1}, {0, 0, -1}, 2, -4.5f},
        {{5.9f, 3.1f, 7.7f}, {-0.05f, -0.03f, -1}, {0, 0, 1}, 2, -2.5f},
    };
    for (const FaceCase& c : cases) {
        auto hit = Physics::Raycast(c.origin, c.direction, 100);
        ASSERT_TRUE(hit) << c.axis << " " << c.plane;
        EXPECT_EQ(hit->collider, box);
        // Compared without tolerance: the coordinate along the face's axis must be the plane
        // itself, not a rounded origin + direction * t.
        EXPECT_EQ(hit->point[c.axis], c.plane);
        EXPECT_EQ(hit->normal, c.normal);
        // Distance is in world units even for an unnormalised direction. In the first case the
        // factor is 4.9 but the distance is about 4.953, well outside the tolerance if the two
        // were mixed up.
        EXPECT_NEAR(hit->distance, glm::distance(c.origin, hit->point), 1e-4f);
    }
}

TEST(Raycast, FindsNothingItShouldNot) {
    PhysicsTestWorld w;
    w.Floor(3);
    struct Case {
        const char* what;
        Vector3 origin, direction;
        float maxDistance;
    };
    const Case cases[] = {
        {"too short", {1, 5, 0.5f}, {0, -1, 0}, 4.99f},
        {"pointing away", {1, 5, 0.5f}, {0, 1, 0}, 100},
        {"beside the floor", {3.5f, 5, 0.5f}, {0, -1, 0}, 100},
        {"zero direction", {1, 5, 0.5f}, {0, 0, 0}, 100},
        {"zero distance", {1, 5, 0.5f}, {0, -1, 0}, 0},
        {"negative distance", {1, 5, 0.5f}, {0, -1, 0}, -3},
        {"nan direction", {1, 5, 0.5f}, {std::nanf(""), -1, 0}, 100},
        {"nan origin", {std::nanf(""), 5, 0.5f}, {0, -1, 0}, 100},
        {"infinite origin", {1, INFINITY, 0.5f}, {0, -1, 0}, 100},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(Physics::Raycast(c.origin, c.direction, c.maxDistance)) << c.what;
        EXPECT_TRUE(Physics::RaycastAll(c.origin, c.direction, c.maxDistance).empty()) << c.what;
        // The radius is kept tiny so that the same table fits: in the "too short" case the sphere
        // reaches 4.99 + 0.005 = 4.995, still short of the floor 5 below.
        EXPECT_FALSE(Physics::SphereCast(c.origin, 0.005f, c.direction, c.maxDistance)) << c.what;
    }
    EXPECT_TRUE(Physics::OverlapSphere(Vector3(std::nanf(""), 0, 0), 1).empty());
    // This centre lies inside the floor, so only the negative radius can explain an empty result.
    EXPECT_TRUE(Physics::OverlapSphere(Vector3(1, -0.5f, 0.5f), -1).empty());
}

TEST(Raycast, LongRayFromFarAwayKeepsExactFace) {
    PhysicsTestWorld w;
    w.Floor(2);
    // No maximum distance is passed, so the default has to reach beyond 5000.
    auto hit = Physics::Raycast(Vector3(0.75f, 5000, 0.25f), Vector3(0, -1, 0));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->point.y, 0.0f);
    EXPECT_NEAR(hit->distance, 5000, 1e-2f);
}

// The layer names are process-wide: put them back however the test ends.
struct RaycastLayers : ::testing::Test {
    // LayerMask::GetMask("Tool") looks the layer up by name, so the name must be set before a test
    // body runs.
    void SetUp() override { LayerMask::SetLayerName(8, "Tool"); }
    void TearDown() override { LayerMask::ResetLayerNames(); }
};

// Three boxes are stacked under one ray: "ignored" has its top at y = 5, "tool" at 3 and the floor
// at 0. The expected collider is the highest one whose layer is in the mask.
TEST_F(RaycastLayers, LayerMasksChooseWhatIsHit) {
    PhysicsTestWorld w;
    auto floor = w.Floor(1);
    BoxCollider* tool = w.Box("tool", Vector3(0.5f, 2.5f, 0.5f), Vector3(1), 8);
    BoxCollider* ignored = w.Box("ignored", Vector3(0.5f, 4.5f, 0.5f), Vector3(1), LayerMask::IgnoreRaycast);
    Vector3 origin(0.5f, 10, 0.5f), down(0, -1, 0);

    struct Case {
        const char* what;
        int mask;
        Collider* expected;
    };
    const Case cases[] = {
        {"default mask skips the ignore-raycast layer", LayerMask::DefaultRaycastLayers, tool},
        {"all layers", LayerMask::AllLayers, ignored},
        {"only the tool layer", LayerMask::GetMask("Tool"), tool},
        {"only default", LayerMask::GetMask("Default"), floor[0]},
        {"everything but the tool", LayerMask::DefaultRaycastLayers & ~LayerMask::GetMask("Tool"), floor[0]},
        {"nothing", 0, nullptr},
    };
    for (const Case& c : cases) {
        auto hit = Physics::Raycast(origin, down, 100, c.mask);
        EXPECT_EQ(hit ? hit->collider : nullptr, c.expected) << c.what;
    }
    // The layer is read at query time.
    tool->GetEntity().layer = 0;
    // This mask found the tool in the table above; after only the layer field changed, it matches
    // nothing.
    auto hit = Physics::Raycast(origin, down, 100, LayerMask::GetMask("Tool"));
    EXPECT_FALSE(hit);
}

// The trigger sphere spans y 2..4 above the floor, so it is the nearest hit whenever triggers
// count, and the floor is hit when they don't.
TEST(Raycast, TriggersFollowTheQueryOrTheGlobalSetting) {
    PhysicsTestWorld w;
    auto floor = w.Floor(1);
    SphereCollider* trigger = w.Sphere("trigger", Vector3(0.5f, 3, 0.5f), 1, true);
    Vector3 origin(0.5f, 10, 0.5f), down(0, -1, 0);
    int mask = LayerMask::AllLayers;

    EXPECT_EQ(Physics::Raycast(origin, down, 100, mask, QueryTriggerInteraction::Collide)->collider, trigger);
    EXPECT_EQ(Physics::Raycast(origin, down, 100, mask, QueryTriggerInteraction::Ignore)->collider, floor[0]);
    EXPECT_EQ(Physics::Raycast(origin, down, 100, mask, QueryTriggerInteraction::UseGlobal)->collider,
              trigger);
    Physics::SetQueriesHitTriggers(false);
    EXPECT_FALSE(Physics::QueriesHitTriggers());
    EXPECT_EQ(Physics::Raycast(origin, down, 100, mask, QueryTriggerInteraction::UseGlobal)->collider,
              floor[0]);
    EXPECT_EQ(Physics::Raycast(origin, down, 100, mask, QueryTriggerInteraction::Collide)->collider, trigger);
    // With no interaction given the query follows the global setting, now off, so only the floor
    // is left.
    EXPECT_EQ(Physics::RaycastAll(origin, down, 100, mask).size(), 1u);
}

TEST(Raycast, ValidityFilterRejectsColliders) {
    PhysicsTestWorld w;
    auto floor = w.Floor(1);
    BoxCollider* top = w.Box("top", Vector3(0.5f, 3.5f, 0.5f));
    // The callback returns true to keep a collider. Rejecting the upper box must let the ray carry
    // on to the floor, not end the search.
    QueryFilter filter(LayerMask::AllLayers, QueryTriggerInteraction::UseGlobal,
                       [top](const Collider& c) { return &c != top; });
    auto hit = Physics::Raycast(Vector3(0.5f, 10, 0.5f), Vector3(0, -1, 0), 100, filter);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, floor[0]);
}

TEST(Raycast, AllHitsNearestFirstOncePerCollider) {
    PhysicsTestWorld w;
    auto floor = w.Floor(1);
    BoxCollider* mid = w.Box("mid", Vector3(0.5f, 3.5f, 0.5f));
    auto* cubes = Entity::Create("cubes")->AddComponent<MeshCollider>();
    cubes->sharedMesh = CubesMesh({{0, 6, 0}, {0, 7, 0}});  // two stacked cubes: inner faces too
    cubes->Rebuild();
    auto hits = Physics::RaycastAll(Vector3(0.5f, 20, 0.5f), Vector3(0, -1, 0), 100);
    // The ray crosses several faces of the cube mesh, yet that collider counts once, with its
    // outermost face at y = 8.
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider, cubes);
    EXPECT_EQ(hits[0].point.y, 8.0f);
    EXPECT_EQ(hits[1].collider, mid);
    EXPECT_EQ(hits[1].point.y, 4.0f);
    EXPECT_EQ(hits[2].collider, floor[0]);
    // From y = 20 a length of 17 ends at y = 3: the cubes (12 away) and "mid" (16 away) are
    // reached, the floor (20 away) is not.
    EXPECT_EQ(Physics::RaycastAll(Vector3(0.5f, 20, 0.5f), Vector3(0, -1, 0), 17).size(), 2u);
}

TEST(Raycast, FollowsEntityTransformsAndScale) {
    PhysicsTestWorld w;
    BoxCollider* box = w.Box("box", Vector3(0, 0, 0));
    box->center = Vector3(0, 0.5f, 0);
    Vector3 down(0, -1, 0);
    EXPECT_EQ(Physics::Raycast(Vector3(0, 10, 0), down)->point.y, 1.0f);

    box->GetTransform().SetPosition(Vector3(10, 0, 0));
    EXPECT_FALSE(Physics::Raycast(Vector3(0, 10, 0), down));
    EXPECT_EQ(Physics::Raycast(Vector3(10, 10, 0), down)->point.y, 1.0f);

    // A scaled parent scales both size and centre.
    Entity* parent = Entity::Create("parent");
    parent->GetTransform().SetLocalScale(Vector3(2, 4, 2));
    box->GetEntity().SetParent(parent, false);
    box->GetTransform().SetLocalPosition(Vector3(0));
    // The parent's x scale of 2 widens the half width from 0.5 to 1, so x = 0.9 hits and x = 1.1
    // below misses.
    auto hit = Physics::Raycast(Vector3(0.9f, 10, 0), down);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->point.y, 4.0f);  // centre 0.5 * 4 = 2, half height 0.5 * 4 = 2
    EXPECT_FALSE(Physics::Raycast(Vector3(1.1f, 10, 0), down));

    box->size = Vector3(3, 1, 1);  // shape fields are read again too
    // Half width is now 1.5 * 2 = 3, which takes in x = 2.9.
    EXPECT_TRUE(Physics::Raycast(Vector3(2.9f, 10, 0), down));
}

TEST(Raycast, RotatedColliderUsesEntityRotation) {
    PhysicsTestWorld w;
    BoxCollider* plank = w.Box("plank", Vector3(0), Vector3(4, 0.2f, 0.2f));
    plank->GetTransform().SetEulerAngles(Vector3(0, 90, 0));  // now long along z
    // Before the turn the plank covered x -2..2 and this ray would have hit; now it is only 0.1 to
    // each side in x.
    EXPECT_FALSE(Physics::Raycast(Vector3(1.5f, 5, 0), Vector3(0, -1, 0)));
    auto hit = Physics::Raycast(Vector3(0, 5, 1.5f), Vector3(0, -1, 0));
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.y, 0.1f, 1e-5f);
}

TEST(Raycast, OnlyEnabledCollidersOnActiveEntitiesAreHit) {
    PhysicsTestWorld w;
    auto floor = w.Floor(1);
    BoxCollider* top = w.Box("top", Vector3(0.5f, 3.5f, 0.5f));
    Vector3 origin(0.5f, 10, 0.5f), down(0, -1, 0);
    // Returns the nearest collider, or null on a miss, so each change below can be checked by the
    // same ray.
    auto first = [&] {
        auto hit = Physics::Raycast(origin, down);
        return hit ? hit->collider : nullptr;
    };
    EXPECT_EQ(first(), top);
    top->SetEnabled(false);
    EXPECT_EQ(first(), floor[0]);
    top->SetEnabled(true);
    EXPECT_EQ(first(), top);
    top->GetEntity().SetActive(false);
    EXPECT_EQ(first(), floor[0]);
    top->GetEntity().SetActive(true);
    EXPECT_EQ(first(), top);
    w.rt.Destroy(&top->GetEntity());  // deferred: still there in this frame
    // Destroy only queues the entity; this step carries it out. DestroyImmediate below needs no
    // step.
    w.rt.Step(0.001f);
    EXPECT_EQ(first(), floor[0]);
    w.rt.DestroyImmediate(&floor[0]->GetEntity());
    EXPECT_EQ(first(), nullptr);
    // Destroyed colliders must leave the world's own list, not merely be skipped by queries.
    EXPECT_EQ(w.world.ColliderCount(), 0u);
}

TEST(Raycast, WithoutAWorldFindsNothing) {
    // A bare Runtime is used because PhysicsTestWorld would bring a world with it.
    Runtime rt;
    EXPECT_EQ(PhysicsWorld::Get(), nullptr);
    EXPECT_FALSE(Physics::Raycast(Vector3(0), Vector3(0, -1, 0)));
    EXPECT_TRUE(Physics::OverlapSphere(Vector3(0), 1).empty());
    // The first collider installs the world.
    Entity::Create("box")->AddComponent<BoxCollider>();
    ASSERT_NE(PhysicsWorld::Get(), nullptr);
    EXPECT_TRUE(Physics::Raycast(Vector3(0, 5, 0), Vector3(0, -1, 0)));
}

}  // namespace
}  // namespace engine::test
