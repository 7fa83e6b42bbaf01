/*
 * Lets water flood through a small world in game time and checks where it is at chosen moments.
 * Place writes a water cell and calls the flood hook, the routine manager carries the flood on,
 * and Run steps frames to just before or after a fall or a sideways step. The hooks and the flow's
 * state are static, so the fixture installs them before water is placed and removes them before
 * the world goes.
 */
#include <optional>

#include "TerrainTestSupport.h"
#include "world/WorldHooks.h"
#include "world/terrain/WaterFlow.h"
#include "world/terrain/WorldGuard.h"

namespace terraintest {
namespace {

using vg::WaterFlow;

class Water : public TerrainFixture {
protected:
    void SetUp() override {
        TerrainFixture::SetUp();
        WaterFlow::Free();
        WaterFlow::Install();
        vg::WorldHooks::Get().spawnParticle = [this](const vg::BlockBase& base, const Block& b, int light,
                                                     float, bool destroyed, engine::Transform*) {
            particles.push_back({base.destroyParticle, b.Position(), light, destroyed});
        };
        MakeWorld({2, 1, 2});
        Floor(2);
        AddChunkObjects();
    }
    void TearDown() override {
        WaterFlow::Uninstall();
        // The callback captures this fixture, so it must not outlive it.
        vg::WorldHooks::Get().spawnParticle = nullptr;
        WaterFlow::Free();
        TerrainFixture::TearDown();
    }

    // Places water as the block placement does.
    void Place(int x, int y, int z) {
        Set(x, y, z, BlockType::Water);
        vg::WorldHooks::Get().startWaterFlood(world->Get(x, y, z), WaterFlow::MaxWaterSteps);
    }
    bool W(int x, int y, int z) { return T(x, y, z) == BlockType::Water; }

