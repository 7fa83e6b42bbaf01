#pragma once
// Shared set-up of the terrain and water tests: a world of a chosen size (optionally with chunk
// objects), the routine queue manager, frame stepping, and a gate that holds the lighting worker.

#include <gtest/gtest.h>

#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "ui/pooling/RoutineQueueManager.h"
#include "world/Block.h"
#include "world/BlockBaseList.h"
#include "world/BlockTypes.h"
#include "world/ChunkObject.h"
#include "world/ChunkRenderer.h"
#include "world/MeshColliderData.h"
#include "world/World.h"
#include "world/terrain/TerrainGenerator.h"

namespace terraintest {

using vg::Block;
using vg::BlockType;
using vg::Vector3i;
using vg::World;

// A host component for routines started by tests.
class Host : public engine::Component {};

// Counts the frames a routine takes and whether it ended.
struct RoutineProbe {
    bool done = false;
};

inline engine::Routine Track(engine::Routine inner, RoutineProbe* probe) {
    co_await std::move(inner);
    probe->done = true;
}

// Holds the lighting worker inside a pass until released.
class LightingGate {
public:
    void Hold(World& world) {
        world.StartLightingPass({0, 0, 0}, 0, [future = _release.get_future().share()] { future.wait(); });
    }
    void Release() {
        if (!_released) _release.set_value();
        _released = true;
    }
    ~LightingGate() { Release(); }

private:
    std::promise<void> _release;
    bool _released = false;
};

class TerrainFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Block::Init();
        vg::BlockBaseList theme;
        for (int t = 0; t < 256; ++t) {
            auto base = std::make_shared<vg::BlockBase>();
            base->name = "kind" + std::to_string(t);
            base->destroyParticle = "particle" + std::to_string(t);
            theme.list.push_back({"", BlockType(t), base, ""});
        }
        vg::BlockTypes::Init(theme);
        vg::ChunkRenderer::SetupWorld(false, {});
        vg::ChunkRenderer::SetupLightSystem(5, 0, true);
        engine::Entity* managerEntity = engine::Entity::Create("RoutineQueueManager");
        manager = managerEntity->AddComponent<vg::RoutineQueueManager>();
        host = engine::Entity::Create("Host")->AddComponent<Host>();
    }
    void TearDown() override {
        if (world) world->WaitForLighting();
        world.reset();
        vg::ChunkObject::Free();
        vg::BlockTypes::Free();
        Block::Free();
        World::Free();
    }

    World& MakeWorld(Vector3i chunks, uint8_t ambient = 255) {
        if (world) world->WaitForLighting();
        world.reset();
        world = std::make_unique<World>("terrain-test", nullptr, chunks, ambient);
        return *world;
    }

    // Chunk objects for every chunk, so re-meshing and chunk-hosted routines happen as in play.
    void AddChunkObjects() {
        for (int x = 0; x < world->VisibleX(); ++x)
            for (int y = 0; y < world->VisibleY(); ++y)
                for (int z = 0; z < world->VisibleZ(); ++z) {
                    engine::Entity* e = engine::Entity::Create("Chunk");
                    auto* object = e->AddComponent<vg::ChunkObject>();
                    object->chunkMesh = e->AddComponent<engine::MeshFilter>();
                    object->chunkCollider = e->AddComponent<vg::MeshColliderData>();
                    object->chunkRenderer = e->AddComponent<engine::MeshRenderer>();
                    world->CreateChunkMesh(x, y, z, *object, true);
                    chunkObjects.push_back(object);
                }
    }

    // Stone below y = ground, air with full light above.
    void Floor(int ground, BlockType type = BlockType::Block_001) {
        world->Fill(BlockType::Air, 255);
        for (int x = 0; x < world->WorldVisibleSizeX(); ++x)
            for (int z = 0; z < world->WorldVisibleSizeZ(); ++z)
                for (int y = 0; y < ground; ++y) world->Get(x, y, z).SetType(type);
    }

    BlockType T(int x, int y, int z) const { return world->Get(x, y, z).Type(); }
    void Set(int x, int y, int z, BlockType t) { world->Get(x, y, z).SetType(t); }

    // Runs frames of `dt` for `seconds` of game time.
    void Run(float seconds, float dt = 1.0f / 64) {
        for (float t = 0; t < seconds - 1e-6f; t += dt) rt.Step(dt);
    }

    engine::Runtime rt;
    std::unique_ptr<World> world;
    vg::RoutineQueueManager* manager = nullptr;
    Host* host = nullptr;
    std::vector<vg::ChunkObject*> chunkObjects;
};

// A generator on its own entity, and its generation run to the end.
class GeneratorFixture : public TerrainFixture {
protected:
    // Trees are drawn from a source seeded with `treeSeed`, so they repeat.
    template <class G>
    G& Make(const std::string& seed = "ABCDEFGH", uint64_t treeSeed = 7) {
        auto* g = engine::Entity::Create("Generator")->AddComponent<G>();
        g->_seed = seed;
        g->SetPropRandom(vg::PropRandom(std::make_shared<engine::SeededRandom>(treeSeed)));
        return *g;
    }

    // Runs the generation to its end; returns the number of frames it yielded.
    int Generate(vg::TerrainGenerator& g) {
        RoutineProbe probe;
        host->StartRoutine(Track(g.CreateWorldFromSeed(*world), &probe));
        int frames = 0;
        while (!probe.done && frames < 1000) {
            rt.Step(1.0f / 30);
            ++frames;
        }
        EXPECT_TRUE(probe.done);
        return frames;
    }
};

// Collects log lines while alive.
class LogCapture {
public:
    LogCapture() {
        _id = engine::Log::AddHook([this](const std::string& message, const std::string&, engine::LogType) {
            std::lock_guard lock(_mutex);
            lines.push_back(message);
        });
    }
    ~LogCapture() { engine::Log::RemoveHook(_id); }
    bool Has(const std::string& text) {
        std::lock_guard lock(_mutex);
        for (auto& l : lines)
            if (l.find(text) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> lines;

private:
    std::mutex _mutex;
    int _id;
};

}  // namespace terraintest
