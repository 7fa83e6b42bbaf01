/*
 * Checks where the particle pieces of a broken block appear. The fixture registers templates for
 * the pieces and for two models, ties the models to block kinds, lets an object pool fill with
 * copies and installs the particle hook. Break then calls that hook directly for one cell and
 * reads the position of the active copy from the pool, which the test compares with the point
 * expected for that kind of block.
 */
#include "WorldTestSupport.h"
#include "engine/render/ParticleSystem.h"
#include "ui/pooling/DynamicObjectPool.h"
#include "world/BlockParticles.h"
#include "world/WorldHooks.h"
#include "world/models/Custom3DModel.h"

namespace worldtest {
namespace {

using engine::Vector3;

// Where a block's pieces start: the cell's middle for a plain kind, the model's own point for a
// model kind (the live copy's where one stands at the block, else the template's).
class BlockParticleStart : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        rt.RegisterTemplate("Pieces", [](engine::Entity& root) { root.AddComponent<engine::ParticleSystem>(); });
        rt.RegisterTemplate("Radio", [](engine::Entity& root) {
            auto* model = root.AddComponent<vg::Custom3DModel>();
            // The point is a child of the model, so it moves and turns with it. The Crate template
            // below leaves its spawn point unset, for the case without one.
            engine::Entity* point = engine::Entity::Create("Spout", &root);
            point->GetTransform().SetLocalPosition(kSpout);
            model->_particleSpawnPoint = point;
        });
        rt.RegisterTemplate("Crate", [](engine::Entity& root) { root.AddComponent<vg::Custom3DModel>(); });
        auto list = TestTheme();
        for (auto [type, name] : {std::pair{BlockType::TableXEast, "Radio"}, std::pair{BlockType::TVXEast, "Crate"}}) {
            auto base = Base(name);
            base->model = name;
            list.list.push_back({"", type, base, ""});
        }
        // Has to follow the additions to the list, so that the two model kinds are configured.
        vg::BlockTypes::Init(list);
        pool = engine::Entity::Create("Pool")->AddComponent<vg::DynamicObjectPool>();
        for (const char* name : {"Pieces", "Radio", "Crate"}) {
            vg::PoolDescription row;
            row._template = name;
            row._poolSize = 2;
            row._growable = true;
            pool->pools.push_back(row);
        }
        for (int i = 0; i < 4; ++i) rt.Step(1 / 30.f);  // the pool fills itself after it starts
        // Both names are the same template, so Break has one pool to look through.
        vg::BlockParticles::Install("Pieces", "Pieces");
        MakeWorld({1, 1, 1});
        world->Fill(BlockType::Air, 180);
    }
    void TearDown() override {
        // The hooks are global and would otherwise stay installed for later tests.
        vg::WorldHooks::Get() = {};
        WorldFixture::TearDown();
    }
    // The start of the pieces one break of the block at `cell` shows.
    std::optional<Vector3> Break(Vector3i cell) {
        Block block = world->Get(cell.x, cell.y, cell.z);
        vg::WorldHooks::Get().spawnParticle(vg::BlockTypes::Get(block.Type()), block, 0, 0.5f, true, nullptr);
        // Stays empty when no piece was shown, which the caller tells apart from a position.
        std::optional<Vector3> at;
        for (const auto& copy : pool->FindPool("Pieces")->Pool)
            if (engine::Entity* e = copy.Get(); e && e->ActiveSelf()) {
                at = e->GetTransform().Position();
                // Puts the copy back, so the next Break finds only what it has shown itself.
                pool->ReturnObject(e);
            }
        return at;
    }

    static constexpr Vector3 kSpout{0.2f, 0.3f, -0.1f};
    vg::DynamicObjectPool* pool = nullptr;
};

TEST_F(BlockParticleStart, EachKindStartsItsPiecesAtItsOwnPoint) {
    ASSERT_TRUE(pool->IsSetUp());
    // A live radio at (4, 2, 2), moved and turned a quarter: its spout is where the pieces start.
    world->Get(4, 2, 2).SetType(BlockType::TableXEast);
    engine::Entity* live = pool->Create(std::string("Radio"), {4.5f, 2.5f, 2.5f});
    ASSERT_NE(live, nullptr);
    // The turn moves the spout away from the template's plain offset, so using the template's
    // point for this block would fail the last case.
    live->GetTransform().SetLocalRotation(engine::QuaternionFromEuler({0, 90, 0}));
    auto* liveModel = live->GetComponent<vg::Custom3DModel>();
    // Records the cell this copy stands for. The case at (2, 2, 2) has the same kind but no copy
    // of its own, and must not use this one.
    liveModel->X = 4, liveModel->Y = 2, liveModel->Z = 2;
    // Read after the copy is placed and turned, so it is the spout's final world position.
    const Vector3 liveSpout = liveModel->ParticleSpawnPoint()->GetTransform().Position();

    struct Case {
        const char* what;
        Vector3i cell;
        BlockType type;
        Vector3 expected;
    } cases[] = {
        {"a plain kind: the cell's middle, raised", {1, 2, 2}, BlockType::Block_001, {1.5f, 3, 2.5f}},
        {"a model kind with no copy at the block: moved by the template's point", {2, 2, 2},
         BlockType::TableXEast, Vector3(2.5f, 3, 2.5f) + kSpout},
        {"a model without a point: the cell's middle", {3, 2, 2}, BlockType::TVXEast, {3.5f, 3, 2.5f}},
        {"the live copy: its own point", {4, 2, 2}, BlockType::TableXEast, liveSpout},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        world->Get(c.cell.x, c.cell.y, c.cell.z).SetType(c.type);
        std::optional<Vector3> at = Break(c.cell);
        ASSERT_TRUE(at);
        // The positions come out of float transforms, so a small distance is allowed instead of
        // exact equality.
        EXPECT_LT(glm::distance(*at, c.expected), 1e-4f) << at->x << " " << at->y << " " << at->z;
    }
}

}  // namespace
}  // namespace worldtest
