/*
 * Steps the runtime frame by frame and reads collider generations to learn when a chunk was really
 * rebuilt. A request marks the chunk dirty, the next frame postpones it, and a later frame builds
 * it, provided that no lighting pass is running and the time budget allows it. The building count,
 * the budget and the theme materials are static, shared by all chunk objects, so a test that
 * changes them can affect the next one.
 */
#include <future>

#include "WorldTestSupport.h"
#include "world/ThemeData.h"

namespace worldtest {
namespace {

class Rebuilds : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        MakeWorld({1, 1, 1});
        object = &AddChunkObject(0, 0, 0);
    }
    // Used as a build counter. Tests compare it with a value taken at their start, not with zero.
    uint64_t Builds() const { return object->ChunkCollider()->Generation(); }
    // Holds a lighting pass open until Release().
    void HoldLighting() {
        // share() makes the captured future copyable, so the lambda can be copied too; a plain
        // std::future would make it move-only.
        world->StartLightingPass({1, 1, 1}, 1, [f = release.get_future().share()] { f.wait(); });
    }
    void Release() {
        // Tells TearDown that the promise is spent, because a second set_value would throw.
        released = true;
        // Has to come before the wait, which would otherwise block on a worker that is itself
        // waiting for this promise.
        release.set_value();
        world->WaitForLighting();
    }
    void TearDown() override {
        // Harmless when no pass was held: the promise is then set with nobody waiting.
        if (!released) release.set_value();  // never leave the worker blocked
        WorldFixture::TearDown();
    }
    bool released = false;
    vg::ChunkObject* object = nullptr;
    // Can be fulfilled once, so a test can hold lighting a single time.
    std::promise<void> release;
};

TEST_F(Rebuilds, TwoRequestsInOneFrameGiveOneDeferredRebuild) {
    const uint64_t first = Builds();
    object->SetDirty();
    object->SetDirty();
    // The second request found the chunk already dirty and was not counted again.
    EXPECT_EQ(vg::ChunkObject::Building(), 1);
    rt.Step(1 / 30.f);
    EXPECT_EQ(Builds(), first);  // deferred by one frame
    EXPECT_TRUE(object->IsPostponed());
    rt.Step(1 / 30.f);
    EXPECT_EQ(Builds(), first + 1);
    EXPECT_EQ(vg::ChunkObject::Building(), 0);
    // An extra frame, to show that the second request left no rebuild behind.
    rt.Step(1 / 30.f);
    EXPECT_EQ(Builds(), first + 1);
}

TEST_F(Rebuilds, ARequestWhileARebuildIsPostponedIsDropped) {
    const uint64_t first = Builds();
    object->SetDirty();
    rt.Step(1 / 30.f);
    object->SetDirty();  // the coming rebuild reads the world as it is then
    EXPECT_FALSE(object->IsDirty());
    rt.Step(1 / 30.f);
    rt.Step(1 / 30.f);
    EXPECT_EQ(Builds(), first + 1);
    // A dropped request must not raise the count either, or it would stay at 1 after the single
    // rebuild.
    EXPECT_EQ(vg::ChunkObject::Building(), 0);
}

TEST_F(Rebuilds, NothingIsRebuiltWhileLightingRuns) {
    const uint64_t first = Builds();
    HoldLighting();
    object->SetDirty();
    // One frame more than a rebuild normally takes, so an unchanged generation means that lighting
    // held it back.
    for (int i = 0; i < 3; ++i) rt.Step(1 / 30.f);
    EXPECT_TRUE(World::LightningRunning());
    EXPECT_EQ(Builds(), first);
    EXPECT_TRUE(object->IsDirty());
    Release();
    // Waiting for lighting does not use up the deferral: the first free frame postpones, the
    // second builds.
    rt.Step(1 / 30.f);
    EXPECT_EQ(Builds(), first);
    rt.Step(1 / 30.f);
    EXPECT_EQ(Builds(), first + 1);
}

TEST_F(Rebuilds, BuildingNeverGoesBelowZero) {
    object->SetDirty();
    EXPECT_EQ(vg::ChunkObject::Building(), 1);
    // Destroying a dirty object gives its count back. The object pointer dangles from here on, so
    // the checks below go through statics and the chunk.
    rt.DestroyImmediate(&object->GetEntity());
    EXPECT_EQ(vg::ChunkObject::Building(), 0);
    // Further frames must not subtract the same request twice.
    for (int i = 0; i < 3; ++i) rt.Step(1 / 30.f);
    EXPECT_EQ(vg::ChunkObject::Building(), 0);
    EXPECT_EQ(world->GetChunk(0, 0, 0)->GetChunkObject(), nullptr);
}

TEST_F(Rebuilds, AllChunksShareTheThemeMaterialsUntilFreed) {
    vg::ThemeData theme;
    theme.opaqueMaterialAsset = std::make_shared<engine::Material>("opaque");
    theme.transparentMaterialAsset = std::make_shared<engine::Material>("water");
    theme.cutoutMaterialAsset = std::make_shared<engine::Material>("cutout");
    object->Setup(theme);
    ASSERT_EQ(object->chunkRenderer->sharedMaterials.size(), 3u);
    EXPECT_EQ(object->chunkRenderer->sharedMaterials[1]->shader, "water");
    vg::ThemeData other;
    other.opaqueMaterialAsset = std::make_shared<engine::Material>("other");
    // The material set already exists, so this theme is ignored. After Free() the same call takes
    // effect.
    object->Setup(other);
    EXPECT_EQ(object->chunkRenderer->sharedMaterials[0]->shader, "opaque");
    vg::ChunkObject::Free();
    object->Setup(other);
    EXPECT_EQ(object->chunkRenderer->sharedMaterials[0]->shader, "other");
}

}  // namespace
}  // namespace worldtest

