/*
 * Builds block worlds, turns them into physics colliders and steps a character through them. A
 * test edits blocks with Set and Fill, calls Mesh to carry them over into physics, then Spawn, and
 * advances time with Run; edits made later need another Mesh. In each step the motor calls back
 * into TestController, which works out the velocity from fields the test sets between steps and
 * logs the calls. Feet and CapsuleOverlapsAnything read the motor's simulated pose, not the drawn
 * one. SetUp fills static block tables that the world depends on, so TearDown frees them after the
 * entities and the world.
 */
#pragma once
// A small real world for the motor: a theme, a world of 2 x 1 x 2 chunks with stone up to a
// chosen height, its chunks meshed and given physics mesh colliders, and a capsule character
// driven by a scriptable controller.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/motor/ICharacterController.h"
#include "engine/physics/motor/KinematicCharacterMotor.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/storage/DataFolders.h"
#include "tests/support/TempFolder.h"
#include "world/Block.h"
#include "world/BlockBaseList.h"
#include "world/BlockTypes.h"
#include "world/Chunk.h"
#include "world/ChunkObject.h"
#include "world/ChunkRenderer.h"
#include "world/MeshColliderData.h"
#include "world/World.h"
#include "world/physics/ChunkMeshCollider.h"

namespace motortest {

using engine::Vector3;
using vg::BlockType;

// Walks with a set horizontal velocity, falls with gravity, jumps on request, and writes down
// every motor callback it gets.
class TestController : public engine::Component, public engine::ICharacterController {
public:
    // UpdateVelocity uses this without a null check, so it has to be set before the first step, as
    // Spawn does.
    engine::KinematicCharacterMotor* motor = nullptr;
    Vector3 walk{0};
    Vector3 gravity{0, -30, 0};
    // Stays pending until an update finds stable ground, so a request made in the air is carried
    // out after landing.
    bool jumpRequested = false;
    bool ungroundOnJump = true;
    float jumpSpeed = 10;
    // Matched by address and not dereferenced here. An empty list accepts every collider.
    std::vector<const engine::Collider*> ignored;
    // Grows with each update until the test clears it; clear it just before the steps to be
    // examined.
    std::vector<std::string> calls;
    int discreteCollisions = 0;

    // Leaves the rotation as it came in, so the controller adds no turning of its own.
    void UpdateRotation(engine::Quaternion&, float) override { calls.push_back("UpdateRotation"); }
    // v comes in as the current velocity and goes out as the new one. On stable ground it is
    // replaced, which wipes out any falling speed. In the air y is kept and gravity is added: from
    // rest it becomes -0.6, then -1.2 with steps of 0.02.
    void UpdateVelocity(Vector3& v, float dt) override {
        calls.push_back("UpdateVelocity");
        if (motor->GroundingStatus().IsStableOnGround) {
            v = walk;
        } else {
            v.x = walk.x;
            v.z = walk.z;
            v += gravity * dt;
        }
        if (jumpRequested && motor->GroundingStatus().IsStableOnGround) {
            jumpRequested = false;
            // Keeps the ground probe off for five steps, so that it does not pull the character
            // back down while the feet are still close to the floor.
            if (ungroundOnJump) motor->ForceUnground(0.1f);
            // Has to come after the ground branch above, which would overwrite y with that of
            // walk.
            v.y = jumpSpeed;
        }
    }
    void BeforeCharacterUpdate(float) override { calls.push_back("BeforeCharacterUpdate"); }
    void PostGroundingUpdate(float) override { calls.push_back("PostGroundingUpdate"); }
    void AfterCharacterUpdate(float) override { calls.push_back("AfterCharacterUpdate"); }
    bool IsColliderValidForCollisions(const engine::Collider& c) override {
        return std::find(ignored.begin(), ignored.end(), &c) == ignored.end();
    }
    // The report arrives by reference and is left as it is, here and in the other hit callbacks,
    // so the motor's own verdict on stability stands.
    void OnGroundHit(const engine::Collider&, const Vector3&, const Vector3&,
                     engine::HitStabilityReport&) override {
        calls.push_back("OnGroundHit");
    }
    void OnMovementHit(const engine::Collider&, const Vector3&, const Vector3&,
                       engine::HitStabilityReport&) override {
        calls.push_back("OnMovementHit");
    }
    void ProcessHitStabilityReport(const engine::Collider&, const Vector3&, const Vector3&, const Vector3&,
                                   const engine::Quaternion&, engine::HitStabilityReport&) override {
        calls.push_back("ProcessHitStabilityReport");
    }
    void OnDiscreteCollisionDetected(const engine::Collider&) override {
        calls.push_back("OnDiscreteCollisionDetected");
        // Counted apart from the log, so clearing calls does not lose it.
        ++discreteCollisions;
    }
};

inline std::string ScratchDir(const std::string& name) {
    return vgtest::ScratchFolder("physics_motor", name);
}

// Defines the block types these tests place, Air included. A test that places another type needs
// an entry for it here.
inline vg::BlockBaseList Theme() {
    vg::BlockBaseList list;
    for (BlockType t : {BlockType::Air, BlockType::Block_001, BlockType::Block_002,
                        BlockType::HalfBottom_BrickA_081, BlockType::HalfTop_BrickA_080}) {
        auto b = std::make_shared<vg::BlockBase>();
        b->name = "kind" + std::to_string(int(t));
        b->textureTopUV = b->textureBottomUV = b->textureLeftUV = b->textureRightUV = b->textureFrontUV =
            b->textureBackUV = {0.125f, 0.25f};
        list.list.push_back({"", t, b, ""});
    }
    return list;
}

class MotorWorld : public ::testing::Test {
protected:
    // Used both as the engine's fixed time step and as the frame time in Run, so that one frame is
    // one motor update.
    static constexpr float kStep = 0.02f;
    static constexpr int kGround = 2;  // stone fills y 0..1; the floor's top is at y = 2

