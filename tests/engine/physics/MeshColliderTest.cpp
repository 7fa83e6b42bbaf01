#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <random>

#include "tests/engine/physics/PhysicsTestWorld.h"

namespace engine::test {
namespace {

// A 3x3x3 block of unit cubes in cells 4..6 of a mesh whose entity sits at `offset`: its outer
// faces lie on the planes 4 and 7 (plus the offset) of each axis.
struct CubeBlock {
    PhysicsTestWorld w;
    MeshCollider* mesh = nullptr;
    explicit CubeBlock(Vector3 offset) {
        std::vector<Vector3> cells;
        for (int x = 4; x < 7; ++x)
            for (int y = 4; y < 7; ++y)
                for (int z = 4; z < 7; ++z) cells.emplace_back(x, y, z);
        Entity* e = Entity::Create("chunk");
        e->GetTransform().SetPosition(offset);
        mesh = e->AddComponent<MeshCollider>();
        mesh->sharedMesh = CubesMesh(cells);
        mesh->Rebuild();
    }
};

void ExpectOnFace(const MeshCollider& mesh, const RaycastHit& hit, int axis, float plane,
                  const std::string& what) {
    Vector3 normal(0);
    normal[axis] = 1;
    EXPECT_EQ(hit.point[axis], plane) << what;
    EXPECT_EQ(glm::abs(hit.normal), normal) << what;
    EXPECT_EQ(hit.collider, &mesh) << what;
    // The reported triangle lies on the face.
    ASSERT_GE(hit.triangleIndex, 0) << what;
    ASSERT_LT(size_t(hit.triangleIndex), mesh.TriangleCount()) << what;
    Vector3 position = mesh.GetTransform().Position();
    for (int k = 0; k < 3; ++k) {
        Vector3 v = mesh.Vertices()[size_t(mesh.Indices()[size_t(hit.triangleIndex) * 3 + k])] + position;
        EXPECT_EQ(v[axis], plane) << what;
    }
}

struct PlaneCase {
    const char* what;
    Vector3 origin, target;  // local to the block's entity; the target lies on the face
    int axis;
    float plane;
};

const PlaneCase kPlaneCases[] = {
    {"x=4 straight", {0, 5.5f, 5.5f}, {4, 5.5f, 5.5f}, 0, 4},
    {"x=4 oblique", {-3.17f, 9.31f, 1.03f}, {4, 4.77f, 6.13f}, 0, 4},
    {"x=4 near an edge", {1.3f, 5.1f, 2.2f}, {4, 6.999f, 4.001f}, 0, 4},
    {"x=7 grazing", {40.3f, 5.2f, 5.1f}, {7, 4.21f, 6.3f}, 0, 7},
    {"x=7 far away", {3000.25f, -1234.5f, 777.125f}, {7, 5.5f, 4.25f}, 0, 7},
    {"y=7 from above", {5.31f, 19.7f, 4.62f}, {5.13f, 7, 5.87f}, 1, 7},
    {"y=7 across the diagonal", {2.1f, 8.3f, 2.1f}, {5.5f, 7, 5.5f}, 1, 7},
    {"y=4 from below", {6.9f, -0.3f, 4.1f}, {4.4f, 4, 6.6f}, 1, 4},
    {"z=4 oblique", {5.5f, 5.5f, -7.77f}, {6.93f, 4.07f, 4}, 2, 4},
    {"z=7 between cubes", {4.9f, 6.2f, 12.6f}, {5, 5, 7}, 2, 7},
    {"z=7 steep", {5.2f, 5.8f, 7.31f}, {5.9f, 4.3f, 7}, 2, 7},
};

TEST(MeshCollider, RayHitsOnBlockFacesGiveExactPlaneCoordinates) {
    for (Vector3 offset : {Vector3(0), Vector3(16, -8, 24), Vector3(-40, 0, 8)}) {
        CubeBlock block(offset);
        for (const PlaneCase& c : kPlaneCases) {
            std::string what = std::string(c.what) + " at offset " + std::to_string(offset.x);
            auto hit = Physics::Raycast(c.origin + offset, c.target - c.origin, 1e6f);
            ASSERT_TRUE(hit) << what;
            ExpectOnFace(*block.mesh, *hit, c.axis, c.plane + offset[c.axis], what);
            EXPECT_NEAR(hit->distance, glm::distance(c.origin + offset, hit->point), 1e-3f) << what;
        }
    }
}

TEST(MeshCollider, ManyRandomRaysLandExactlyOnTheFacePlanes) {
    CubeBlock block(Vector3(8, 0, 16));
    Vector3 offset(8, 0, 16);
    std::mt19937 rng(1234);
    std::uniform_real_distribution<float> onFace(4.0f, 7.0f), away(0.5f, 30.0f), side(-20.0f, 20.0f);
    for (int axis = 0; axis < 3; ++axis) {
        for (float plane : {4.0f, 7.0f}) {
            float outward = plane == 4.0f ? -1.0f : 1.0f;
            for (int i = 0; i < 60; ++i) {
                Vector3 target(onFace(rng), onFace(rng), onFace(rng));
                target[axis] = plane;
                Vector3 origin = target + Vector3(side(rng), side(rng), side(rng));
                origin[axis] = plane + outward * away(rng);
                auto hit = Physics::Raycast(origin + offset, target - origin, 1000);
                std::string what = "axis " + std::to_string(axis) + " plane " + std::to_string(plane) +
                                   " ray " + std::to_string(i);
                ASSERT_TRUE(hit) << what;
                // A ray near an edge may enter through the neighbouring face; it still lies exactly on it.
                int hitAxis = hit->normal.x != 0 ? 0 : hit->normal.y != 0 ? 1 : 2;
                float hitPlane = hit->normal[hitAxis] < 0 ? 4.0f : 7.0f;
                ExpectOnFace(*block.mesh, *hit, hitAxis, hitPlane + offset[hitAxis], what);
            }
        }
    }
}

TEST(MeshCollider, RebuildsWhenTheMeshChanges) {
    PhysicsTestWorld w;
    auto* collider = Entity::Create("chunk")->AddComponent<MeshCollider>();
    auto mesh = CubesMesh({{0, 0, 0}});
    collider->sharedMesh = mesh;
    collider->Rebuild();
    Vector3 origin(0.5f, 10, 0.5f), down(0, -1, 0);
    EXPECT_EQ(Physics::Raycast(origin, down)->point.y, 1.0f);

    // Re-meshed in place: the version bump is picked up by the next fixed step.
    mesh->ClearTriangles();
    mesh->SetSubMeshCount(1);
    AddCubeFaces(mesh->vertices, mesh->subMeshes[0], Vector3(0, 2, 0));
    mesh->MarkChanged();
    EXPECT_EQ(Physics::Raycast(origin, down)->point.y, 1.0f);
    w.FixedStep();
    EXPECT_EQ(Physics::Raycast(origin, down)->point.y, 3.0f);

    // The chunk builder's way: disable, assign, enable.
    collider->SetEnabled(false);
    collider->sharedMesh = CubesMesh({{0, 5, 0}});
    collider->SetEnabled(true);
    EXPECT_EQ(Physics::Raycast(origin, down)->point.y, 6.0f);

    // Data changed without a version bump is read again on Rebuild.
    AddCubeFaces(collider->sharedMesh->vertices, collider->sharedMesh->subMeshes[0], Vector3(0, 7, 0));
    EXPECT_EQ(Physics::Raycast(origin, down)->point.y, 6.0f);
    collider->Rebuild();
    EXPECT_EQ(Physics::Raycast(origin, down)->point.y, 8.0f);

    // An emptied mesh leaves the world without a shape; filling it again brings it back.
    collider->sharedMesh->ClearTriangles();
    Physics::SyncTransforms();
    EXPECT_FALSE(Physics::Raycast(origin, down));
    EXPECT_FALSE(collider->IsRegistered());
    collider->sharedMesh->SetSubMeshCount(1);
    AddCubeFaces(collider->sharedMesh->vertices, collider->sharedMesh->subMeshes[0], Vector3(0, 1, 0));
    collider->sharedMesh->MarkChanged();
    w.FixedStep();
    EXPECT_EQ(Physics::Raycast(origin, down)->point.y, 2.0f);
    EXPECT_TRUE(collider->IsRegistered());

    collider->sharedMesh.reset();
    w.FixedStep();
    EXPECT_FALSE(Physics::Raycast(origin, down));
}

TEST(MeshCollider, EverySubMeshCollides) {
    PhysicsTestWorld w;
    auto mesh = CubesMesh({{0, 0, 0}});
    mesh->SetSubMeshCount(2);
    AddCubeFaces(mesh->vertices, mesh->subMeshes[1], Vector3(3, 0, 0));  // a collider-only list
    mesh->MarkChanged();
    auto* collider = Entity::Create("chunk")->AddComponent<MeshCollider>();
    collider->sharedMesh = mesh;
    collider->Rebuild();
    EXPECT_EQ(collider->TriangleCount(), 24u);
    auto hit = Physics::Raycast(Vector3(3.5f, 10, 0.5f), Vector3(0, -1, 0));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->point.y, 1.0f);
    EXPECT_GE(hit->triangleIndex, 12);  // triangles count on across the sub-meshes
}

TEST(MeshCollider, OnlyTheNamedPartsOfADrawnMeshCollide) {
    // Parts 0 and 2 collide; part 1 (drawn only) does not; a part past the end is passed over.
    PhysicsTestWorld w;
    auto mesh = CubesMesh({{0, 0, 0}});
    mesh->SetSubMeshCount(3);
    AddCubeFaces(mesh->vertices, mesh->subMeshes[1], Vector3(3, 0, 0));
    AddCubeFaces(mesh->vertices, mesh->subMeshes[2], Vector3(6, 0, 0));
    mesh->colliderParts = {0, 2, 7};
    mesh->MarkChanged();
    auto* collider = Entity::Create("chunk")->AddComponent<MeshCollider>();
    collider->sharedMesh = mesh;
    collider->Rebuild();
    EXPECT_EQ(collider->TriangleCount(), 24u);
    EXPECT_FALSE(Physics::Raycast(Vector3(3.5f, 10, 0.5f), Vector3(0, -1, 0)));
    auto hit = Physics::Raycast(Vector3(6.5f, 10, 0.5f), Vector3(0, -1, 0));
    ASSERT_TRUE(hit);
    EXPECT_GE(hit->triangleIndex, 12);
    // Naming the drawn part later makes it collide at the next read.
    mesh->colliderParts = {1};
    mesh->MarkChanged();
    collider->Rebuild();
    EXPECT_TRUE(Physics::Raycast(Vector3(3.5f, 10, 0.5f), Vector3(0, -1, 0)));
    EXPECT_FALSE(Physics::Raycast(Vector3(0.5f, 10, 0.5f), Vector3(0, -1, 0)));
}

TEST(MeshCollider, HoldsEachUsedPositionOnceWithTheSameTriangles) {
    // Two cubes side by side share the corners of their touching faces; a drawn-only part adds
    // vertices no triangle of the shape uses; 0 and -0 are different bits and stay apart.
    PhysicsTestWorld w;
    auto mesh = CubesMesh({{0, 0, 0}, {1, 0, 0}});
    mesh->SetSubMeshCount(2);
    AddCubeFaces(mesh->vertices, mesh->subMeshes[1], Vector3(5, 0, 0));
    const uint32_t n = uint32_t(mesh->vertices.size());
    mesh->vertices.insert(mesh->vertices.end(), {{-0.0f, 0, 0}, {0, 0, 3}, {0, 3, 0}});
    mesh->subMeshes[0].insert(mesh->subMeshes[0].end(), {n, n + 1, n + 2});
    mesh->colliderParts = {0};
    mesh->MarkChanged();
    auto* collider = Entity::Create("chunk")->AddComponent<MeshCollider>();
    collider->sharedMesh = mesh;
    collider->Rebuild();
    const auto& part = mesh->subMeshes[0];
    ASSERT_EQ(collider->Indices().size(), part.size());
    for (size_t i = 0; i < part.size(); ++i) {
        const Vector3 a = mesh->vertices[part[i]], b = collider->Vertices()[size_t(collider->Indices()[i])];
        EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0) << "index " << i;
    }
    // Twelve corners of the two cubes, and the three of the extra triangle.
    EXPECT_EQ(collider->Vertices().size(), 15u);
    auto hit = Physics::Raycast(Vector3(1.5f, 10, 0.5f), Vector3(0, -1, 0));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->point.y, 1.0f);
    EXPECT_FALSE(Physics::Raycast(Vector3(5.5f, 10, 0.5f), Vector3(0, -1, 0)));
}

