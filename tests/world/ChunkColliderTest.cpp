/*
 * Checks collision geometry by counting indices and comparing positions: the winding of single
 * faces, the merging of a chunk's sides into large quads, and the placing of the walls around a
 * world. The last two use a world fixture, while the face test needs just two vectors.
 */
#include "WorldTestSupport.h"
#include "engine/core/Transform.h"
#include "world/ChunkCollider.h"
#include "world/WorldBoundings.h"

namespace worldtest {
namespace {

TEST(ChunkColliderFaces, OrderSelectsTheWinding) {
    std::vector<engine::Vector3> v;
    std::vector<uint32_t> t;
    const engine::Vector3 a(0), b(0, 1, 0), c(1, 1, 0), d(1, 0, 0);
    vg::ChunkCollider::AddFace(a, b, c, d, v, t, 0);
    vg::ChunkCollider::AddFace(a, b, c, d, v, t, 1);
    vg::ChunkCollider::AddFace(a, b, c, d, v, t, 2);
    EXPECT_EQ(v.size(), 12u);
    // Order 0 winds forwards and order 1 backwards, offset by the four vertices already present.
    // Order 2 adds its vertices but no triangles, hence 12 vertices and 12 indices.
    EXPECT_EQ(t, (std::vector<uint32_t>{0, 1, 2, 2, 3, 0, 4, 7, 6, 6, 5, 4}));
}

class GreedyCollider : public WorldFixture {};
class WorldWalls : public WorldFixture {};

TEST_F(GreedyCollider, MergesFlatSidesIntoOneQuadEach) {
    MakeWorld({1, 1, 1});
    world->Fill(BlockType::Block_001, 51);
    auto mesh = vg::ChunkCollider::BuildGreedyCollider(*world->GetChunk(0, 0, 0), nullptr);
    // Six sides, each one quad of two triangles with six indices, however many blocks the side
    // covers.
    EXPECT_EQ(mesh->subMeshes[0].size(), 6u * 6u);
    world->Fill(BlockType::Air, 51);
    world->Get(2, 2, 2).SetType(BlockType::Block_001);
    world->Get(3, 2, 2).SetType(BlockType::Block_001);
    // The previous mesh is handed back in, so leftover triangles from the full chunk would show up
    // in the count.
    mesh = vg::ChunkCollider::BuildGreedyCollider(*world->GetChunk(0, 0, 0), mesh);
    EXPECT_EQ(mesh->subMeshes[0].size() / 6, 6u);  // a 2x1x1 bar
    world->Get(2, 2, 2).SetType(BlockType::Water);
    mesh = vg::ChunkCollider::BuildGreedyCollider(*world->GetChunk(0, 0, 0), mesh);
    EXPECT_EQ(mesh->subMeshes[0].size() / 6, 6u);
    // Six quads would fit the old bar as well. The minimum x of 3 instead of 2 proves that the
    // water cell was left out.
    EXPECT_EQ(mesh->GetBounds().Min(), engine::Vector3(3, 2, 2));
    vg::ChunkCollider::Free();
}

TEST_F(WorldWalls, FitTheWorld) {
    auto* root = engine::Entity::Create("Bounds");
    auto* b = root->AddComponent<vg::WorldBoundings>();
    engine::Entity* walls[5];
    for (auto& w : walls) w = engine::Entity::Create("wall", root);
    b->worldLimitX0 = walls[0];
    b->worldLimitX1 = walls[1];
    b->worldLimitY1 = walls[2];
    b->worldLimitZ0 = walls[3];
    b->worldLimitZ1 = walls[4];
    // Setup must replace just the height of the top wall, so x and z get values that would reveal
    // an overwrite.
    walls[2]->GetTransform().SetPosition({5, 0, 7});
    b->Setup({2, 1, 3});
    // Two by three chunks of 8 cells make 16 by 24. The X walls run along x and close the z ends;
    // being 1 thick, they are centred half a unit outside, at -0.5 and 24.5.
    EXPECT_EQ(walls[0]->GetTransform().LocalScale(), engine::Vector3(16, 18, 1));
    EXPECT_EQ(walls[0]->GetTransform().Position(), engine::Vector3(8, 9, -0.5f));
    EXPECT_EQ(walls[1]->GetTransform().Position(), engine::Vector3(8, 9, 24.5f));
    EXPECT_EQ(walls[3]->GetTransform().LocalScale(), engine::Vector3(1, 18, 24));
    EXPECT_EQ(walls[4]->GetTransform().Position(), engine::Vector3(16.5f, 9, 12));
    EXPECT_EQ(walls[2]->GetTransform().Position(), engine::Vector3(5, 18, 7));
}

}  // namespace
}  // namespace worldtest
