/*
 * Plants trees in small worlds and reads the cells back to check their shape, their repeatability,
 * what they may overwrite and how the light around them is redone. A test makes a world, lays a
 * floor, offers positions to a seeded prop until they are kept, and only then draws. The last two
 * tests bring in the lighting worker, so they wait for it before they read cells or queue more
 * passes.
 */
#include <cstdlib>
#include <memory>
#include <set>

#include "TerrainTestSupport.h"
#include "world/terrain/PlaneTerrainGenerator.h"
#include "world/terrain/PropRelighter.h"
#include "world/terrain/TreeProp.h"

namespace terraintest {
namespace {

using vg::TreeProp;

class Trees : public TerrainFixture {
protected:
    // A tree prop that takes every offered position, drawing from a seeded source.
    struct Planted {
        TreeProp prop;
        explicit Planted(uint64_t seed)
            : prop(vg::PropRandom(std::make_shared<engine::SeededRandom>(seed))) {}
    };

    // A longer position list is the sign that an offer was kept. The loop has no limit, so the
    // prop must be able to accept p.
    void AddAt(TreeProp& prop, Vector3i p) {
        // One offer in 30 is kept: offer until this one is.
        const size_t before = prop.Position().size();
        while (prop.Position().size() == before) prop.TryAdd(p.x, p.y, p.z);
    }

    // p is the ground block, so counting starts one above it and ends at the first cell that is
    // not Block_004 or at the world's top. With p.y = 1 and trunk cells 2 to 8 the result is 7,
    // which makes p.y + 7 = 8 the highest trunk cell.
    int TrunkHeight(Vector3i p) {
        int n = 0;
        while (world->Contains(p.x, p.y + 1 + n, p.z) && T(p.x, p.y + 1 + n, p.z) == BlockType::Block_004)
            ++n;
        return n;
    }
};

TEST_F(Trees, ATreeIsATrunkOfSevenToTenBlocksUnderACrown) {
    std::set<int> trunks;
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        MakeWorld({3, 4, 3});
        Floor(2);
        Planted t(seed);
        const Vector3i p{12, 1, 12};
        AddAt(t.prop, p);
        t.prop.Draw(*world);
        const int trunk = TrunkHeight(p);
        ASSERT_GE(trunk, 7);
        ASSERT_LE(trunk, 10);
        trunks.insert(trunk);
        const Vector3i top{p.x, p.y + trunk, p.z};
        // This cell lies in the inner 3x3x3 cube, which is filled completely, so it gives the one
        // foliage kind the whole crown must share.
        const BlockType foliage = T(top.x + 1, top.y, top.z);
        ASSERT_TRUE(foliage == BlockType::Foliage_007 || foliage == BlockType::Foliage_008 ||
                    foliage == BlockType::Foliage_009 || foliage == BlockType::Foliage_010);
        for (int dx = -2; dx <= 2; ++dx)
            for (int dy = -2; dy <= 2; ++dy)
                for (int dz = -2; dz <= 2; ++dz) {
                    const BlockType t2 = T(top.x + dx, top.y + dy, top.z + dz);
                    const bool inner = std::abs(dx) <= 1 && std::abs(dy) <= 1 && std::abs(dz) <= 1;
                    if (dx == 0 && dz == 0 && dy <= 0) {
                        ASSERT_EQ(t2, BlockType::Block_004);  // the crown leaves the trunk alone
                    } else if (inner) {
                        ASSERT_EQ(t2, foliage) << dx << "," << dy << "," << dz;
                    } else {
                        ASSERT_TRUE(t2 == foliage || t2 == BlockType::Air);
                    }
                }
        // Nothing outside the 5x5x5 crown box and the trunk changed.
        int changed = 0;
        for (int x = 0; x < 24; ++x)
            for (int y = 2; y < 32; ++y)
                for (int z = 0; z < 24; ++z) {
                    const bool inBox =
                        std::abs(x - top.x) <= 2 && std::abs(y - top.y) <= 2 && std::abs(z - top.z) <= 2;
                    const bool trunkCell = x == p.x && z == p.z && y <= top.y;
                    if (!inBox && !trunkCell) changed += T(x, y, z) != BlockType::Air;
                }
        EXPECT_EQ(changed, 0);
    }
    EXPECT_GT(trunks.size(), 1u);
}

TEST_F(Trees, OneSeedGivesTheSameTreeAndTheOuterCrownThinsOut) {
    std::vector<uint8_t> first;
    for (int run = 0; run < 2; ++run) {
        MakeWorld({3, 4, 3});
        Floor(2);
        Planted t(99);
        AddAt(t.prop, {12, 1, 12});
        t.prop.Draw(*world);
        if (run == 0) {
            first = world->ToByteArray();
        } else {
            EXPECT_EQ(first, world->ToByteArray());
        }
    }
    // Over many crowns the corners (distance 6) fill far less often than the face centres (distance 2).
    int faces = 0, corners = 0;
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        MakeWorld({3, 4, 3});
        Floor(2);
        Planted t(seed);
        AddAt(t.prop, {12, 1, 12});
        t.prop.Draw(*world);
        const int top = 1 + TrunkHeight({12, 1, 12});
        faces += T(14, top, 12) != BlockType::Air;
        corners += T(14, top + 2, 14) != BlockType::Air;
    }
    EXPECT_GT(faces, corners);
    // Without this bound, one face against no corner in 40 trees would already pass.
    EXPECT_GT(faces, 8);
}

