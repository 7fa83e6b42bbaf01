/*
 * Checks that meshing a chunk borrows a pooled model for a table block, hands it the block's
 * position and light, and gives it back once the block turns to air. The fixture registers the
 * template and the theme before it creates the pool, steps the runtime twice, and only then
 * installs the model hooks.
 */
#include "WorldTestSupport.h"
#include "ui/pooling/DynamicObjectPool.h"
#include "world/BlockModelInstance.h"
#include "world/PooledBlockModels.h"
#include "world/WorldHooks.h"

namespace worldtest {
namespace {

class LampModel : public engine::Component, public vg::BlockModelInstance {
public:
    void Setup(const Block& b) override { at = b.Position(); }
    void SetLightFactor(const Block& b) override { light = b.Light(); }
    Vector3i at{-1, -1, -1};
    int light = -1;
};

class PooledModels : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        rt.RegisterTemplate("TableModel", [](engine::Entity& root) { root.AddComponent<LampModel>(); });
        auto list = TestTheme();
        auto table = Base("table");
        table->model = "TableModel";
        list.list.push_back({"", BlockType::TableXEast, table, ""});
        vg::BlockTypes::Init(list);
        engine::Entity::Create("Pool")->AddComponent<vg::DynamicObjectPool>();
        rt.Step(1 / 30.f);
        rt.Step(1 / 30.f);  // the pool sets itself up a frame after it starts
        vg::PooledBlockModels::Install();
    }
    void TearDown() override {
        // The hook table sits behind a static accessor and outlives the fixture, so it is emptied
        // here before the runtime goes.
        vg::WorldHooks::Get() = {};
        WorldFixture::TearDown();
    }
};

TEST_F(PooledModels, BorrowedOnMeshingAndGivenBackWhenTheBlockChanges) {
    ASSERT_TRUE(vg::DynamicObjectPool::Instance()->IsSetUp());
    MakeWorld({1, 1, 1});
    world->Fill(BlockType::Air, 180);
    Block table = world->Get(2, 2, 2);
    table.SetType(BlockType::TableXEast);
    AddChunkObject(0, 0, 0);
    auto* model = rt.FindObjectOfType<LampModel>();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->at, Vector3i(2, 2, 2));
    EXPECT_EQ(model->light, 180);
    // The model stands in the middle of its cell: 2 + 0.5 on each axis.
    EXPECT_EQ(model->GetEntity().GetTransform().Position(), engine::Vector3(2.5f, 2.5f, 2.5f));

    table.SetType(BlockType::Air);
    world->GetChunk(0, 0, 0)->RefreshChunkMesh();
    world->WaitForLighting();
    // The old pointer is still good here because a returned model is switched off, not destroyed.
    EXPECT_FALSE(model->GetEntity().ActiveSelf());
    EXPECT_FALSE(table.HasModelInstance());
}

}  // namespace
}  // namespace worldtest