    void SetUp() override {
        // Named after the running test, so tests with different names do not share stored data.
        engine::DataFolders::SetPersistentDataPath(
            ScratchDir(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // The block tables have to be ready before the world is made, because the loop at the end
        // of SetUp already sets block types.
        vg::Block::Init();
        vg::BlockTypes::Init(Theme());
        vg::ChunkRenderer::SetupWorld(false, {});
        vg::ChunkRenderer::SetupLightSystem(5, 0, true);
        engine::Time::SetFixedDeltaTime(kStep);
        engine::PhysicsWorld::Install(rt);
        world = std::make_unique<vg::World>("motor", nullptr, vg::Vector3i{2, 1, 2}, uint8_t(255));
        for (int x = 0; x < world->WorldVisibleSizeX(); ++x)
            for (int z = 0; z < world->WorldVisibleSizeZ(); ++z)
                for (int y = 0; y < kGround; ++y) Set(x, y, z, BlockType::Block_001);
    }
    // Entities go first, while the world and the block tables their components were made from
    // still exist; the static tables are freed after the world. character is null if the test
    // spawned none or destroyed its own.
    void TearDown() override {
        for (auto* e : chunkEntities) rt.DestroyImmediate(e);
        chunkEntities.clear();
        chunkIndex.clear();
        if (character) rt.DestroyImmediate(character);
        world.reset();
        vg::ChunkObject::Free();
        vg::BlockTypes::Free();
        vg::Block::Free();
        vg::World::Free();
        engine::DataFolders::SetPersistentDataPath("");
    }

    // Changes the block data alone; the motor notices after the next Mesh(). Block x covers x to x
    // + 1 in world units, so a wall at 10 has its near face at x = 10.
    void Set(int x, int y, int z, BlockType type) { world->Get(x, y, z).SetType(type); }
    // Fills the box [x0, x1] x [y0, y1] x [z0, z1] (inclusive).
    void Fill(int x0, int y0, int z0, int x1, int y1, int z1, BlockType type) {
        // Equal bounds give one layer: (10, 2, 0) to (10, 5, 15) sets 1 * 4 * 16 = 64 blocks. If a
        // lower bound is above its upper one, nothing is set.
        for (int x = x0; x <= x1; ++x)
            for (int y = y0; y <= y1; ++y)
                for (int z = z0; z <= z1; ++z) Set(x, y, z, type);
    }

    // Meshes every chunk and gives it a physics mesh collider made from its collider mesh data
    // (or, with useWorldColliders, through the world's own chunk collider connection).
    void Mesh() {
        // From the second call on the entities are kept and all chunks are remeshed, so an edit at
        // a chunk border also reaches the neighbour's mesh.
        if (!chunkEntities.empty()) {
            for (size_t i = 0; i < chunkEntities.size(); ++i) {
                auto* object = chunkEntities[i]->GetComponent<vg::ChunkObject>();
                world->CreateChunkMesh(chunkIndex[i].x, chunkIndex[i].y, chunkIndex[i].z, *object, true);
                // In this mode the fixture gave the chunks no colliders of its own, so it has none
                // to refresh. useWorldColliders must therefore not change between calls.
                if (useWorldColliders) continue;
                auto* data = chunkEntities[i]->GetComponent<vg::MeshColliderData>();
                auto* collider = chunkEntities[i]->GetComponent<engine::MeshCollider>();
                // Meshing may have put a different mesh into the data component, so it is taken
                // over again before the collider is rebuilt.
                collider->sharedMesh = data->sharedMesh;
                collider->Rebuild();
            }
            return;
        }
        for (int cx = 0; cx < 2; ++cx)
            for (int cz = 0; cz < 2; ++cz) {
                engine::Entity* e = engine::Entity::Create("Chunk" + std::to_string(cx) + std::to_string(cz));
                e->GetTransform().SetPosition(
                    Vector3(float(cx * vg::Chunk::Size), 0, float(cz * vg::Chunk::Size)));
                auto* object = e->AddComponent<vg::ChunkObject>();
                object->chunkMesh = e->AddComponent<engine::MeshFilter>();
                object->chunkRenderer = e->AddComponent<engine::MeshRenderer>();
                // chunkEntities and chunkIndex run in parallel: entry i of both belongs to the
                // same chunk, and remeshing relies on that.
                chunkEntities.push_back(e);
                chunkIndex.push_back({cx, 0, cz});
                if (useWorldColliders) {
                    // Attached before meshing, so that the connection is in place when the
                    // collider mesh is made.
                    vg::ChunkMeshCollider::Attach(*object);
                    world->CreateChunkMesh(cx, 0, cz, *object, true);
                    continue;
                }
                // Has to be set before CreateChunkMesh, which fills its sharedMesh; the physics
                // collider below takes the mesh from there.
                object->chunkCollider = e->AddComponent<vg::MeshColliderData>();
                world->CreateChunkMesh(cx, 0, cz, *object, true);
                auto* collider = e->AddComponent<engine::MeshCollider>();
                collider->sharedMesh = object->chunkCollider->sharedMesh;
                collider->Rebuild();
            }
    }

    // A capsule character (radius 0.4, height 1.8) with its feet at position.
    engine::KinematicCharacterMotor& Spawn(const Vector3& position, float maxStepHeight = 1) {
        // Only the latest character is remembered, so a test that spawns again has to destroy the
        // earlier one itself.
        character = engine::Entity::Create("Character");
        character->GetTransform().SetPosition(position);
        motor = character->AddComponent<engine::KinematicCharacterMotor>();
        motor->CapsuleRadius = 0.4f;
        motor->CapsuleHeight = 1.8f;
        // Half the height, which puts the bottom of the capsule at the entity's position. That is
        // why positions in the tests can be read as feet.
        motor->CapsuleYOffset = 0.9f;
        motor->MaxStepHeight = maxStepHeight;
        controller = character->AddComponent<TestController>();
        // Motor and controller refer to each other, and both links have to be in place before the
        // first step.
        controller->motor = motor;
        motor->CharacterController = controller;
        motor->SetEnabled(false);  // picks up the capsule size
        motor->SetEnabled(true);
        return *motor;
    }

    void Run(int steps) {
        // Each frame lasts exactly one fixed step, so Run(50) is 50 updates or one second, and no
        // part of a step is left over.
        for (int i = 0; i < steps; ++i) rt.Step(kStep);
    }
    Vector3 Feet() const { return motor->TransientPosition(); }

    bool CapsuleOverlapsAnything() const {
        Vector3 bottom, top;
        motor->CapsuleEnds(motor->TransientPosition(), motor->TransientRotation(), bottom, top);
        // The radius is cut by 0.001 so that merely touching a floor or wall does not count as
        // overlap. The filter leaves out the character's own capsule by entity name, so no
        // obstacle may be called "Character".
        auto found = engine::Physics::OverlapCapsule(
            bottom, top, motor->CapsuleRadius - 0.001f,
            engine::QueryFilter(
                engine::LayerMask::AllLayers, engine::QueryTriggerInteraction::Ignore,
                [this](const engine::Collider& c) { return c.GetEntity().GetName() != "Character"; }));
        return !found.empty();
    }

    // Declared before the world and so destroyed after it.
    engine::Runtime rt;
    bool useWorldColliders = false;
    std::unique_ptr<vg::World> world;
    std::vector<engine::Entity*> chunkEntities;
    std::vector<vg::Vector3i> chunkIndex;
    // This pointer and the two below do not own anything: motor and controller are components of
    // character and dangle once it is destroyed.
    engine::Entity* character = nullptr;
    engine::KinematicCharacterMotor* motor = nullptr;
    TestController* controller = nullptr;
};

}  // namespace motortest