TEST_F(Trees, FoliageFillsOnlyAirAndHeightInsideTheWorld) {
    MakeWorld({2, 2, 2});  // 16 high
    Floor(6);
    Planted t(5);
    const Vector3i p{8, 5, 8};
    AddAt(t.prop, p);
    // At least 7 trunk blocks starting at y = 11 would end at 17, while the last layer is 15.
    const Vector3i high{3, 10, 3};  // its trunk reaches past the top
    AddAt(t.prop, high);
    // A neighbouring trunk, water and height markers within the crown's reach.
    for (int y = 6; y < 16; ++y) Set(9, y, 8, BlockType::Block_004);
    // A trunk of 7 to 10 blocks on y = 5 ends between 12 and 15, so these rows meet the crown
    // wherever it ends up.
    for (int y = 11; y < 16; ++y) {
        Set(7, y, 8, BlockType::Height);
        Set(8, y, 7, BlockType::Water);
    }
    t.prop.Draw(*world);
    const int top = p.y + TrunkHeight(p);
    ASSERT_GE(top, 12);
    for (int y = 6; y < 16; ++y)
        EXPECT_EQ(T(9, y, 8), BlockType::Block_004) << "the other trunk stays, y " << y;
    for (int y = 11; y < 16; ++y) {
        EXPECT_EQ(T(8, y, 7), BlockType::Water) << y;
        // Only within one row of the top is (7, y, 8) in the crown's filled cube, where foliage
        // must replace the marker. The water at (8, y, 7) is just as near and must survive.
        if (std::abs(y - top) <= 1) {
            EXPECT_TRUE(T(7, y, 8) == BlockType::Foliage_007 || T(7, y, 8) == BlockType::Foliage_008 ||
                        T(7, y, 8) == BlockType::Foliage_009 || T(7, y, 8) == BlockType::Foliage_010)
                << y;
        }
    }
    // The high tree: trunk blocks inside the world only, nothing written outside.
    for (int y = high.y + 1; y < 16; ++y) EXPECT_EQ(T(high.x, y, high.z), BlockType::Block_004) << y;
    EXPECT_EQ(T(high.x, 16, high.z), BlockType::WorldBound);
}

