/*
 * Generates small worlds with each terrain generator and checks them cell by cell. A test makes a
 * world, makes a generator, sets its heights and curves and runs it to the end, since the
 * generation is a routine that yields between slices. Columns are then compared with the layers
 * expected for their height, which comes from the Height marker or from ColumnHeight. Tree
 * candidates are recorded during generation and drawn later by DrawProps, so the two stages are
 * tested apart. Other tests cover the yielding, the repeatability per seed and the overwriting of
 * old cells.
 */
#include <algorithm>
#include <map>
#include <memory>

#include "TerrainTestSupport.h"
#include "world/OpeningBudget.h"
#include "world/terrain/ARBlockTerrainGenerator.h"
#include "world/terrain/FlatLandTerrainGenerator.h"
#include "world/terrain/IsleTerrainGenerator.h"
#include "world/terrain/PlaneTerrainGenerator.h"
#include "world/terrain/SquareBlockTerrainGenerator.h"
#include "world/terrain/TreeProp.h"

namespace terraintest {
namespace {

using vg::TerrainGenerator;
using vg::VoxelProp;

class Generators : public GeneratorFixture {
protected:
    // The y of the Height marker in a column, or -1.
    int HeightMarker(int x, int z) {
        // Searches upwards, so the lowest marker is the one returned. A result of -1 can also mean
        // that the marker would lie above the world.
        for (int y = 0; y < world->WorldVisibleSizeY(); ++y)
            if (T(x, y, z) == BlockType::Height) return y;
        return -1;
    }