namespace worldtest {
namespace {

// Many chunks asking for a rebuild at once (trees drawn over a whole world).
class RebuildBudget : public WorldFixture {
protected:
    void TearDown() override {
        // The budget is static and would carry over into later tests.
        vg::ChunkObject::SetRebuildBudget(vg::ChunkObject::DefaultRebuildBudgetSeconds);
        WorldFixture::TearDown();
    }
    // Marks every chunk dirty; returns the frames until none is building (at most `limit`), and
    // the most rebuilds seen in one frame.
    std::pair<int, int> RebuildAll(int limit) {
        std::vector<uint64_t> before;
        for (auto* o : objects) before.push_back(o->ChunkCollider()->Generation());
        for (auto* o : objects) o->SetDirty();
        int frames = 0, most = 0;
        // Generations add up over frames, so the builds of one frame are the difference between
        // two totals: 5 after 3 means 2.
        uint64_t previous = 0;
        // The limit stops a stalled rebuild from looping forever; the per-chunk check below then
        // reports it.
        while (vg::ChunkObject::Building() > 0 && frames < limit) {
            rt.Step(1 / 30.f);
            ++frames;
            uint64_t builds = 0;
            for (size_t i = 0; i < objects.size(); ++i)
                builds += objects[i]->ChunkCollider()->Generation() - before[i];
            most = std::max(most, int(builds - previous));
            previous = builds;
        }
        for (size_t i = 0; i < objects.size(); ++i)
            EXPECT_EQ(objects[i]->ChunkCollider()->Generation(), before[i] + 1)
                << "every chunk once, chunk " << i;
        return {frames, most};
    }
    void MakeChunks() {
        // 3 x 2 x 3 chunks make 18, or 24 x 16 x 24 cells. The diagonal pattern puts blocks into
        // both layers of chunks.
        MakeWorld({3, 2, 3});
        world->Fill(BlockType::Air, 255);
        for (int x = 0; x < 24; ++x)
            for (int z = 0; z < 24; ++z) world->Get(x, (x + z) % 16, z).SetType(BlockType::Block_001);
        // The nesting fixes the index as 6x + 3y + z, which is why objects[3] is chunk (0, 1, 0).
        for (int x = 0; x < 3; ++x)
            for (int y = 0; y < 2; ++y)
                for (int z = 0; z < 3; ++z) objects.push_back(&AddChunkObject(x, y, z));
    }
    std::vector<vg::ChunkObject*> objects;
};

TEST_F(RebuildBudget, ASpentBudgetLeavesTheOtherRebuildsToLaterFrames) {
    MakeChunks();
    // No time at all: still one rebuild a frame, so every chunk ends rebuilt, one per frame.
    vg::ChunkObject::SetRebuildBudget(0);
    const auto [frames, most] = RebuildAll(200);
    EXPECT_EQ(most, 1);
    EXPECT_EQ(frames, 1 + 18);  // the deferral frame, then one chunk per frame
    EXPECT_EQ(vg::ChunkObject::Building(), 0);
    // The world's cells after the spread rebuilds are what the meshes show: a later edit still
    // reaches its chunk.
    world->Get(1, 12, 1).SetType(BlockType::Block_001);
    // Height 12 lies in the upper layer, since 12 / 8 is 1.
    world->GetChunk(0, 1, 0)->SetDirty();
    vg::ChunkObject::SetRebuildBudget(vg::ChunkObject::DefaultRebuildBudgetSeconds);
    vg::ChunkObject& edited = *objects[3];  // chunk (0, 1, 0)
    ASSERT_EQ(edited.GetChunk(), world->GetChunk(0, 1, 0));
    const uint64_t before = edited.ChunkCollider()->Generation();
    // One frame for the deferral and one for the build.
    for (int i = 0; i < 2; ++i) rt.Step(1 / 30.f);
    EXPECT_EQ(edited.ChunkCollider()->Generation(), before + 1);
}

TEST_F(RebuildBudget, AnAmpleBudgetRebuildsAllInTheFrameAfterTheRequest) {
    MakeChunks();
    vg::ChunkObject::SetRebuildBudget(60);
    const auto [frames, most] = RebuildAll(10);
    // The deferral frame, then one frame in which all 18 fit into the 60 seconds.
    EXPECT_EQ(frames, 2);
    EXPECT_EQ(most, 18);
    EXPECT_EQ(vg::ChunkObject::RebuildBudget(), 60);
    // A negative budget is stored as zero.
    vg::ChunkObject::SetRebuildBudget(-1);
    EXPECT_EQ(vg::ChunkObject::RebuildBudget(), 0);
}

class Outliving : public WorldFixture {};

TEST_F(Outliving, AChunkObjectThatOutlivesItsWorldNoLongerRebuilds) {
    MakeWorld({1, 1, 1});
    auto& object = AddChunkObject(0, 0, 0);
    const uint64_t builds = object.ChunkCollider()->Generation();
    object.SetDirty();
    // Brings the request to the postponed stage, so the rebuild would be due in the very frame
    // after the world is gone.
    rt.Step(1 / 30.f);
    world.reset();
    rt.Step(1 / 30.f);
    EXPECT_EQ(object.ChunkCollider()->Generation(), builds);
}

}  // namespace
}  // namespace worldtest