TEST(MeshCollider, PlainArraysAndBadIndices) {
    PhysicsTestWorld w;
    auto* collider = Entity::Create("quad")->AddComponent<MeshCollider>();
    std::vector<Vector3> vertices{{0, 0, 0}, {2, 0, 0}, {2, 0, 2}, {0, 0, 2}};
    // The second triangle points past the vertices and the last one is incomplete: both dropped.
    collider->SetTriangles(vertices, {0, 1, 2, 0, 2, 99, 2, 3, 0, 1, 2});
    collider->Rebuild();
    EXPECT_EQ(collider->TriangleCount(), 2u);
    auto hit = Physics::Raycast(Vector3(0.5f, 3, 1.5f), Vector3(0, -1, 0));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->point.y, 0.0f);
    EXPECT_EQ(hit->triangleIndex, 1);
    EXPECT_EQ(hit->normal, Vector3(0, 1, 0));  // facing the ray, whatever the winding
    auto below = Physics::Raycast(Vector3(0.5f, -3, 1.5f), Vector3(0, 1, 0));
    ASSERT_TRUE(below);
    EXPECT_EQ(below->normal, Vector3(0, -1, 0));
}

TEST(MeshCollider, ScaledAndMovedEntity) {
    PhysicsTestWorld w;
    auto* collider = Entity::Create("chunk")->AddComponent<MeshCollider>();
    collider->sharedMesh = CubesMesh({{1, 1, 1}});
    collider->Rebuild();
    collider->GetTransform().SetPosition(Vector3(10, 0, 0));
    collider->GetTransform().SetLocalScale(Vector3(2));
    // Static: the move shows from the next fixed step on.
    EXPECT_TRUE(Physics::Raycast(Vector3(1.5f, 10, 1.5f), Vector3(0, -1, 0)));
    w.FixedStep();
    EXPECT_FALSE(Physics::Raycast(Vector3(1.5f, 10, 1.5f), Vector3(0, -1, 0)));
    auto hit = Physics::Raycast(Vector3(13, 10, 3), Vector3(0, -1, 0));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->point.y, 4.0f);
    EXPECT_FALSE(Physics::Raycast(Vector3(11.9f, 10, 3), Vector3(0, -1, 0)));
}

}  // namespace
}  // namespace engine::test

