/*
 * Follows fountain water from its sources outward and back, mostly by calling the controller's
 * Step by hand so that one generation can be checked at a time. Source writes a full fountain
 * block and registers it through a hook, Step works on the registered cells, and Level reads the
 * result from the block type. Tests that depend on time run frames instead, which drive the
 * controller's own routine. The hooks go with the controller, so it must exist before the first
 * Source.
 */
#include <cstdlib>

#include "TerrainTestSupport.h"
#include "world/WorldHooks.h"
#include "world/terrain/WaterFlow.h"
#include "world/terrain/WaterFountainFluidController.h"
#include "world/terrain/WorldGuard.h"

namespace terraintest {
namespace {

using vg::WaterFountainFluidController;

class Fountains : public TerrainFixture {
protected:
    void SetUp() override {
        TerrainFixture::SetUp();
        vg::WaterFlow::Free();
        MakeWorld({2, 1, 2});
        Floor(2);
        controller = engine::Entity::Create("Fountains")->AddComponent<WaterFountainFluidController>();
    }
    void TearDown() override {
        vg::WaterFlow::Free();
        TerrainFixture::TearDown();
    }

    void Source(int x, int y, int z) {
        Set(x, y, z, BlockType::WaterFountainMax);
        vg::WorldHooks::Get().processFountain(world->Get(x, y, z));
    }
    // The type's byte value doubles as the level: 248 for a source, one less for each cell
    // outward. Whatever is not fountain water reads as 0.
    int Level(int x, int y, int z) {
        const BlockType t = T(x, y, z);
        return Block::IsWaterFountain(t) ? int(ToByte(t)) : 0;
    }
    // Steps without frames (the routine starts with the first frame).
    void Steps(int n) {
        for (int i = 0; i < n; ++i) controller->Step();
    }

