// A small world end to end, and the threads of the world running together.

#include <atomic>
#include <future>
#include <thread>

#include "WorldTestSupport.h"

namespace worldtest {
namespace {

class RoutineHost : public engine::Component {};

class SmallWorld : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        host = engine::Entity::Create("Routines")->AddComponent<RoutineHost>();
        World::SetRoutineHost(host);
    }
    void TearDown() override {
        // The host pointer is static to World while the host entity belongs to this test, so it is
        // cleared before the base fixture ends.
        World::SetRoutineHost(nullptr);
        WorldFixture::TearDown();
    }
    // Lays out 2x1x2 chunks, which is 16x8x16 cells at light 240. Heights and light are settled
    // before the chunk objects are added, so the first meshes are built from finished cells.
    void Build() {
        MakeWorld({2, 1, 2}, 240);
        Terrain(3);
        vg::ChunkRenderer::ForceUpdateHeightMap(*world);
        vg::ChunkRenderer::ForceLightningFloodArea(*world);
        for (int x = 0; x < 2; ++x)
            for (int z = 0; z < 2; ++z) objects.push_back(&AddChunkObject(x, 0, z));
    }
    // Steps at most n frames. The first three always run (i > 2), so a routine that has not
    // started its pass yet is not mistaken for finished work. After that it stops as soon as no
    // pass runs and no chunk is building.
    void RunFrames(int n) {
        for (int i = 0; i < n; ++i) {
            rt.Step(1 / 30.f);
            if (!World::LightningRunning() && vg::ChunkObject::Building() == 0 && i > 2) break;
            if (World::LightningRunning()) world->WaitForLighting();
        }
    }
    RoutineHost* host = nullptr;
    std::vector<vg::ChunkObject*> objects;
};

TEST_F(SmallWorld, BuildMeshEditRelightSaveAndLoadBack) {
    Build();
    EXPECT_EQ(world->Get(4, 3, 4).Type(), BlockType::Height);
    EXPECT_EQ(world->Get(4, 5, 4).Light(), 240);
    for (auto* o : objects) EXPECT_GT(o->ChunkMesh()->mesh->vertices.size(), 0u);

    // Dig a pit at a chunk corner and light it with a lamp.
    Block pitFloor = world->Get(8, 1, 8);
    world->Get(8, 2, 8).SetType(BlockType::Air);
    world->Get(7, 2, 8).SetType(BlockType::Air);
    ASSERT_TRUE(pitFloor.Destroy(200));
    Block lamp = world->Get(8, 0, 8);
    ASSERT_TRUE(lamp.Create(BlockType::Lamp, {}, true) == false);  // solid stone: refused
    lamp = world->Get(8, 1, 8);
    ASSERT_TRUE(lamp.Create(BlockType::Lamp, {}, true));
    // Taken before the refresh, so that a higher generation afterwards proves the collider was
    // rebuilt by this edit.
    std::vector<uint64_t> before;
    for (auto* o : objects) before.push_back(o->ChunkCollider()->Generation());
    std::atomic<bool> done{false};
    world->RefreshChunkMesh(lamp, [&] { done = true; });
    RunFrames(20);
    ASSERT_TRUE(done);
    EXPECT_EQ(world->Get(8, 1, 8).Light(), 255);
    EXPECT_EQ(world->Get(8, 2, 8).Light(), 255);  // next to the lamp
    EXPECT_EQ(world->Get(7, 2, 8).Light(), 240);  // open to the sky after the height pass
    EXPECT_EQ(world->Get(7, 1, 8).Type(), BlockType::Block_001);
    // The corner touches all four chunks: every one was rebuilt.
    for (size_t i = 0; i < objects.size(); ++i)
        EXPECT_GT(objects[i]->ChunkCollider()->Generation(), before[i]) << i;
    EXPECT_EQ(vg::ChunkObject::Building(), 0);

    const auto saved = world->ToByteArray();
    world->SaveSync();
    // Wipes every cell, so matching bytes after the load can only have come from the file.
    world->Fill(BlockType::Air, 51);
    // Stays -1 if the callback never comes, which keeps that apart from a failed load (0).
    std::atomic<int> loaded{-1};
    world->LoadAsync([&](bool ok) { loaded = ok; });
    world->WaitForLoad();
    ASSERT_EQ(loaded.load(), 1);
    EXPECT_EQ(world->ToByteArray(), saved);
}

