/*
 * Prepares the static tables that blocks and chunks depend on, then lets each test build a world
 * on top of them. SetUp points persistent data at a folder named after the running test and
 * initialises blocks, kinds and renderer settings in that order. Terrain and AddChunkObject
 * dereference the world that MakeWorld creates, so a test has to call MakeWorld first. TearDown
 * drops the world before it frees the static state.
 */
#pragma once
// Shared set-up of the world tests: a theme with a few configured kinds, a world of a chosen
// size with its chunk objects, and a scratch data folder.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/storage/DataFolders.h"
#include "tests/support/TempFolder.h"
#include "world/Block.h"
#include "world/BlockBaseList.h"
#include "world/BlockTypes.h"
#include "world/ChunkObject.h"
#include "world/ChunkRenderer.h"
#include "world/World.h"

namespace worldtest {

using vg::Block;
using vg::BlockType;
using vg::Vector3i;
using vg::World;

inline std::string ScratchDir(const std::string& name) {
    return vgtest::ScratchFolder("world", name);
}

inline std::shared_ptr<vg::BlockBase> Base(const std::string& name, engine::Vector2 tile = {0, 0}) {
    auto b = std::make_shared<vg::BlockBase>();
    b->name = name;
    // One tile serves all six faces, so an expected UV does not depend on which face a test looks
    // at.
    b->textureTopUV = b->textureBottomUV = b->textureLeftUV = b->textureRightUV = b->textureFrontUV =
        b->textureBackUV = tile;
    return b;
}

// A theme with air, stone, glass, water, foliage, half bricks and lamps; other kinds stay unconfigured.
inline vg::BlockBaseList TestTheme() {
    vg::BlockBaseList list;
    for (BlockType t :
         {BlockType::Air, BlockType::Block_001, BlockType::Block_002, BlockType::Glass_015, BlockType::Water,
          BlockType::Foliage_007, BlockType::HalfTop_BrickA_080, BlockType::HalfBottom_BrickA_081,
          BlockType::HalfTop_BrickB_082, BlockType::HalfBottom_BrickB_083, BlockType::BrickA_006,
          BlockType::BrickB_012, BlockType::Mixed_BrickA_BrickB_084, BlockType::Lamp, BlockType::Light,
          BlockType::ModelFill, BlockType::Height, BlockType::Lava_003}) {
        // The kind's number goes into its name, which tells apart kinds that otherwise share one
        // tile. Both tile coordinates are exact in binary floating point.
        list.list.push_back({"", t, Base("kind" + std::to_string(int(t)), {0.125f, 0.25f}), ""});
    }
    return list;
}

class WorldFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::DataFolders::SetPersistentDataPath(
            ScratchDir(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        vg::Block::Init();
        vg::BlockTypes::Init(TestTheme());
        vg::ChunkRenderer::SetupWorld(false, {});
        vg::ChunkRenderer::SetupLightSystem(5, 0, true);
    }
    void TearDown() override {
        world.reset();
        vg::ChunkObject::Free();
        vg::BlockTypes::Free();
        vg::Block::Free();
        vg::World::Free();
        engine::DataFolders::SetPersistentDataPath("");
    }

    World& MakeWorld(Vector3i chunks, uint8_t ambient = 255, std::string id = "test") {
        // The old world is destroyed before the next one is constructed; plain assignment would
        // construct first and have two alive for a moment. References returned by an earlier call
        // dangle from here on.
        world.reset();
        world = std::make_unique<World>(std::move(id), nullptr, chunks, ambient);
        return *world;
    }

    // Stone below y = ground, air above.
    void Terrain(int ground) {
        // The bound is exclusive: ground = 4 fills y = 0 to 3, and 0 writes nothing. Cells above
        // keep what they held.
        for (int x = 0; x < world->WorldVisibleSizeX(); ++x)
            for (int z = 0; z < world->WorldVisibleSizeZ(); ++z)
                for (int y = 0; y < ground; ++y) world->Get(x, y, z).SetType(BlockType::Block_001);
    }

    // A chunk object with a mesh filter, collider and renderer, linked to chunk (cx, cy, cz).
    vg::ChunkObject& AddChunkObject(int cx, int cy, int cz) {
        engine::Entity* e = engine::Entity::Create("Chunk[" + std::to_string(cx) + "," + std::to_string(cy) +
                                                   "," + std::to_string(cz) + "]");
        auto* object = e->AddComponent<vg::ChunkObject>();
        object->chunkMesh = e->AddComponent<engine::MeshFilter>();
        object->chunkCollider = e->AddComponent<vg::MeshColliderData>();
        object->chunkRenderer = e->AddComponent<engine::MeshRenderer>();
        world->CreateChunkMesh(cx, cy, cz, *object, true);
        return *object;
    }

    // Declared before the world, so it is still alive if the world is destroyed along with the
    // fixture.
    engine::Runtime rt;
    std::unique_ptr<World> world;
};

}  // namespace worldtest