TEST_F(Trees, TheFoliageDistributionFavoursTheCommonKind) {
    TreeProp prop(vg::PropRandom(std::make_shared<engine::SeededRandom>(3)));
    std::map<BlockType, int> counts;
    for (int i = 0; i < 4000; ++i) counts[prop.GetFoliageFromFoliageDistribution()]++;
    // 90 percent of 4000 draws is 3600. The rarer kinds only need to show up: 60 is 1.5 percent
    // and 10 a quarter of a percent.
    EXPECT_GT(counts[BlockType::Foliage_007], 3600);
    EXPECT_GT(counts[BlockType::Foliage_009], 60);
    EXPECT_GT(counts[BlockType::Foliage_010], 10);
    EXPECT_GT(counts[BlockType::Foliage_008], 10);
    // Indexing the map above adds the four named kinds even if undrawn, so a size of 4 shows that
    // no fifth kind came out.
    EXPECT_EQ(counts.size(), 4u);
}

TEST_F(Trees, DrawnTreesAreRelitInOnePassPerAreaAndMatchAFullRelight) {
    // Lit and meshed as the world controller leaves a world, then trees drawn by DrawProps.
    MakeWorld({12, 2, 12});
    auto* g = engine::Entity::Create("Generator")->AddComponent<vg::PlaneTerrainGenerator>();
    g->_dirtHeight = 3;
    g->SetPropRandom(vg::PropRandom(std::make_shared<engine::SeededRandom>(11)));
    RoutineProbe generated;
    host->StartRoutine(Track(g->CreateWorldFromSeed(*world), &generated));
    while (!generated.done) rt.Step(1.0f / 30);
    vg::ChunkRenderer::ForceUpdateHeightMap(*world);
    vg::ChunkRenderer::ForceLightningFloodArea(*world);
    AddChunkObjects();
    rt.Step(1.0f / 30);
    rt.Step(1.0f / 30);
    ASSERT_EQ(vg::ChunkObject::Building(), 0);

    RoutineProbe drawn;
    host->StartRoutine(Track(g->DrawProps(*world), &drawn));
    // A pass is running although no frame has gone by, so the routine gets as far as starting its
    // relight inside StartRoutine.
    EXPECT_TRUE(World::LightningRunning());
    // The wait ends when the routine is done, no pass runs and no mesh is being built. The cap of
    // 200 frames turns a hang into a failed assertion.
    for (int i = 0; i < 200 && (!drawn.done || World::LightningRunning() || vg::ChunkObject::Building() > 0);
         ++i) {
        world->WaitForLighting();
        rt.Step(1.0f / 30);
    }
    ASSERT_TRUE(drawn.done);
    EXPECT_FALSE(World::LightningRunning());
    EXPECT_EQ(vg::ChunkObject::Building(), 0);
    const auto batched = world->ToByteArray();
    // Some crown shades the ground.
    int shaded = 0;
    // The cell beside the trunk, just above the ground. If none were darker than 255, the
    // comparison below would say little about shading.
    for (const Vector3i& p : g->Prop(vg::VoxelProp::PropType::Tree)->Position())
        shaded += world->Get(p.x + 1, p.y + 1, p.z).Light() < 255;
    EXPECT_GT(shaded, 0);

    vg::ChunkRenderer::ForceUpdateHeightMap(*world);
    vg::ChunkRenderer::ForceLightningFloodArea(*world);
    EXPECT_TRUE(batched == world->ToByteArray()) << "the batch relight differs from a full relight";
}

TEST_F(Trees, RelightQueuesOnePassPerAreaWithTrees) {
    MakeWorld({24, 1, 24});
    Floor(2);
    const int a = vg::PropRelighter::AreaSize;
    // The first two share an area as long as AreaSize exceeds 9, the third lies one area further
    // in x and the last two further in both x and z: four trees, three passes.
    const std::vector<Vector3i> positions{{1, 1, 1}, {5, 1, 9}, {a + 3, 1, 2}, {a * 2 + 1, 1, a * 2 + 1}};
    EXPECT_EQ(vg::PropRelighter::Relight(*world, positions, 2, 13), 3);
    world->WaitForLighting();
    EXPECT_EQ(vg::PropRelighter::Relight(*world, {}, 2, 13), 0);
}

}  // namespace
}  // namespace terraintest