namespace engine::test {
namespace {

// A fixed step skips static colliders that did not move; every way a chunk can move must still
// show: its own transform, a parent's, a new parent.
TEST(MeshCollider, FixedStepPicksUpEveryMoveOfAStaticCollider) {
    PhysicsTestWorld w;
    Entity* world = Entity::Create("world");
    Entity* other = Entity::Create("other");
    other->GetTransform().SetPosition(Vector3(0, 0, 50));
    auto* collider = Entity::Create("chunk", world)->AddComponent<MeshCollider>();
    collider->sharedMesh = CubesMesh({{0, 0, 0}});
    collider->Rebuild();
    auto topAt = [](float x, float z) -> float {
        auto hit = Physics::Raycast(Vector3(x, 10, z), Vector3(0, -1, 0));
        return hit ? hit->point.y : -1.0f;
    };
    EXPECT_EQ(topAt(0.5f, 0.5f), 1.0f);
    w.FixedStep();  // nothing moved
    EXPECT_EQ(topAt(0.5f, 0.5f), 1.0f);

    const struct {
        const char* what;
        std::function<void()> move;
        float x, z, top;
    } moves[] = {
        {"own position", [&] { collider->GetTransform().SetLocalPosition(Vector3(4, 0, 0)); }, 4.5f, 0.5f, 1},
        {"parent position", [&] { world->GetTransform().SetPosition(Vector3(0, 2, 0)); }, 4.5f, 0.5f, 3},
        {"parent rotation", [&] { world->GetTransform().SetEulerAngles(Vector3(0, 180, 0)); }, -4.5f, -0.5f,
         3},
        {"parent scale", [&] { world->GetTransform().SetLocalScale(Vector3(2)); }, -9, -1, 4},
        {"new parent", [&] { collider->GetEntity().SetParent(other, false); }, 4.5f, 50.5f, 1},
    };
    for (const auto& m : moves) {
        SCOPED_TRACE(m.what);
        m.move();
        w.FixedStep();
        EXPECT_EQ(topAt(m.x, m.z), m.top);
    }
}

}  // namespace
}  // namespace engine::test
