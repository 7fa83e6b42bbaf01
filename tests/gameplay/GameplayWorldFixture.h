/*
 * Gives each test a lit block world together with the engine services it needs, several of which
 * are static state shared by the whole process. SetUp fills the world but makes no colliders and
 * no skills: a test calls Mesh and MakeSkills when it needs them, then aims with Look and advances
 * time with Run. TearDown releases everything in an order that keeps the world and block tables
 * alive for whatever still uses them.
 */
#pragma once
// A small real world for the block work: stone up to y = 2 in a 2 x 1 x 2 chunk world, meshed
// with physics colliders, a camera that looks where the test says, a player's feet and the
// character skills with a pickaxe (and any other tools the test names). Block_004 is
// indestructible.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/storage/DataFolders.h"
#include "gameplay/skills/CharacterSkills.h"
#include "gameplay/tools/CharacterToolPickaxe.h"
#include "tests/support/TempFolder.h"
#include "world/Block.h"
#include "world/BlockBaseList.h"
#include "world/BlockTypes.h"
#include "world/Chunk.h"
#include "world/ChunkObject.h"
#include "world/ChunkRenderer.h"
#include "world/MeshColliderData.h"
#include "world/World.h"

namespace gameplaytest {

using engine::Vector2;
using engine::Vector3;
using vg::Block;
using vg::BlockType;
using vg::Vector3i;

inline std::string GameplayScratch(const std::string& name) {
    return vgtest::ScratchFolder("gameplay", name);
}

inline vg::BlockBaseList GameplayTheme() {
    vg::BlockBaseList list;
    for (BlockType t :
         {BlockType::Air, BlockType::Block_001, BlockType::Block_002, BlockType::Water,
          BlockType::Foliage_007, BlockType::HalfTop_BrickA_080, BlockType::HalfBottom_BrickA_081,
          BlockType::HalfTop_BrickB_082, BlockType::HalfBottom_BrickB_083, BlockType::BrickA_006,
          BlockType::Mixed_BrickA_BrickB_084, BlockType::Lamp, BlockType::Light, BlockType::Block_004,
          BlockType::BrickB_012}) {
        // Each type gets a BlockBase of its own, so marking one indestructible leaves the others
        // as they are.
        auto b = std::make_shared<vg::BlockBase>();
        b->name = "kind" + std::to_string(int(t));
        b->indestructible = t == BlockType::Block_004;
        b->textureTopUV = b->textureBottomUV = b->textureLeftUV = b->textureRightUV = b->textureFrontUV =
            b->textureBackUV = {0.125f, 0.25f};
        list.list.push_back({"", t, b, ""});
    }
    return list;
}

class GameplayWorld : public ::testing::Test {
protected:
    static constexpr float kStep = 0.02f;
    // Layers y = 0 and y = 1 are filled, which puts the walkable surface at y = 2, the height the
    // feet are given.
    static constexpr int kGround = 2;

