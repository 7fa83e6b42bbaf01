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
    uint64_t Builds() const { return object->ChunkCollider()->Generation(); }
    // Holds a lighting pass open until Release().
    void HoldLighting() {
        world->StartLightingPass({1, 1, 1}, 1, [f = release.get_future().share()] { f.wait(); });
    }
    void Release() {
        released = true;
        release.set_value();
        world->WaitForLighting();
    }
    void TearDown() override {
        if (!released) release.set_value();  // never leave the worker blocked
        WorldFixture::TearDown();
    }
    bool released = false;
    vg::ChunkObject* object = nullptr;
    std::promise<void> release;
};

TEST_F(Rebuilds, TwoRequestsInOneFrameGiveOneDeferredRebuild) {
    const uint64_t first = Builds();
    object->SetDirty();
    object->SetDirty();
    EXPECT_EQ(vg::ChunkObject::Building(), 1);
    rt.Step(1 / 30.f);
    EXPECT_EQ(Builds(), first);  // deferred by one frame
    EXPECT_TRUE(object->IsPostponed());
    rt.Step(1 / 30.f);
    EXPECT_EQ(Builds(), first + 1);
    EXPECT_EQ(vg::ChunkObject::Building(), 0);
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
    EXPECT_EQ(vg::ChunkObject::Building(), 0);
}

TEST_F(Rebuilds, NothingIsRebuiltWhileLightingRuns) {
    const uint64_t first = Builds();
    HoldLighting();
    object->SetDirty();
    for (int i = 0; i < 3; ++i) rt.Step(1 / 30.f);
    EXPECT_TRUE(World::LightningRunning());
    EXPECT_EQ(Builds(), first);
    EXPECT_TRUE(object->IsDirty());
    Release();
    rt.Step(1 / 30.f);
    EXPECT_EQ(Builds(), first);
    rt.Step(1 / 30.f);
    EXPECT_EQ(Builds(), first + 1);
}

TEST_F(Rebuilds, BuildingNeverGoesBelowZero) {
    object->SetDirty();
    EXPECT_EQ(vg::ChunkObject::Building(), 1);
    rt.DestroyImmediate(&object->GetEntity());
    EXPECT_EQ(vg::ChunkObject::Building(), 0);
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

class Outliving : public WorldFixture {};

TEST_F(Outliving, AChunkObjectThatOutlivesItsWorldNoLongerRebuilds) {
    MakeWorld({1, 1, 1});
    auto& object = AddChunkObject(0, 0, 0);
    const uint64_t builds = object.ChunkCollider()->Generation();
    object.SetDirty();
    rt.Step(1 / 30.f);
    world.reset();
    rt.Step(1 / 30.f);
    EXPECT_EQ(object.ChunkCollider()->Generation(), builds);
}

}  // namespace
}  // namespace worldtest
