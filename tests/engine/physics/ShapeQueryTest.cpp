#include <gtest/gtest.h>

#include <algorithm>

#include "tests/engine/physics/PhysicsTestWorld.h"

namespace engine::test {
namespace {

bool Has(const std::vector<Collider*>& list, const Collider* c) {
    return std::find(list.begin(), list.end(), c) != list.end();
}

TEST(SphereCast, StopsWhereTheSphereFirstTouches) {
    PhysicsTestWorld w;
    auto floor = w.Floor(3);
    auto hit = Physics::SphereCast(Vector3(1.2f, 5, 0.5f), 0.5f, Vector3(0, -1, 0), 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, floor[1]);
    EXPECT_NEAR(hit->distance, 4.5f, 1e-3f);
    EXPECT_NEAR(hit->fraction, 0.45f, 1e-4f);
    EXPECT_NEAR(hit->point.y, 0.0f, 1e-3f);
    EXPECT_NEAR(hit->normal.y, 1.0f, 1e-4f);

    EXPECT_FALSE(Physics::SphereCast(Vector3(1.2f, 5, 0.5f), 0.5f, Vector3(0, -1, 0), 4.4f));
    // A sphere passing beside a box touches it only within its radius.
    BoxCollider* post = w.Box("post", Vector3(10, 5, 0));
    EXPECT_FALSE(Physics::SphereCast(Vector3(0, 5, 1.1f), 0.5f, Vector3(1, 0, 0), 20));
    auto side = Physics::SphereCast(Vector3(0, 5, 0.9f), 0.5f, Vector3(1, 0, 0), 20);
    ASSERT_TRUE(side);
    EXPECT_EQ(side->collider, post);
}

TEST(SphereCast, SkipsWhatItStartsIn) {
    PhysicsTestWorld w;
    w.Floor(1);
    BoxCollider* lid = w.Box("lid", Vector3(0.5f, 3.5f, 0.5f));
    // Starting inside the floor it still finds the lid above.
    auto hit = Physics::SphereCast(Vector3(0.5f, -0.5f, 0.5f), 0.25f, Vector3(0, 1, 0), 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, lid);
    EXPECT_NEAR(hit->distance, 3.25f, 1e-3f);
}

struct WallCase {
    const char* what;
    bool mesh;
};

// A wall whose face is the plane x = 5, as a box or as block faces.
Collider* MakeWall(PhysicsTestWorld& w, bool mesh) {
    if (!mesh) return w.Box("wall", Vector3(5.5f, 2, 0), Vector3(1, 4, 6));
    std::vector<Vector3> cells;
    for (int y = 0; y < 4; ++y)
        for (int z = -3; z < 3; ++z) cells.emplace_back(5, y, z);
    auto* c = Entity::Create("wall")->AddComponent<MeshCollider>();
    c->sharedMesh = CubesMesh(cells);
    c->Rebuild();
    return c;
}

TEST(CapsuleCast, ReturnsFirstHitFractionAndNormal) {
    for (const WallCase& wc : {WallCase{"box wall", false}, WallCase{"mesh wall", true}}) {
        PhysicsTestWorld w;
        Collider* wall = MakeWall(w, wc.mesh);
        // An upright capsule of radius 0.4 between y 1 and 2, centre line at x = 0, moving +x by 10.
        auto hit = Physics::CapsuleCast(Vector3(0, 1, 0.3f), Vector3(0, 2, 0.3f), 0.4f, Vector3(1, 0, 0), 10);
        ASSERT_TRUE(hit) << wc.what;
        EXPECT_EQ(hit->collider, wall) << wc.what;
        EXPECT_NEAR(hit->fraction, 0.46f, 1e-3f) << wc.what;
        EXPECT_NEAR(hit->distance, 4.6f, 1e-2f) << wc.what;
        EXPECT_NEAR(hit->normal.x, -1.0f, 1e-3f) << wc.what;
        EXPECT_NEAR(hit->point.x, 5.0f, 1e-2f) << wc.what;
        if (wc.mesh) {
            EXPECT_GE(hit->triangleIndex, 0) << wc.what;
        }

        // Moving diagonally into the wall: the normal is still the wall's.
        auto diagonal =
            Physics::CapsuleCast(Vector3(0, 1, 0), Vector3(0, 2, 0), 0.4f, Vector3(1, 0, 0.5f), 20);
        ASSERT_TRUE(diagonal) << wc.what;
        EXPECT_NEAR(diagonal->normal.x, -1.0f, 1e-3f) << wc.what;
        EXPECT_NEAR(diagonal->distance, 4.6f * std::sqrt(1.25f), 2e-2f) << wc.what;

        // Too short, away from the wall, or rejected by the validity callback: no hit.
        EXPECT_FALSE(Physics::CapsuleCast(Vector3(0, 1, 0), Vector3(0, 2, 0), 0.4f, Vector3(1, 0, 0), 4.5f));
        EXPECT_FALSE(Physics::CapsuleCast(Vector3(0, 1, 0), Vector3(0, 2, 0), 0.4f, Vector3(-1, 0, 0), 10));
        QueryFilter skipWall(LayerMask::AllLayers, QueryTriggerInteraction::UseGlobal,
                             [wall](const Collider& c) { return &c != wall; });
        EXPECT_FALSE(
            Physics::CapsuleCast(Vector3(0, 1, 0), Vector3(0, 2, 0), 0.4f, Vector3(1, 0, 0), 10, skipWall));
    }
}

TEST(CapsuleCast, LyingCapsuleAndStepEdge) {
    PhysicsTestWorld w;
    w.Box("step", Vector3(5.5f, 0.25f, 0), Vector3(1, 0.5f, 4));  // top at y = 0.5, face at x = 5
    // Lying along z, 0.3 above the ground: its underside (y 0..0.6) meets the step's face.
    auto low = Physics::CapsuleCast(Vector3(0, 0.3f, -1), Vector3(0, 0.3f, 1), 0.3f, Vector3(1, 0, 0), 10);
    ASSERT_TRUE(low);
    EXPECT_NEAR(low->distance, 4.7f, 1e-2f);
    EXPECT_NEAR(low->normal.x, -1.0f, 1e-3f);
    // Raised above the step it passes.
    EXPECT_FALSE(
        Physics::CapsuleCast(Vector3(0, 0.85f, -1), Vector3(0, 0.85f, 1), 0.3f, Vector3(1, 0, 0), 10));
    // Degenerate capsule (both points equal) sweeps as a sphere.
    auto sphere =
        Physics::CapsuleCast(Vector3(0, 0.25f, 0), Vector3(0, 0.25f, 0), 0.2f, Vector3(1, 0, 0), 10);
    ASSERT_TRUE(sphere);
    EXPECT_NEAR(sphere->distance, 4.8f, 1e-2f);
}

TEST(Overlap, SphereBoxAndCapsuleFindTouchedColliders) {
    PhysicsTestWorld w;
    auto floor = w.Floor(4);  // boxes x 0..4, y -1..0
    SphereCollider* ball = w.Sphere("ball", Vector3(2, 2, 0.5f), 0.5f);
    SphereCollider* zone = w.Sphere("zone", Vector3(6, 0, 0.5f), 1, true);

    auto near = Physics::OverlapSphere(Vector3(1, 0.2f, 0.5f), 0.3f);
    EXPECT_EQ(near.size(), 2u);
    EXPECT_TRUE(Has(near, floor[0]) && Has(near, floor[1]));
    EXPECT_TRUE(Physics::OverlapSphere(Vector3(1, 0.35f, 0.5f), 0.3f).empty());
    EXPECT_TRUE(Physics::CheckSphere(Vector3(2, 1.2f, 0.5f), 0.4f));
    EXPECT_FALSE(Physics::CheckSphere(Vector3(2, 1.0f, 0.5f), 0.4f));

    // A long thin box reaches the ball only when tilted towards it.
    Vector3 half(0.2f, 0.2f, 1.2f);
    Quaternion turned = glm::angleAxis(glm::radians(-45.0f), Vector3(1, 0, 0));
    EXPECT_FALSE(Physics::CheckBox(Vector3(2, 2, 2.0f), Vector3(0.2f, 0.2f, 0.45f)));
    EXPECT_FALSE(Physics::CheckBox(Vector3(2, 2.9f, 1.4f), half));
    EXPECT_TRUE(Has(Physics::OverlapBox(Vector3(2, 2.9f, 1.4f), half, turned), ball));

    // Capsule lying across the floor and the ball.
    auto lying = Physics::OverlapCapsule(Vector3(0.5f, 0.1f, 0.5f), Vector3(2, 1.6f, 0.5f), 0.2f);
    EXPECT_TRUE(Has(lying, floor[0]));
    EXPECT_TRUE(Has(lying, ball));

    // Masks and triggers.
    EXPECT_TRUE(Has(Physics::OverlapSphere(Vector3(6, 1.5f, 0.5f), 0.6f), zone));
    EXPECT_FALSE(
        Has(Physics::OverlapSphere(Vector3(6, 1.5f, 0.5f), 0.6f,
                                   QueryFilter(LayerMask::AllLayers, QueryTriggerInteraction::Ignore)),
            zone));
    ball->GetEntity().layer = 9;
    EXPECT_FALSE(Physics::CheckSphere(Vector3(2, 2, 0.5f), 0.1f, ~LayerMask::Bit(9)));
    EXPECT_TRUE(Physics::CheckSphere(Vector3(2, 2, 0.5f), 0.1f, LayerMask::Bit(9)));
}

TEST(Overlap, AgainstBlockFaces) {
    PhysicsTestWorld w;
    auto* chunk = Entity::Create("chunk")->AddComponent<MeshCollider>();
    chunk->sharedMesh = CubesMesh({{0, 0, 0}, {1, 0, 0}});
    chunk->Rebuild();
    EXPECT_TRUE(Physics::CheckSphere(Vector3(1, 1.2f, 0.5f), 0.3f));
    EXPECT_FALSE(Physics::CheckSphere(Vector3(1, 1.4f, 0.5f), 0.3f));
    EXPECT_TRUE(Physics::CheckBox(Vector3(2.1f, 0.5f, 0.5f), Vector3(0.2f)));
    EXPECT_TRUE(Has(Physics::OverlapCapsule(Vector3(1, 1.1f, 0.5f), Vector3(1, 3, 0.5f), 0.2f), chunk));
}

struct PenetrationCase {
    const char* what;
    bool meshFloor;
    Vector3 position;  // of the capsule's entity
    bool overlaps;
    Vector3 direction;
    float distance;
};

TEST(ComputePenetration, CapsuleAgainstBoxAndBlockFaces) {
    const PenetrationCase cases[] = {
        {"box floor, sunk 0.25", false, {2, 0.75f, 0.5f}, true, {0, 1, 0}, 0.25f},
        {"mesh floor, sunk 0.1", true, {2, 0.9f, 0.5f}, true, {0, 1, 0}, 0.1f},
        {"box floor, standing on it", false, {2, 1.01f, 0.5f}, false, {}, 0},
        {"mesh floor, above it", true, {2, 1.3f, 0.5f}, false, {}, 0},
        {"box wall side, 0.2 into x = 4", false, {-0.3f + 4, 3, 0.5f}, true, {-1, 0, 0}, 0.2f},
    };
    for (const PenetrationCase& c : cases) {
        PhysicsTestWorld w;
        Collider* floor;
        if (c.meshFloor) {
            std::vector<Vector3> cells;
            for (int x = 0; x < 4; ++x) cells.emplace_back(x, -1, 0);
            auto* m = Entity::Create("floor")->AddComponent<MeshCollider>();
            m->sharedMesh = CubesMesh(cells);
            floor = m;
        } else {
            floor = w.Box("floor", Vector3(2, -2, 0.5f), Vector3(4, 4, 1));  // x 0..4, top at y 0
            if (c.direction.x != 0) floor = w.Box("wall", Vector3(4.5f, 3, 0.5f), Vector3(1, 6, 1));
        }
        // Capsule of height 2 and radius 0.5 whose bottom is 1 below its entity.
        auto* capsule = Entity::Create("capsule")->AddComponent<CapsuleCollider>();
        capsule->isTrigger = true;  // stays out of the way of the other queries
        Quaternion upright(1, 0, 0, 0);
        auto p =
            Physics::ComputePenetration(*capsule, c.position, upright, *floor,
                                        floor->GetTransform().Position(), floor->GetTransform().Rotation());
        ASSERT_EQ(p.has_value(), c.overlaps) << c.what;
        if (!p) continue;
        EXPECT_NEAR(p->direction.x, c.direction.x, 1e-3f) << c.what;
        EXPECT_NEAR(p->direction.y, c.direction.y, 1e-3f) << c.what;
        EXPECT_NEAR(p->distance, c.distance, 1e-3f) << c.what;
        // Moving out by the answer resolves it.
        Vector3 out = c.position + p->direction * (p->distance + 1e-3f);
        EXPECT_FALSE(Physics::ComputePenetration(*capsule, out, upright, *floor,
                                                 floor->GetTransform().Position(),
                                                 floor->GetTransform().Rotation()))
            << c.what;
    }
}

TEST(ComputePenetration, UsesCentreScaleAndTheGivenPoses) {
    PhysicsTestWorld w;
    BoxCollider* a = w.Box("a", Vector3(100, 100, 100));  // where the entities are does not matter
    BoxCollider* b = w.Box("b", Vector3(-100, 0, 0));
    a->center = Vector3(0, 1, 0);
    b->GetTransform().SetLocalScale(Vector3(2));  // b spans 2 units
    auto p = Physics::ComputePenetration(*a, Vector3(0, -0.8f, 0), Quaternion(1, 0, 0, 0), *b, Vector3(0),
                                         Quaternion(1, 0, 0, 0));
    // a's box spans y -0.3..0.7 around its centre 0.2; b's spans -1..1: out upward by 1.3.
    ASSERT_TRUE(p);
    EXPECT_NEAR(p->direction.y, 1.0f, 1e-3f);
    EXPECT_NEAR(p->distance, 1.3f, 1e-3f);

    auto* m1 = Entity::Create("m1")->AddComponent<MeshCollider>();
    auto* m2 = Entity::Create("m2")->AddComponent<MeshCollider>();
    m1->sharedMesh = m2->sharedMesh = CubesMesh({{0, 0, 0}});
    EXPECT_FALSE(Physics::ComputePenetration(*m1, Vector3(0), Quaternion(1, 0, 0, 0), *m2, Vector3(0.5f),
                                             Quaternion(1, 0, 0, 0)));
}

TEST(ComputePenetration, OverlapRecoveryOutOfACornerOfBlocks) {
    // What the character motor will do: find what the capsule overlaps, push out, repeat.
    PhysicsTestWorld w;
    std::vector<Vector3> cells;
    for (int x = 0; x < 4; ++x)
        for (int z = 0; z < 4; ++z) cells.emplace_back(x, 0, z);  // floor, top at y = 1
    cells.emplace_back(3, 1, 1);                                  // a wall block: face x = 3
    cells.emplace_back(3, 1, 2);
    auto* chunk = Entity::Create("chunk")->AddComponent<MeshCollider>();
    chunk->sharedMesh = CubesMesh(cells);
    chunk->Rebuild();

    Entity* body = Entity::Create("character");
    auto* capsule = body->AddComponent<CapsuleCollider>();
    capsule->radius = 0.4f;
    capsule->height = 1.8f;
    Vector3 position(2.8f, 1.7f, 2.0f);  // 0.2 into the floor and 0.2 into the wall
    QueryFilter others(LayerMask::AllLayers, QueryTriggerInteraction::Ignore,
                       [capsule](const Collider& c) { return &c != capsule; });
    // The capsule's end spheres sit 0.5 below and above its entity.
    auto overlapping = [&](Vector3 p, float radius) {
        return Physics::OverlapCapsule(p + Vector3(0, -0.5f, 0), p + Vector3(0, 0.5f, 0), radius, others);
    };
    ASSERT_EQ(overlapping(position, 0.4f), std::vector<Collider*>{chunk});

    for (int i = 0; i < 8 && !overlapping(position, 0.399f).empty(); ++i) {
        for (Collider* c : overlapping(position, 0.4f)) {
            auto p = Physics::ComputePenetration(*capsule, position, Quaternion(1, 0, 0, 0), *c,
                                                 c->GetTransform().Position(), c->GetTransform().Rotation());
            if (p) position += p->direction * p->distance;
        }
    }
    EXPECT_TRUE(overlapping(position, 0.399f).empty());
    EXPECT_NEAR(position.y, 1.9f, 2e-3f);  // standing on the floor
    EXPECT_NEAR(position.x, 2.6f, 2e-3f);  // against the wall
    EXPECT_NEAR(position.z, 2.0f, 2e-3f);
}

}  // namespace
}  // namespace engine::test