TEST_F(SmallWorld, EditsWaterAndALightingPassRunTogether) {
    Build();
    // Keep the worker busy with wide passes while the main thread keeps editing.
    for (int i = 0; i < 40; ++i) world->StartLightingPass({(i * 5) % 16, 2, (i * 3) % 16}, 10);
    int edits = 0;
    // Ends when the passes run out or after 200000 edits. The coordinates stay inside the world: x
    // and z in 0..15, y in 3..6.
    for (int i = 0; World::LightningRunning() && i < 200000; ++i, ++edits) {
        Block b = world->Get(i % 16, 3 + i % 4, (i * 7) % 16);
        b.SetType(i % 3 ? BlockType::Water : BlockType::Air);
        b.SetLight(60 + i % 100);
        if (i % 50 == 0) vg::ChunkRenderer::UpdateHeightColumn(*world, i % 16, (i * 3) % 16);
        (void)vg::ChunkObject::Building();
        if (i % 500 == 0) rt.Step(1 / 30.f);  // chunk objects poll the flag
    }
    // The count grows only after a pass was seen running, so a nonzero value shows that editing
    // and lighting overlapped.
    EXPECT_GT(edits, 0);
    world->SaveSync();  // waits for the passes
    EXPECT_FALSE(World::LightningRunning());
}

TEST_F(SmallWorld, TeardownStopsTheWorkerBeforeFreeing) {
    Build();
    for (int i = 0; i < 8; ++i) world->StartLightingPass({8, 2, 8}, 10);
    for (auto* o : objects) rt.DestroyImmediate(&o->GetEntity());
    objects.clear();
    // Passes may still be queued at this point; destroying the world has to stop them before its
    // cells are freed.
    world.reset();
    EXPECT_EQ(World::Instance(), nullptr);
    EXPECT_FALSE(World::LightningRunning());
}

TEST_F(SmallWorld, ANewWorldStopsThePreviousWorldsWorker) {
    Build();
    for (int i = 0; i < 8; ++i) world->StartLightingPass({8, 2, 8}, 10);
    for (auto* o : objects) rt.DestroyImmediate(&o->GetEntity());
    // Built while the first world still exists and may have passes left to run.
    auto next = std::make_unique<World>("next", nullptr, Vector3i{1, 1, 1}, 255);
    EXPECT_EQ(next->Get(3, 3, 3).Type(), BlockType::Air);
    // Destroying the older world must not clear the instance pointer that the newer one has
    // already taken.
    world.reset();
    EXPECT_EQ(World::Instance(), next.get());
}

TEST_F(SmallWorld, ARelightRoutineWaitsForTheRunningPass) {
    Build();
    std::promise<void> gate;
    // The callback blocks on the gate, so this pass cannot finish until set_value is called.
    // Sharing the future keeps the lambda copyable.
    world->StartLightingPass({1, 1, 1}, 1, [f = gate.get_future().share()] { f.wait(); });
    std::atomic<int> order{0};
    int secondAt = -1;
    world->RefreshChunkMesh(world->Get(3, 3, 3), [&] { secondAt = ++order; });
    // Two frames with the gate shut give the routine its chance to run too early; order must still
    // be 0 after them.
    rt.Step(1 / 30.f);
    rt.Step(1 / 30.f);
    EXPECT_EQ(order.load(), 0);
    gate.set_value();
    world->WaitForLighting();
    rt.Step(1 / 30.f);  // the routine sees the flag cleared and starts its pass
    world->WaitForLighting();
    // Exactly 1 means the callback ran once: -1 would be never, 2 a second call.
    EXPECT_EQ(secondAt, 1);
}

}  // namespace
}  // namespace worldtest