    struct Particle {
        std::string name;
        Vector3i at;
        int light;
        bool destroyed;
    };
    std::vector<Particle> particles;
};

TEST_F(Water, FallsOneCellPerQuarterSecondLeavingAir) {
    Place(8, 4, 8);
    // Falls come at 0.25 and 0.5 seconds, and the looks at 0.2, 0.3 and 0.55 stay clear of both.
    // The last look, at 0.95, is short of the spread due at 1.0.
    Run(0.2f);
    EXPECT_TRUE(W(8, 4, 8));
    Run(0.1f);
    EXPECT_EQ(T(8, 4, 8), BlockType::Air);
    EXPECT_TRUE(W(8, 3, 8));
    Run(0.25f);
    EXPECT_EQ(T(8, 3, 8), BlockType::Air);
    EXPECT_TRUE(W(8, 2, 8));
    EXPECT_EQ(world->Get(8, 2, 8).Light(), 255);
    // Landed: no spreading before the next half second.
    Run(0.4f);
    EXPECT_FALSE(W(7, 2, 8));
}

TEST_F(Water, SpreadsToTheFourSidesInOrderHalfASecondApart) {
    Place(8, 2, 8);
    struct Expect {
        float at;  // seconds since placing
        Vector3i cell;
        bool water;
    };
    const Expect timeline[] = {{0.45f, {7, 2, 8}, false}, {0.55f, {7, 2, 8}, true},
                               {0.55f, {9, 2, 8}, false}, {1.05f, {9, 2, 8}, true},
                               {1.05f, {8, 2, 7}, false}, {1.55f, {8, 2, 7}, true},
                               {1.55f, {8, 2, 9}, false}, {2.05f, {8, 2, 9}, true}};
    float now = 0;
    for (const Expect& e : timeline) {
        // Rows with the same time read one state: at 0.55 the -x side is wet and the +x side still
        // dry. Run takes whole frames, so 0.45 seconds becomes 29 frames of 1/64, about 0.453, and
        // the margin of 0.05 absorbs the rounding.
        if (e.at > now) {
            Run(e.at - now);
            now = e.at;
        }
        EXPECT_EQ(W(e.cell.x, e.cell.y, e.cell.z), e.water)
            << "at " << e.at << " cell " << e.cell.x << "," << e.cell.z;
    }
}

TEST_F(Water, SpreadingStopsAfterThreeLevels) {
    Place(8, 2, 8);
    Run(30);
    for (int x = 0; x < 16; ++x)
        for (int z = 0; z < 16; ++z) {
            // Distance is counted along the axes: (10, 9) is 2 + 1 = 3 away and wet, (10, 10) is 4
            // away and dry.
            const int distance = std::abs(x - 8) + std::abs(z - 8);
            EXPECT_EQ(W(x, 2, z), distance <= 3) << x << "," << z;
            EXPECT_FALSE(W(x, 3, z));
        }
    EXPECT_EQ(manager->WaterFlood().NumActive(), 0u);
}

TEST_F(Water, FlowsOverALedgeAndStraightDown) {
    Set(8, 2, 8, BlockType::Block_001);  // a one-block platform
    Place(8, 3, 8);
    // One half-second step is over by now. The cell beside the platform has air under it, so the
    // water appears in the lower cell without a separate quarter-second fall.
    Run(0.55f);
    EXPECT_TRUE(W(7, 2, 8)) << "the -x step went down at once";
    EXPECT_EQ(T(7, 3, 8), BlockType::Air);
    EXPECT_TRUE(W(8, 3, 8));
}

TEST_F(Water, LavaTurnsToHardStoneAndTheStoneSwallowsWaterForThreeSeconds) {
    Set(8, 1, 8, BlockType::Lava_003);
    // No frame runs before the checks: water placed on lava is dealt with inside the hook call.
    Place(8, 2, 8);
    EXPECT_EQ(T(8, 1, 8), BlockType::HardStone_011);
    EXPECT_EQ(T(8, 2, 8), BlockType::Air);
    ASSERT_EQ(particles.size(), 1u);
    EXPECT_EQ(particles[0].name, "particle250");
    EXPECT_EQ(particles[0].light, 50);
    EXPECT_EQ(particles[0].at, (Vector3i{8, 2, 8}));
    Run(2.5f);
    Place(8, 2, 8);
    EXPECT_EQ(T(8, 2, 8), BlockType::Air) << "within three seconds";
    EXPECT_EQ(particles.size(), 2u);
    // Now 3.1 seconds after the stone was made. The water swallowed at 2.5 seconds therefore does
    // not start the three seconds anew.
    Run(0.6f);
    Place(8, 2, 8);
    EXPECT_TRUE(W(8, 2, 8)) << "after three seconds";
    EXPECT_EQ(WaterFlow::LavaMemorySize(), 0u);
    // Plain hard stone never swallows water.
    Set(3, 1, 3, BlockType::HardStone_011);
    Place(3, 2, 3);
    EXPECT_TRUE(W(3, 2, 3));
}

TEST_F(Water, FallingWaterLandingOnLavaVanishes) {
    Set(8, 1, 8, BlockType::Lava_003);
    Place(8, 4, 8);
    Run(1);
    EXPECT_EQ(T(8, 1, 8), BlockType::HardStone_011);
    for (int y = 2; y <= 4; ++y) EXPECT_EQ(T(8, y, 8), BlockType::Air) << y;
}

TEST_F(Water, BreakingABlockRestartsTheFirstWaterNeighbour) {
    struct Case {
        std::vector<Vector3i> water;  // offsets around (8, 3, 8)
        std::optional<Vector3i> first;
    };
    // The pairs fix the search order link by link: above beats -x, -x beats +x, +x beats -z, -z
    // beats +z. The winner is sometimes written second, so the order comes from the search and not
    // from the placing. Water below does not count.
    const Case cases[] = {
        {{{0, 1, 0}, {-1, 0, 0}}, Vector3i{0, 1, 0}},
        {{{1, 0, 0}, {-1, 0, 0}}, Vector3i{-1, 0, 0}},
        {{{0, 0, -1}, {1, 0, 0}}, Vector3i{1, 0, 0}},
        {{{0, 0, 1}, {0, 0, -1}}, Vector3i{0, 0, -1}},
        {{{0, 0, 1}}, Vector3i{0, 0, 1}},
        {{{0, -1, 0}}, std::nullopt},
    };
    for (const Case& c : cases) {
        Floor(2);
        for (auto o : c.water) Set(8 + o.x, 3 + o.y, 8 + o.z, BlockType::Water);
        auto found = WaterFlow::IsThereWaterBlockNeighbor(world->Get(8, 3, 8));
        ASSERT_EQ(found.has_value(), c.first.has_value());
        if (found) {
            EXPECT_EQ(found->Position(), (Vector3i{8 + c.first->x, 3 + c.first->y, 8 + c.first->z}));
        }
    }
    // The check waits for the end of the frame, then queues one flood.
    Floor(2);
    Set(7, 2, 8, BlockType::Water);
    vg::WorldHooks::Get().checkWaterNeighbours(world->Get(8, 2, 8));
    EXPECT_EQ(manager->WaterFlood().NumActive(), 0u);
    rt.Step(1.0f / 64);
    EXPECT_EQ(manager->WaterFlood().NumActive(), 1u);
    Run(0.6f);
    EXPECT_TRUE(W(6, 2, 8));
}

TEST_F(Water, WaterInTheLowestLayerStays) {
    // Floor(0) lays no stone, so the water has only the world's bottom under it. FloodBlock then
    // ends inside StartRoutine, before any frame.
    Floor(0);
    Set(4, 0, 4, BlockType::Water);
    RoutineProbe probe;
    host->StartRoutine(Track(WaterFlow::FloodBlock(world->Get(4, 0, 4), 3), &probe));
    EXPECT_TRUE(probe.done);
    Run(2);
    EXPECT_TRUE(W(4, 0, 4));
    EXPECT_EQ(T(3, 0, 4), BlockType::Air);
}

TEST_F(Water, AFallNeverOverwritesWhatThePlayerPutThereMeanwhile) {
    Place(8, 4, 8);
    Run(0.1f);
    Set(8, 4, 8, BlockType::BrickA_006);  // the water cell replaced
    Place(4, 4, 4);
    Run(0.1f);
    Set(4, 3, 4, BlockType::BrickA_006);  // a floor built under falling water
    Run(1.5f);
    EXPECT_EQ(T(8, 4, 8), BlockType::BrickA_006);
    EXPECT_EQ(T(8, 3, 8), BlockType::Air);
    EXPECT_EQ(T(4, 3, 4), BlockType::BrickA_006);
    EXPECT_TRUE(W(4, 4, 4)) << "landed on the new floor";
    // The step to -x goes down to (3, 3, 4) at once and may have fallen on to (3, 2, 4) by now.
    EXPECT_TRUE(W(3, 3, 4) || W(3, 2, 4)) << "and spread over its edge";
}

TEST_F(Water, NothingChangesWhileALightingPassRuns) {
    LightingGate gate;
    gate.Hold(*world);
    Place(8, 4, 8);
    Run(1);
    EXPECT_TRUE(W(8, 4, 8));
    EXPECT_EQ(T(8, 3, 8), BlockType::Air);
    // The release must come before the wait, which would otherwise never end. The gate's
    // destructor releases too, and it runs before TearDown waits for the worker.
    gate.Release();
    world->WaitForLighting();
    Run(0.3f);
    EXPECT_FALSE(W(8, 4, 8));
    EXPECT_TRUE(W(8, 3, 8));
}

TEST_F(Water, FlowingWaterRacesNoLightingPass) {
    // Passes over the same cells run on the worker while floods change them.
    for (int i = 0; i < 4; ++i) Place(3 + i * 3, 5, 8);
    for (int frame = 0; frame < 200; ++frame) {
        if (frame % 10 == 0) world->StartLightingPass({8, 3, 8}, 5);
        rt.Step(1.0f / 32);
    }
    world->WaitForLighting();
    Run(10);
    int water = 0;
    for (int x = 0; x < 16; ++x)
        for (int z = 0; z < 16; ++z) water += W(x, 2, z);
    EXPECT_GT(water, 4);
}

TEST_F(Water, FloodsEndWhenTheirWorldGoesAway) {
    // Replaced at once, the owner saying so; or with a frame between in which a flood looks.
    for (bool frameBetween : {false, true}) {
        Floor(2);
        Place(8, 4, 8);
        Place(4, 2, 4);
        // Leaves both floods under way: one has fallen to y = 3, the other still waits for its
        // first half second.
        Run(0.3f);
        chunkObjects.clear();
        world->WaitForLighting();
        world.reset();
        if (frameBetween) {
            Run(0.3f);
        } else {
            // With no frame in between, the floods have had no chance to notice the loss, so it is
            // announced before a new world takes the old one's place.
            vg::WorldGuard::WorldGone();
        }
        MakeWorld({2, 1, 2});
        world->Fill(BlockType::Air, 255);
        Run(3);
        for (size_t c = 0; c < world->CellCount(); ++c)
            ASSERT_EQ(world->RawType(c), ToByte(BlockType::Air)) << frameBetween;
        EXPECT_EQ(manager->WaterFlood().NumActive(), 0u);
        AddChunkObjects();
    }
}

}  // namespace
}  // namespace terraintest
