#include <optional>

#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "tests/world/WorldTestSupport.h"
#include "world/physics/ChunkMeshCollider.h"

namespace worldtest {
namespace {

using engine::Physics;
using engine::Vector3;

// A world whose chunk objects carry the physics collider, as the chunk template does.
class ChunkPhysics : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        MakeWorld({1, 1, 1});
        world->Fill(BlockType::Air, 255);
        Terrain(2);
        engine::Entity* e = engine::Entity::Create("Chunk[0,0,0]");
        object = e->AddComponent<vg::ChunkObject>();
        object->chunkMesh = e->AddComponent<engine::MeshFilter>();
        object->chunkRenderer = e->AddComponent<engine::MeshRenderer>();
        collider = &vg::ChunkMeshCollider::Attach(*object);
        world->CreateChunkMesh(0, 0, 0, *object, true);
    }

    // Height of the first surface a ray straight down at (x + 0.5, z + 0.5) meets.
    std::optional<float> SurfaceAt(int x, int z) {
        auto hit = Physics::Raycast(Vector3(x + 0.5f, 7.9f, z + 0.5f), Vector3(0, -1, 0), 20);
        if (!hit) return std::nullopt;
        return hit->point.y;
    }

    // The game's way: change the cell, relight around it, then frames until the chunk rebuilt.
    // Returns with no frame stepped after the rebuild.
    void ChangeAndRebuild(int x, int y, int z, BlockType type) {
        const uint64_t before = collider->Generation();
        Block b = world->Get(x, y, z);
        if (type == BlockType::Air)
            ASSERT_TRUE(b.Destroy(255));
        else
            ASSERT_TRUE(b.Create(type, {}, true));
        world->RefreshChunkMesh(b);
        for (int i = 0; i < 20 && collider->Generation() == before; ++i) {
            world->WaitForLighting();
            rt.Step(1 / 30.f);
        }
        ASSERT_NE(collider->Generation(), before);
    }

    vg::ChunkObject* object = nullptr;
    vg::ChunkMeshCollider* collider = nullptr;
};

TEST_F(ChunkPhysics, AttachGivesTheChunkItsColliderAndTag) {
    EXPECT_EQ(object->ChunkCollider(), collider);
    EXPECT_EQ(object->GetEntity().tag, "Chunk");
    ASSERT_NE(collider->meshCollider.Get(), nullptr);
    EXPECT_TRUE(collider->meshCollider->IsRegistered());
    EXPECT_EQ(SurfaceAt(3, 3), 2.f);
}

TEST_F(ChunkPhysics, ARayHitsABlockPlacedInTheFrameItsChunkRebuilt) {
    ASSERT_EQ(SurfaceAt(3, 3), 2.f);
    ChangeAndRebuild(3, 2, 3, BlockType::Block_001);
    // No fixed step has run since the rebuild: the collider must already hold the new block.
    EXPECT_EQ(SurfaceAt(3, 3), 3.f);
    EXPECT_EQ(SurfaceAt(4, 3), 2.f);
}

TEST_F(ChunkPhysics, ARayPassesWhereABlockWasBroken) {
    ChangeAndRebuild(3, 1, 3, BlockType::Air);
    EXPECT_EQ(SurfaceAt(3, 3), 1.f);
}

TEST_F(ChunkPhysics, GlassCollidesAndWaterDoesNot) {
    struct Case {
        BlockType type;
        float surface;
    };
    for (Case c : {Case{BlockType::Glass_015, 3.f}, Case{BlockType::Water, 2.f}}) {
        SCOPED_TRACE(int(c.type));
        ChangeAndRebuild(5, 2, 5, c.type);
        EXPECT_EQ(SurfaceAt(5, 5), c.surface);
        world->Get(5, 2, 5).SetType(BlockType::Air);
    }
}

// Leaves collide as one solid: rays meet the outside of a clump of them wherever they come
// from, and breaking a leaf on top shows the top of the leaf below it.
TEST_F(ChunkPhysics, AClumpOfLeavesCollidesOnItsOutsideAndOpensWhereALeafIsBroken) {
    for (int x = 2; x <= 4; ++x)
        for (int y = 2; y <= 3; ++y)
            for (int z = 2; z <= 4; ++z) world->Get(x, y, z).SetType(BlockType::Foliage_007);
    ChangeAndRebuild(6, 2, 6, BlockType::Block_001);
    for (int x = 2; x <= 4; ++x)
        for (int z = 2; z <= 4; ++z) EXPECT_EQ(SurfaceAt(x, z), 4.f) << x << "," << z;
    struct Side {
        Vector3 from, direction;
        float at;  // where the ray meets the clump, along its axis
    };
    for (const Side& side : {Side{{0.5f, 2.5f, 3.5f}, {1, 0, 0}, 2.f}, Side{{7.5f, 3.5f, 2.5f}, {-1, 0, 0}, 5.f},
                             Side{{3.5f, 2.5f, 0.5f}, {0, 0, 1}, 2.f}, Side{{4.5f, 3.5f, 7.5f}, {0, 0, -1}, 5.f}}) {
        auto hit = Physics::Raycast(side.from, side.direction, 20);
        ASSERT_TRUE(hit.has_value());
        const int axis = side.direction.x != 0 ? 0 : 2;
        EXPECT_FLOAT_EQ(hit->point[axis], side.at);
    }
    ChangeAndRebuild(3, 3, 3, BlockType::Air);
    EXPECT_EQ(SurfaceAt(3, 3), 3.f) << "the top of the leaf below the broken one";
    EXPECT_EQ(SurfaceAt(2, 3), 4.f);
}

TEST_F(ChunkPhysics, AMeshAssignedWithoutTheToggleReachesPhysicsInTheNextFrame) {
    auto mesh = std::make_shared<engine::Mesh>();
    collider->Assign(mesh);  // empty: nothing to hit
    EXPECT_TRUE(SurfaceAt(3, 3).has_value());
    rt.Step(1 / 30.f);
    EXPECT_FALSE(SurfaceAt(3, 3).has_value());
}

// Chunk objects stand at their chunk's corner under the world's transform; the collider follows.
TEST_F(WorldFixture, ChunkCollidersSitAtTheirChunksPlace) {
    MakeWorld({2, 1, 1});
    world->Fill(BlockType::Air, 255);
    world->Get(12, 0, 3).SetType(BlockType::Block_001);  // in chunk (1, 0, 0)
    engine::Entity* root = engine::Entity::Create("World");
    root->GetTransform().SetPosition({0, 10, 0});
    for (int cx = 0; cx < 2; ++cx) {
        engine::Entity* e = engine::Entity::Create("Chunk", root);
        auto* object = e->AddComponent<vg::ChunkObject>();
        object->chunkMesh = e->AddComponent<engine::MeshFilter>();
        object->chunkRenderer = e->AddComponent<engine::MeshRenderer>();
        vg::ChunkMeshCollider::Attach(*object);
        e->GetTransform().SetLocalPosition({8.f * cx, 0, 0});
        world->CreateChunkMesh(cx, 0, 0, *object, true);
    }
    auto hit = Physics::Raycast(Vector3(12.5f, 30, 3.5f), Vector3(0, -1, 0), 40);
    ASSERT_TRUE(hit);
    EXPECT_FLOAT_EQ(hit->point.y, 11.f);
    EXPECT_FALSE(Physics::Raycast(Vector3(4.5f, 30, 3.5f), Vector3(0, -1, 0), 40));
}

}  // namespace
}  // namespace worldtest