    void SetUp() override {
        // The folder carries the test's name, which keeps the saved data of one test apart from
        // that of another.
        engine::DataFolders::SetPersistentDataPath(
            GameplayScratch(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        engine::Input::Install(rt);
        vg::Block::Init();
        // The block tables are set up before the world is built and filled, since the blocks
        // placed below take their types from this theme.
        vg::BlockTypes::Init(GameplayTheme());
        vg::ChunkRenderer::SetupWorld(false, {});
        vg::ChunkRenderer::SetupLightSystem(5, 0, true);
        engine::Time::SetFixedDeltaTime(kStep);
        engine::PhysicsWorld::Install(rt);
        engine::Camera::SetScreenPixelSize(1000, 1000);
        world = std::make_unique<vg::World>("gameplay", nullptr, Vector3i{2, 1, 2}, uint8_t(255));
        // The loops ask the world for its size, so the floor still covers it if the chunk counts
        // passed above change.
        for (int x = 0; x < world->WorldVisibleSizeX(); ++x)
            for (int z = 0; z < world->WorldVisibleSizeZ(); ++z)
                for (int y = 0; y < kGround; ++y) Set(x, y, z, BlockType::Block_001);
        cameraEntity = engine::Entity::Create("Camera");
        camera = cameraEntity->AddComponent<engine::Camera>();
        feet = engine::Entity::Create("Feet");
        feet->GetTransform().SetPosition({2.5f, 2, 2.5f});
    }
    void TearDown() override {
        // Chunk entities go first, while the world and the block tables they were meshed from
        // still exist.
        for (auto* e : chunkEntities) rt.DestroyImmediate(e);
        chunkEntities.clear();
        rt.DestroyImmediate(cameraEntity);
        rt.DestroyImmediate(feet);
        // Null unless the test called MakeSkills.
        if (skillsEntity) rt.DestroyImmediate(skillsEntity);
        // Lighting work may still be pending after a test's edits, so it has to finish before the
        // world it writes to is destroyed.
        world->WaitForLighting();
        world.reset();
        // The static tables are freed only after the world that used them is gone.
        vg::ChunkObject::Free();
        vg::BlockTypes::Free();
        vg::Block::Free();
        vg::World::Free();
        engine::Input::Reset();
        engine::DataFolders::SetPersistentDataPath("");
    }

    void Set(int x, int y, int z, BlockType type) { world->Get(x, y, z).SetType(type); }
    BlockType At(int x, int y, int z) const { return world->Get(x, y, z).Type(); }

    // Builds one entity per chunk on the first call and only refreshes the meshes on later calls.
    // Call it again after changing blocks with Set, so that the colliders match the blocks.
    void Mesh() {
        if (chunkEntities.empty()) {
            // The bounds repeat the 2 x 1 x 2 chunk layout from SetUp and must change with it; the
            // single layer is why the y index is fixed at 0.
            for (int cx = 0; cx < 2; ++cx)
                for (int cz = 0; cz < 2; ++cz) {
                    engine::Entity* e =
                        engine::Entity::Create("Chunk" + std::to_string(cx) + std::to_string(cz));
                    e->GetTransform().SetPosition(
                        Vector3(float(cx * vg::Chunk::Size), 0, float(cz * vg::Chunk::Size)));
                    auto* object = e->AddComponent<vg::ChunkObject>();
                    object->chunkMesh = e->AddComponent<engine::MeshFilter>();
                    object->chunkCollider = e->AddComponent<vg::MeshColliderData>();
                    object->chunkRenderer = e->AddComponent<engine::MeshRenderer>();
                    e->AddComponent<engine::MeshCollider>();
                    chunkEntities.push_back(e);
                    // Kept in step with chunkEntities: entry i of both lists describes the same
                    // chunk, which the loop below relies on.
                    chunkIndex.push_back({cx, 0, cz});
                }
        }
        for (size_t i = 0; i < chunkEntities.size(); ++i) {
            auto* object = chunkEntities[i]->GetComponent<vg::ChunkObject>();
            world->CreateChunkMesh(chunkIndex[i].x, chunkIndex[i].y, chunkIndex[i].z, *object, true);
            auto* collider = chunkEntities[i]->GetComponent<engine::MeshCollider>();
            // The collision mesh is handed over after CreateChunkMesh has filled it, and Rebuild
            // comes last so that the physics shape is made from the new mesh rather than the
            // previous one.
            collider->sharedMesh = object->chunkCollider->sharedMesh;
            collider->Rebuild();
        }
    }

    // The camera at `from` looking at `to`; the screen centre is then the point looked at.
    void Look(Vector3 from, Vector3 to) {
        cameraEntity->GetTransform().SetPosition(from);
        cameraEntity->GetTransform().LookAt(to);
    }
    // Half of the 1000 x 1000 screen set in SetUp; the two must change together.
    static Vector2 Centre() { return {500, 500}; }

    // Creates the skills on an entity of their own and hands them the camera and feet from SetUp.
    // Only the pickaxe template is registered here; for otherTools the entries are merely added to
    // the lists. Call it once per test, as skillsEntity holds a single entity for TearDown to
    // destroy.
    vg::CharacterSkills& MakeSkills(const std::vector<vg::ToolData>& otherTools = {}) {
        rt.RegisterTemplate("TestPickaxe", [](engine::Entity& root) {
            auto* tool = root.AddComponent<vg::CharacterToolPickaxe>();
            tool->_type = vg::ToolKind::Pickaxe;
            tool->_canCreateBlock = tool->_canDestroyBlock = true;
            tool->_range = 6;
        });
        skillsEntity = engine::Entity::Create("Skills");
        skills = skillsEntity->AddComponent<vg::CharacterSkills>();
        skills->_camera = camera;
        skills->_motorTransform = feet;
        vg::ToolData pickaxe;
        pickaxe._toolType = vg::ToolKind::Pickaxe;
        // This is the name under which the template was registered above; the two strings must
        // stay equal.
        pickaxe._characterTool = "TestPickaxe";
        skills->_toolsController._firstPersonTools._tools.push_back(pickaxe);
        // Both views get the same tools in the same order, so a test does not depend on which view
        // is active.
        skills->_toolsController._thirdPersonTools._tools.push_back(pickaxe);
        for (const auto& tool : otherTools) {
            skills->_toolsController._firstPersonTools._tools.push_back(tool);
            skills->_toolsController._thirdPersonTools._tools.push_back(tool);
        }
        // Init runs last, once the camera, the feet and both tool lists are in place.
        skills->Init(*world, nullptr);
        return *skills;
    }

    void Run(int steps) {
        // The frame length equals the fixed delta time from SetUp, so 50 steps advance one second.
        for (int i = 0; i < steps; ++i) rt.Step(kStep);
    }

    // Every cell's light after the tools' relights have settled, against a full relight of the
    // same cells: the number of cells whose light differs.
    int LightDifferences() {
        world->WaitForLighting();
        std::vector<uint8_t> before(world->CellCount());
        // The light is copied because RelightWorld overwrites it in place. Afterwards the world
        // keeps the full relight, and a result of 0 means the tools' partial relights had already
        // reached the same values.
        for (size_t i = 0; i < before.size(); ++i) before[i] = world->RawLight(i);
        vg::ChunkRenderer::RelightWorld(*world);
        int differences = 0;
        for (size_t i = 0; i < before.size(); ++i) differences += before[i] != world->RawLight(i);
        return differences;
    }

    engine::Runtime rt;
    std::unique_ptr<vg::World> world;
    std::vector<engine::Entity*> chunkEntities;
    std::vector<Vector3i> chunkIndex;
    engine::Entity* cameraEntity = nullptr;
    engine::Camera* camera = nullptr;
    engine::Entity* feet = nullptr;
    engine::Entity* skillsEntity = nullptr;
    vg::CharacterSkills* skills = nullptr;
};

}  // namespace gameplaytest