    // Refers to the generator's own list, so a test that goes on to change the generator should
    // take a copy. The generator must have a tree prop, as the pointer is used unchecked.
    const std::vector<Vector3i>& Trees(TerrainGenerator& g) {
        return g.Prop(VoxelProp::PropType::Tree)->Position();
    }
};

TEST_F(Generators, TheLoopYieldsWhenTheFramesShareIsSpentButNotAfterTheLastSlice) {
    // The budget is shared by the whole process. A destructor resets it even when a fatal
    // assertion leaves the test early, so later tests run with the default.
    struct Restore {
        ~Restore() { vg::OpeningBudget::SetSeconds(vg::OpeningBudget::DefaultSeconds); }
    } restore;
    struct Case {
        int chunks;  // in x
        double seconds;
        // Eight slices per chunk along x, less the last one: 3 chunks give 24 slices and 23
        // yields.
        int yields;
    };
    // No share: a yield after every slice but the last. A share far above the work: none, and
    // the same world either way.
    const Case cases[] = {{1, 0, 7}, {3, 0, 23}, {6, 0, 47}, {6, 600, 0}};
    std::vector<uint8_t> sixChunks;
    for (const Case& c : cases) {
        vg::OpeningBudget::SetSeconds(c.seconds);
        MakeWorld({c.chunks, 1, 1});
        auto& g = Make<vg::PlaneTerrainGenerator>();
        g._dirtHeight = 3;
        EXPECT_EQ(Generate(g), c.yields) << c.chunks * 8 << " slices, " << c.seconds << " s";
        // Only the two cases with six chunks have worlds of equal size. The first of them, which
        // yields, supplies the bytes the second is compared with.
        if (c.chunks != 6) continue;
        if (sixChunks.empty())
            sixChunks = world->ToByteArray();
        else
            EXPECT_EQ(world->ToByteArray(), sixChunks);
    }
}

TEST_F(Generators, TheSameSeedGivesTheSameWorld) {
    struct Case {
        const char* name;
        std::function<TerrainGenerator&()> make;
    };
    // A custom curve is set here, so the curve's part in the heights has to be repeatable too.
    auto flat = [this]() -> TerrainGenerator& {
        auto& g = Make<vg::FlatLandTerrainGenerator>("wobbly-hills");
        g._terrainCurve = engine::AnimationCurve::EaseInOut(0, 0.3f, 1, 1);
        return g;
    };
    auto isle = [this]() -> TerrainGenerator& {
        auto& g = Make<vg::IsleTerrainGenerator>("islands!");
        g._waterHeight = 8;
        g._dirtHeight = 10;
        g._terrainHeight = 12;
        return g;
    };
    auto square = [this]() -> TerrainGenerator& { return Make<vg::SquareBlockTerrainGenerator>("cubes123"); };
    const Case cases[] = {{"flat", flat}, {"isle", isle}, {"square", square}};
    for (const Case& c : cases) {
        MakeWorld({3, 4, 3});
        Generate(c.make());
        const auto first = world->ToByteArray();
        // A new world and a new generator for the second run, so nothing kept from the first can
        // make the two agree.
        MakeWorld({3, 4, 3});
        Generate(c.make());
        EXPECT_EQ(first, world->ToByteArray()) << c.name;
    }
    // Another seed gives another world.
    MakeWorld({3, 4, 3});
    Generate(square());
    const auto a = world->ToByteArray();
    MakeWorld({3, 4, 3});
    // The seed differs in its eighth character only, the last one the noise reads.
    Generate(Make<vg::SquareBlockTerrainGenerator>("cubes124"));
    EXPECT_NE(a, world->ToByteArray());
}

TEST_F(Generators, EveryCellIsWrittenSoNothingOfThePreviousWorldShows) {
    std::vector<std::pair<const char*, std::function<TerrainGenerator&()>>> cases = {
        {"flat", [this]() -> TerrainGenerator& { return Make<vg::FlatLandTerrainGenerator>(); }},
        {"isle",
         [this]() -> TerrainGenerator& {
             auto& g = Make<vg::IsleTerrainGenerator>();
             g._waterHeight = 9;
             g._terrainHeight = 14;
             return g;
         }},
        {"plane",
         [this]() -> TerrainGenerator& {
             auto& g = Make<vg::PlaneTerrainGenerator>();
             g._dirtHeight = 6;
             return g;
         }},
        {"square", [this]() -> TerrainGenerator& { return Make<vg::SquareBlockTerrainGenerator>(); }},
        {"ar", [this]() -> TerrainGenerator& { return Make<vg::ARBlockTerrainGenerator>(); }},
    };
    for (auto& [name, make] : cases)
        for (BlockType leftover : {BlockType::Glass_015, BlockType::Water, BlockType::Height}) {
            MakeWorld({2, 4, 2});
            world->Fill(leftover, 77);
            Generate(make());
            int kept = 0, oldLight = 0;
            for (size_t c = 0; c < world->CellCount(); ++c) {
                // Only glass is counted by type, for the same reason. The old light of 77 is
                // looked for with all three fills and finds untouched cells there as well.
                kept += world->RawType(c) == ToByte(leftover) && leftover == BlockType::Glass_015;
                oldLight += world->RawLight(c) == 77;
            }
            EXPECT_EQ(kept, 0) << name;
            EXPECT_EQ(oldLight, 0) << name << " " << int(leftover);
            if (leftover == BlockType::Water) {
                // Water only where a sea puts it.
                for (int x = 0; x < 16; ++x)
                    for (int y = 0; y < 32; ++y)
                        for (int z = 0; z < 16; ++z)
                            if (T(x, y, z) == BlockType::Water) {
                                // Sea water is one layer deep at y = 2, so water at another height
                                // must be left over from the fill.
                                ASSERT_EQ(y, 2) << name;
                            }
            }
        }
}

TEST_F(Generators, FlatLandColumnsFollowTheirHeight) {
    MakeWorld({4, 4, 4});
    auto& g = Make<vg::FlatLandTerrainGenerator>("flatland");
    // A low base height makes many columns whose raw height is 0 or 1.
    g._terrainHeight = 0.5f;
    // The curve reaches from 0.2 to 1.5 and spreads the heights, so that flat and raised columns
    // both appear in one world.
    g._terrainCurve = engine::AnimationCurve::Linear(0, 0.2f, 1, 1.5f);
    Generate(g);
    int lowColumns = 0, raised = 0;
    for (int x = 0; x < 32; ++x)
        for (int z = 0; z < 32; ++z) {
            // Columns without raised ground have no marker and come out as -1, which leads them
            // into the branch below.
            const int h = HeightMarker(x, z);
            ASSERT_NE(h, 1) << "a height of 1 is built as 2";
            EXPECT_EQ(T(x, 0, z), BlockType::HardStone_011);
            if (h <= 0) {
                // Only the base floor, air above.
                ++lowColumns;
                for (int y = 1; y < 32; ++y)
                    ASSERT_EQ(T(x, y, z), BlockType::Air) << x << "," << y << "," << z;
                continue;
            }
            // A marker at 2 is the lowest raised column there is: surface at 1 and no fill between
            // it and the floor.
            raised += h == 2;
            // For a marker at 5 the fill is y = 1 to 3, the surface 4, and lit air starts at 6.
            for (int y = 1; y < h - 1; ++y) ASSERT_EQ(T(x, y, z), BlockType::Block_000);
            ASSERT_EQ(T(x, h - 1, z), h - 1 == 0 ? BlockType::HardStone_011 : BlockType::Block_001);
            for (int y = h + 1; y < 32; ++y) {
                ASSERT_EQ(T(x, y, z), BlockType::Air);
                ASSERT_EQ(world->Get(x, y, z).Light(), 255);
            }
        }
    EXPECT_GT(lowColumns, 0);
    EXPECT_GT(raised, 0);
    // Tree candidates are surface blocks of raised columns only.
    for (const Vector3i& p : Trees(g)) {
        EXPECT_EQ(T(p.x, p.y, p.z), BlockType::Block_001);
        // A candidate names the surface block itself, so the marker of its column is one above it.
        EXPECT_EQ(HeightMarker(p.x, p.z), p.y + 1);
    }
}

TEST_F(Generators, FlatLandOffersRoughlyOneSurfaceInThirtyToTheTrees) {
    MakeWorld({8, 4, 8});
    auto& g = Make<vg::FlatLandTerrainGenerator>();
    Generate(g);
    const size_t n = Trees(g).size();
    // The 64 by 64 columns give 4096 / 30 = 136 in whole numbers. The test accepts more than 68
    // and fewer than 272, wide enough for a random choice yet failing if the rate is off by more
    // than a factor of two.
    EXPECT_GT(n, 4096 / 30 / 2);
    EXPECT_LT(n, 4096 / 30 * 2);
}

TEST_F(Generators, IsleSeaColumnsAndLowSurfaces) {
    MakeWorld({2, 4, 2});
    auto& g = Make<vg::IsleTerrainGenerator>();
    g._waterHeight = 100;  // every column is sea
    g._dirtHeight = 100;   // and no surface may carry grass
    Generate(g);
    for (int x = 0; x < 16; ++x)
        for (int z = 0; z < 16; ++z) {
            // A sea column ignores the land height: floor, one bed block, one layer of water and
            // the marker right above it at y = 3.
            ASSERT_EQ(T(x, 0, z), BlockType::HardStone_011);
            ASSERT_EQ(T(x, 1, z), BlockType::Block_013);
            ASSERT_EQ(T(x, 2, z), BlockType::Water);
            ASSERT_EQ(world->Get(x, 2, z).Light(), 255);
            ASSERT_EQ(T(x, 3, z), BlockType::Height);
            for (int y = 0; y < 32; ++y) ASSERT_NE(T(x, y, z), BlockType::Block_001);
        }
    // Trees stand on Block_001 only, and the loop above has shown that there is none.
    EXPECT_TRUE(Trees(g).empty());
}

TEST_F(Generators, IsleLandHasCavesWhereTheDensityIsZero) {
    MakeWorld({3, 5, 3});
    auto& g = Make<vg::IsleTerrainGenerator>("caveland");
    g._waterHeight = 2;
    g._dirtHeight = 5;
    g._terrainHeight = 16;
    Generate(g);
    // A second noise of the same seed gives the densities the generator saw, so each cave cell can
    // be predicted and not just counted.
    vg::SimplexNoise3D probe("caveland");
    int caves = 0, land = 0;
    for (int x = 0; x < 24; ++x)
        for (int z = 0; z < 24; ++z) {
            const int h = g.ColumnHeight(*world, x, z);
            // Columns up to the water height of 2 are sea and have other layers, which the sea
            // test covers.
            if (h <= 2) continue;
            ++land;
            ASSERT_EQ(T(x, 0, z), BlockType::Lava_003);
            ASSERT_EQ(T(x, 1, z), BlockType::Block_002);
            // For h = 10 the layers are lava at 0, Block_002 at 1, rock or cave at 2 to 6,
            // Block_000 at 7 and 8, and the top at 9. Caves thus stay at least two blocks below
            // the top.
            for (int y = 2; y <= h - 4; ++y) {
                const bool air = probe.GetDensity({float(x), float(y), float(z)}) == 0;
                ASSERT_EQ(T(x, y, z), air ? BlockType::Air : BlockType::Block_002);
                if (air) {
                    ++caves;
                    ASSERT_EQ(world->Get(x, y, z).Light(), Block::MinLight) << "cave air is dark";
                }
            }
            // The lower bound of 2 matters for low columns: with h = 4 only y = 2 is filled, and
            // with h = 3 the top follows directly on the base.
            for (int y = std::max(2, h - 3); y <= h - 2; ++y) ASSERT_EQ(T(x, y, z), BlockType::Block_000);
            const BlockType top = T(x, h - 1, z);
            if (h - 1 >= 5) {
                ASSERT_EQ(top, BlockType::Block_001);
            } else {
                // Below the dirt height of 5 the top depends on the sea level: h = 3 gives
                // Block_013 right at the water line, h = 4 or 5 gives Block_000.
                ASSERT_EQ(top, 2 + 1 < h ? BlockType::Block_000 : BlockType::Block_013);
            }
            // The world is 5 * 8 = 40 cells high, so a column of full height has no cell left for
            // its marker.
            if (h < 40) {
                ASSERT_EQ(T(x, h, z), BlockType::Height);
            }
        }
    // Guards against a loop that skipped nearly all of its 576 columns or met no cave, which would
    // prove little.
    EXPECT_GT(land, 100);
    EXPECT_GT(caves, 0);
}

TEST_F(Generators, PlaneLayersAndItsLowestLevel) {
    struct Case {
        int dirt;
        std::vector<BlockType> column;  // y = 0 upwards, then air
        bool trees;
    };
    const Case cases[] = {
        {1, {BlockType::Lava_003, BlockType::Block_002, BlockType::Height}, false},
        {4,
         {BlockType::Lava_003, BlockType::Block_002, BlockType::Block_000, BlockType::Block_000,
          BlockType::Block_001, BlockType::Height},
         true},
    };
    for (const Case& c : cases) {
        MakeWorld({4, 2, 4});
        auto& g = Make<vg::PlaneTerrainGenerator>();
        g._dirtHeight = c.dirt;
        Generate(g);
        // The columns of a plane are meant to be alike, so a sparse sample with different steps in
        // x and z is enough.
        for (int x = 0; x < 32; x += 3)
            for (int z = 0; z < 32; z += 5)
                for (int y = 0; y < 16; ++y)
                    ASSERT_EQ(T(x, y, z), y < int(c.column.size()) ? c.column[size_t(y)] : BlockType::Air)
                        << c.dirt << " y " << y;
        // At the lowest level there is no Block_001 surface, and so no place to offer a tree.
        EXPECT_EQ(!Trees(g).empty(), c.trees) << c.dirt;
        // The plane has no noise, so code that works with generators in general must expect a null
        // pointer here.
        EXPECT_EQ(g.Noise(), nullptr);
    }
}

TEST_F(Generators, SquareBlockSurfaceFloatsAboveItsFill) {
    MakeWorld({3, 4, 3});
    auto& g = Make<vg::SquareBlockTerrainGenerator>("squares!");
    g._dirtHeight = 12;
    Generate(g);
    int grass = 0, bare = 0;
    for (int x = 0; x < 24; ++x)
        for (int z = 0; z < 24; ++z) {
            const int h = g.ColumnHeight(*world, x, z);
            // The surface is at h itself here, not at h - 1 as in the isle. For h = 12 that means
            // Block_001 at 12, air at 11 and 10, the top of the fill at 9 and the marker at 13.
            ASSERT_GE(h, 6);
            ASSERT_EQ(T(x, h - 1, z), BlockType::Air);
            ASSERT_EQ(T(x, h - 2, z), BlockType::Air);
            ASSERT_EQ(T(x, h - 3, z), BlockType::Block_000);
            ASSERT_EQ(T(x, h + 1, z), BlockType::Height);
            // The dirt height of 12 counts as grass already, and a column of 11 is bare.
            if (h >= 12) {
                ASSERT_EQ(T(x, h, z), BlockType::Block_001);
                ++grass;
            } else {
                ASSERT_EQ(T(x, h, z), BlockType::Block_000);
                ++bare;
            }
        }
    EXPECT_GT(grass + bare, 0);
    // Only columns with grass are offered to the trees, so no candidate lies below the dirt
    // height.
    for (const Vector3i& p : Trees(g)) EXPECT_GE(p.y, 12);
}

TEST_F(Generators, SquareBlockHeightIsCutToTheTopLayer) {
    MakeWorld({2, 2, 2});
    auto& g = Make<vg::SquareBlockTerrainGenerator>();
    g._terrainHeight = 1000;
    Generate(g);
    for (int x = 0; x < 16; ++x)
        for (int z = 0; z < 16; ++z) {
            // Two chunks make 16 layers, so a height far above them is cut to 15, the topmost
            // index.
            ASSERT_EQ(g.ColumnHeight(*world, x, z), 15);
            ASSERT_EQ(T(x, 15, z), BlockType::Block_001);  // the marker would be outside the world
            ASSERT_EQ(T(x, 14, z), BlockType::Air);
            ASSERT_EQ(HeightMarker(x, z), -1);
        }
}

TEST_F(Generators, ArPlateIsCompleteAfterItsFirstStepAndYieldsOnce) {
    MakeWorld({2, 1, 2});
    std::vector<float> heights(16 * 16, 0);
    // The height map is handed over as zeros, so the 2 found below must have been written by the
    // generator.
    vg::ChunkRenderer::SetupWorld(false, heights);
    auto& g = Make<vg::ARBlockTerrainGenerator>();
    RoutineProbe probe;
    // Starting the routine runs it up to its first yield. The plate is checked before any step of
    // the runtime, so all of it has to be built in that first part.
    host->StartRoutine(Track(g.CreateWorldFromSeed(*world), &probe));
    for (int x = 0; x < 16; ++x)
        for (int z = 0; z < 16; ++z) {
            ASSERT_EQ(T(x, 0, z), BlockType::HardStone_011);
            ASSERT_EQ(T(x, 1, z), BlockType::Block_001);
            ASSERT_EQ(T(x, 2, z), BlockType::Height);
            ASSERT_EQ(T(x, 7, z), BlockType::Air);
        }
    // The shared height map holds the y of the marker, one above the surface.
    for (float h : vg::ChunkRenderer::WorldHeight()) ASSERT_EQ(h, 2);
    // The work is finished, yet the routine still waits at its one yield and ends with the next
    // step.
    EXPECT_FALSE(probe.done);
    rt.Step(1.0f / 30);
    EXPECT_TRUE(probe.done);
    const auto before = world->ToByteArray();
    RoutineProbe props;
    host->StartRoutine(Track(g.DrawProps(*world), &props));
    rt.Step(1.0f / 30);
    EXPECT_TRUE(props.done);
    // This generator can be asked to draw props like the others, but its plate stays as it was.
    EXPECT_EQ(before, world->ToByteArray());
}

TEST_F(Generators, DrawPropsDoesNothingWhenPropsAreOff) {
    MakeWorld({2, 2, 2});
    auto& g = Make<vg::PlaneTerrainGenerator>();
    g._dirtHeight = 3;
    g._createProps = false;
    Generate(g);
    // Candidates are recorded even with props turned off; the flag only stops the drawing. Without
    // this check an empty list could make the test pass for the wrong reason.
    ASSERT_FALSE(Trees(g).empty());
    const auto before = world->ToByteArray();
    // Made after the generation, so that only lines logged by DrawProps are captured.
    LogCapture log;
    RoutineProbe probe;
    host->StartRoutine(Track(g.DrawProps(*world), &probe));
    rt.Step(1.0f / 30);
    EXPECT_TRUE(probe.done);
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(before, world->ToByteArray());
}

TEST_F(Generators, DrawPropsLogsAndDrawsTheRecordedTrees) {
    MakeWorld({4, 4, 4});
    auto& g = Make<vg::PlaneTerrainGenerator>();
    g._dirtHeight = 3;
    Generate(g);
    // A copy, so the check at the end uses the positions recorded by the generation whatever the
    // drawing does to the list.
    const auto trees = Trees(g);
    ASSERT_FALSE(trees.empty());
    LogCapture log;
    RoutineProbe probe;
    host->StartRoutine(Track(g.DrawProps(*world), &probe));
    // Drawing may spread over several frames; the bound ends the loop if the routine does not
    // finish.
    for (int i = 0; i < 10 && !probe.done; ++i) rt.Step(1.0f / 30);
    EXPECT_TRUE(probe.done);
    EXPECT_TRUE(log.Has("<color=cyan>[Voxel]</color> Creating World Props"));
    EXPECT_TRUE(log.Has("<color=cyan>[Voxel]</color> Creating Tree"));
    // A tree begins on top of its candidate, in the cell that held the Height marker: with a dirt
    // height of 3 the surface is at 3 and Block_004 at 4.
    for (const Vector3i& p : trees) EXPECT_EQ(T(p.x, p.y + 1, p.z), BlockType::Block_004);
}

}  // namespace
}  // namespace terraintest