    WaterFountainFluidController* controller = nullptr;
};

TEST_F(Fountains, ASourceOnAFloorSpreadsOneLevelLessPerStep) {
    EXPECT_EQ(WaterFountainFluidController::Instance(), controller);
    Source(8, 2, 8);
    for (int step = 1; step <= 5; ++step) {
        Steps(1);
        for (int x = 3; x <= 13; ++x)
            for (int z = 3; z <= 13; ++z) {
                const int d = std::abs(x - 8) + std::abs(z - 8);
                // After step 2 the cells at distance 2 hold 246 and those at distance 3 are still
                // dry. Steps 4 and 5 change nothing, since 245 at distance 3 is the last level.
                const int expected = d <= std::min(step, 3) ? 248 - d : 0;
                ASSERT_EQ(Level(x, 2, z), expected) << "step " << step << " at " << x << "," << z;
                ASSERT_EQ(Level(x, 3, z), 0);
            }
    }
    EXPECT_FALSE(controller->RememberedParent({8, 2, 8}).has_value()) << "a source needs no feeder";
}

TEST_F(Fountains, WaterFromASourceInTheAirFallsAtFullLevelThenSpreads) {
    Source(8, 6, 8);
    // Four steps take the water from y = 5 down to y = 2. Even the step that lands does not
    // spread; that takes the fifth.
    for (int step = 1; step <= 4; ++step) {
        Steps(1);
        EXPECT_EQ(Level(8, 6 - step, 8), 248) << step;
        EXPECT_EQ(Level(7, 6 - step, 8), 0) << "no spreading in the air";
    }
    Steps(1);
    EXPECT_EQ(Level(7, 2, 8), 247);
    EXPECT_EQ(Level(8, 2, 9), 247);
}

TEST_F(Fountains, RemovingASourceDrainsOneFeederGenerationPerStep) {
    Source(8, 2, 8);
    Steps(5);
    ASSERT_EQ(Level(11, 2, 8), 245);
    // Breaking the source, as the block code does it.
    vg::WorldHooks::Get().updateFountainNeighbours(world->Get(8, 2, 8));
    Set(8, 2, 8, BlockType::Air);
    for (int step = 0; step < 5; ++step) {
        Steps(1);
        for (int x = 4; x <= 12; ++x)
            for (int z = 4; z <= 12; ++z) {
                const int d = std::abs(x - 8) + std::abs(z - 8);
                if (d == 0 || d > 3) continue;
                const bool wet = step == 0 || d > step;  // marked first, then drained from the centre out
                ASSERT_EQ(Level(x, 2, z) != 0, wet) << "step " << step << " d " << d;
            }
    }
    EXPECT_EQ(controller->ParentCount(), 0u);
    EXPECT_TRUE(controller->BlocksToRemove().empty());
}

TEST_F(Fountains, AStackOfSourcesVanishesFromTheTopWhenItsTopIsBuiltOver) {
    for (int y = 2; y <= 5; ++y) Set(8, y, 8, BlockType::WaterFountainMax);
    // A block placed on the top source: the placement registers it, then writes the block.
    vg::WorldHooks::Get().registerFountainToRemove(world->Get(8, 5, 8));
    Set(8, 5, 8, BlockType::BrickA_006);
    // This step leaves the column as it is: the brick stays and the source below it is still full.
    // From then on one source goes per step, at y = 4, 3 and 2.
    Steps(1);
    EXPECT_EQ(T(8, 5, 8), BlockType::BrickA_006);
    EXPECT_EQ(Level(8, 4, 8), 248);
    for (int y = 4; y >= 2; --y) {
        Steps(1);
        EXPECT_EQ(T(8, y, 8), BlockType::Air) << y;
        if (y > 2) {
            EXPECT_EQ(Level(8, y - 1, 8), 248) << y - 1;
        }
    }
}

TEST_F(Fountains, WorldBoundsAndSolidBlocksAreLeftAlone) {
    Set(14, 2, 8, BlockType::BrickA_006);
    Source(15, 2, 8);
    Steps(4);
    EXPECT_EQ(T(14, 2, 8), BlockType::BrickA_006);
    EXPECT_EQ(T(16, 2, 8), BlockType::WorldBound);
    EXPECT_EQ(Level(15, 2, 9), 247);
    EXPECT_EQ(Level(15, 2, 7), 247);
    // The way round through (15, 2, 9) is two cells long, so the level is 248 - 2 = 246.
    EXPECT_EQ(Level(14, 2, 9), 246) << "around the brick";
}

TEST_F(Fountains, WaterOverLavaMakesHardStoneUntilTheStoneIsOld) {
    Set(8, 1, 8, BlockType::Lava_003);
    Source(8, 3, 8);
    Steps(1);
    EXPECT_EQ(T(8, 1, 8), BlockType::HardStone_011);
    EXPECT_EQ(T(8, 2, 8), BlockType::Air);
    // In game time: the source keeps pouring and stays once the stone is older than 3 seconds.
    Run(2);
    EXPECT_EQ(T(8, 2, 8), BlockType::Air);
    // Four seconds in all. The stone passes three seconds during this run, and the remaining
    // second has room for the quarter-second steps to y = 2 and then to its sides.
    Run(2);
    EXPECT_EQ(Level(8, 2, 8), 248);
    EXPECT_EQ(Level(7, 2, 8), 247);
}

TEST_F(Fountains, TheRoutineStepsEveryQuarterSecond) {
    Source(8, 2, 8);
    Run(0.2f);
    EXPECT_EQ(Level(9, 2, 8), 0);
    Run(0.1f);
    EXPECT_EQ(Level(9, 2, 8), 247);
    EXPECT_EQ(Level(10, 2, 8), 0);
    Run(0.25f);
    EXPECT_EQ(Level(10, 2, 8), 246);
}

TEST_F(Fountains, RegistrationScansOneSlicePerFrame) {
    Set(0, 2, 3, BlockType::WaterFountain1);
    Set(15, 4, 9, BlockType::WaterFountainMax);
    controller->RegisterWaterFountains();
    EXPECT_EQ(controller->BlocksToProcess().count({0, 2, 3}), 1u);
    EXPECT_EQ(controller->BlocksToProcess().count({15, 4, 9}), 0u);
    // The slices run along x: the call itself scans x = 0, and 15 frames bring the scan to x = 15.
    // At 1/128 second a frame that is under 0.12 seconds, short of the first quarter-second step,
    // which could change the set.
    for (int frame = 0; frame < 15; ++frame) rt.Step(1.0f / 128);
    EXPECT_EQ(controller->BlocksToProcess().count({15, 4, 9}), 1u);
    // Orphan water drains, the source pours.
    Run(1);
    EXPECT_EQ(Level(0, 2, 3), 0);
    EXPECT_EQ(Level(15, 3, 9), 248);
}

TEST_F(Fountains, BookkeepingIsByCellNotByHandle) {
    Source(8, 2, 8);
    // Together with Source that makes three registrations of one cell through separate Block
    // handles, yet the set holds one entry.
    controller->ProcessWaterFountain(world->Get(8, 2, 8));
    controller->ProcessWaterFountain(Block::Bound(world->Get(8, 2, 8).GetChunk(), 8, 2, 8));
    EXPECT_EQ(controller->BlocksToProcess().size(), 1u);
    Steps(3);
    ASSERT_EQ(Level(9, 2, 8), 247);
    ASSERT_TRUE(controller->RememberedParent({9, 2, 8}).has_value());
    // Building over fountain water forgets its feeder.
    Set(9, 2, 8, BlockType::BrickA_006);
    vg::WorldHooks::Get().updateFountainNeighbours(world->Get(9, 2, 8));
    EXPECT_FALSE(controller->RememberedParent({9, 2, 8}).has_value());
    Steps(3);
    EXPECT_EQ(T(9, 2, 8), BlockType::BrickA_006);
}

TEST_F(Fountains, NothingChangesWhileALightingPassRuns) {
    LightingGate gate;
    Source(8, 2, 8);
    rt.Step(1.0f / 64);  // the routine's first pass
    gate.Hold(*world);
    // Several quarter-second steps fall due while the pass is held, and none of them may write a
    // cell.
    Run(1);
    EXPECT_EQ(Level(9, 2, 8), 0);
    gate.Release();
    world->WaitForLighting();
    Run(0.3f);
    EXPECT_EQ(Level(9, 2, 8), 247);
}

TEST_F(Fountains, FountainsRaceNoLightingPass) {
    Source(4, 5, 4);
    Source(11, 2, 11);
    for (int frame = 0; frame < 160; ++frame) {
        if (frame % 8 == 0) world->StartLightingPass({8, 3, 8}, 5);
        rt.Step(1.0f / 32);
    }
    world->WaitForLighting();
    Run(3);
    EXPECT_EQ(Level(4, 2, 4), 248);
    EXPECT_EQ(Level(12, 2, 11), 247);
}

TEST_F(Fountains, AnotherWorldDropsTheBookkeeping) {
    Source(8, 2, 8);
    Steps(2);
    ASSERT_GT(controller->BlocksToProcess().size(), 0u);
    world.reset();
    // The new world has the same size, so a cell still registered from the old one would be a
    // valid position in it and could be written.
    vg::WorldGuard::WorldGone();
    MakeWorld({2, 1, 2});
    world->Fill(BlockType::Air, 255);
    Steps(3);
    EXPECT_TRUE(controller->BlocksToProcess().empty());
    EXPECT_EQ(controller->ParentCount(), 0u);
    for (size_t c = 0; c < world->CellCount(); ++c) ASSERT_EQ(world->RawType(c), ToByte(BlockType::Air));
}

TEST_F(Fountains, TheHooksGoWithTheController) {
    auto& hooks = vg::WorldHooks::Get();
    ASSERT_TRUE(hooks.processFountain);
    // The hooks lead into the controller, so one left behind would reach a destroyed object. The
    // fixture's own pointer is stale from here on, and TearDown does not use it.
    engine::Runtime::Get().DestroyImmediate(&controller->GetEntity());
    EXPECT_EQ(WaterFountainFluidController::Instance(), nullptr);
    EXPECT_FALSE(hooks.processFountain);
    EXPECT_FALSE(hooks.updateFountainNeighbours);
    EXPECT_FALSE(hooks.registerFountainToRemove);
}

}  // namespace
}  // namespace terraintest
