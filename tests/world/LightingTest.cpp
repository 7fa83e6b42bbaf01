/*
 * Checks the light passes of ChunkRenderer against numbers worked out by hand on small worlds. A
 * test places a few blocks, runs one pass and reads single cells back; most begin with light 51
 * everywhere, so a higher value must come from the pass. The light settings outlive a test, which
 * is why the one that changes the spread puts back 5, the spread the other expected values are
 * based on.
 */
#include <atomic>
#include <thread>

#include "WorldTestSupport.h"

namespace worldtest {
namespace {

using vg::ChunkRenderer;

TEST(LightSystem, DecaysFollowTheSpread) {
    // The values fit 204 / spread, rounded down: spread 7 gives 29.
    const int decay[] = {204, 102, 68, 51, 40, 34, 29, 25, 22, 20};
    // These fit 204 / (spread / 3) in whole numbers: spread 8 gives 204 / 2 = 102. Spreads 1 and 2
    // make the inner quotient 0, and the decay is then 0.
    const int translucent[] = {0, 0, 204, 204, 204, 102, 102, 102, 68, 68};
    for (int spread = 1; spread <= 10; ++spread) {
        ChunkRenderer::SetupLightSystem(spread, 0, true);
        EXPECT_EQ(ChunkRenderer::LightDecay(), decay[spread - 1]) << spread;
        EXPECT_EQ(ChunkRenderer::LightDecayInTranslucentBlocks(), translucent[spread - 1]) << spread;
    }
    // Spread 0 leaves nothing to divide by; the decay has to come out as 0.
    ChunkRenderer::SetupLightSystem(0, 0, true);
    EXPECT_EQ(ChunkRenderer::LightDecay(), 0);
    ChunkRenderer::SetupLightSystem(5, 0, true);
}

class Lighting : public WorldFixture {
protected:
    // A dark cave: every cell air at the light floor.
    World& Dark(Vector3i chunks = {3, 1, 3}) {
        World& w = MakeWorld(chunks);
        w.Fill(BlockType::Air, 51);
        return w;
    }
    int L(int x, int y, int z) { return world->Get(x, y, z).Light(); }
};

TEST_F(Lighting, ALampLightsRingsThatDecayAndStop) {
    Dark();
    world->Get(12, 3, 12).SetType(BlockType::Lamp);
    ChunkRenderer::LightningFloodArea(*world, {12, 3, 12}, 5);
    EXPECT_EQ(L(12, 3, 12), 255);
    // The lamp sets its direct neighbour to 255, and from there each step costs 40. After 55 the
    // next value would be 15, under the limit of 52, so the seventh cell keeps its 51.
    const int ring[] = {255, 215, 175, 135, 95, 55, 51};
    for (int d = 1; d <= 7; ++d) {
        EXPECT_EQ(L(12 + d, 3, 12), ring[d - 1]) << "+x " << d;
        EXPECT_EQ(L(12, 3, 12 - d), ring[d - 1]) << "-z " << d;
    }
    EXPECT_EQ(L(13, 3, 13), 215);  // two steps away
    EXPECT_EQ(L(12, 4, 12), 255);
}

TEST_F(Lighting, FoliageSwallowsPropagatedLightAtSpreadFive) {
    Dark();
    world->Get(12, 3, 12).SetType(BlockType::Lamp);
    world->Get(14, 3, 12).SetType(BlockType::Foliage_007);
    ChunkRenderer::LightningFloodArea(*world, {12, 3, 12}, 5);
    EXPECT_EQ(L(13, 3, 12), 255);
    // Foliage takes 204 at this spread: 255 - 204 = 51, too little to be written.
    EXPECT_EQ(L(14, 3, 12), 51);
}

TEST_F(Lighting, OpaqueBlocksStopTheFlood) {
    Dark();
    world->Get(12, 3, 12).SetType(BlockType::Lamp);
    Block wall = world->Get(14, 3, 12);
    wall.SetType(BlockType::Block_001);
    ChunkRenderer::LightningFloodArea(*world, {12, 3, 12}, 5);
    EXPECT_EQ(wall.Light(), 51);
    // The light turns the corner beside the wall: 255 next to the lamp, then 215, 175, 135 and 95.
    EXPECT_EQ(L(15, 3, 12), 95);  // around the wall: five steps
}

TEST_F(Lighting, DownwardsCarriesTheLightFromBeforeTheStep) {
    // A closed vertical shaft: light can only go down.
    MakeWorld({1, 1, 1});
    world->Fill(BlockType::Block_001, 51);
    for (int y = 1; y <= 6; ++y) world->Get(5, y, 5).SetType(BlockType::Air);
    Block seed = world->Get(5, 6, 5);
    seed.SetLight(51);
    // The 255 passed in goes up and sideways, where the walls stop it.
    ChunkRenderer::LightningFlood(*world, 5, 6, 5, 255, &seed);
    EXPECT_EQ(L(5, 5, 5), 51);  // the seed's own light before the step (51) went down, not 255
    seed.SetLight(255);
    ChunkRenderer::LightningFlood(*world, 5, 6, 5, 255, &seed);
    EXPECT_EQ(L(5, 5, 5), 215);
    // That block was at 51 before its step, so 51 is what it passes further down.
    EXPECT_EQ(L(5, 4, 5), 51);
}

TEST_F(Lighting, GlassRoofLetsSkyLightThroughAndMarksTheHeight) {
    MakeWorld({2, 1, 2}, 230);
    world->Fill(BlockType::Air, 51);
    for (int x = 0; x < 16; ++x)
        for (int z = 0; z < 16; ++z) {
            world->Get(x, 6, z).SetType(BlockType::Glass_015);
            world->Get(x, 0, z).SetType(BlockType::Block_001);
        }
    ChunkRenderer::ForceUpdateHeightMap(*world);
    EXPECT_EQ(L(4, 3, 4), 230);
    EXPECT_EQ(L(4, 6, 4), 230);
    // The opaque floor at y = 0 ends the sky light, so the air right above it gets the marker.
    // Glass does not end it and gets none.
    EXPECT_EQ(world->Get(4, 1, 4).Type(), BlockType::Height);
    EXPECT_EQ(L(4, 0, 4), 51);
}

TEST_F(Lighting, ForcedHeightPassCoversTheLastColumns) {
    Dark({2, 1, 2});
    ChunkRenderer::ForceUpdateHeightMap(*world);
    // Two chunks make 16 columns a side; a loop ending one short would leave 15 dark.
    for (auto [x, z] : {std::pair{15, 0}, std::pair{0, 15}, std::pair{15, 15}, std::pair{0, 0}})
        EXPECT_EQ(L(x, 2, z), 255) << x << "," << z;
}

TEST_F(Lighting, HeightPassTurnsOldMarkersBackIntoAirAndLavaGlows) {
    Dark({1, 1, 1});
    // The roof keeps ambient light out, so the 127 below can only come from the lava.
    for (int x = 0; x < 8; ++x)
        for (int z = 0; z < 8; ++z) world->Get(x, 7, z).SetType(BlockType::Block_001);
    world->Get(3, 4, 3).SetType(BlockType::Height);
    world->Get(3, 2, 3).SetType(BlockType::Lava_003);
    ChunkRenderer::UpdateHeightMap(*world, {3, 0, 3}, 1);
    EXPECT_EQ(world->Get(3, 4, 3).Type(), BlockType::Air);
    EXPECT_EQ(L(3, 3, 3), 127);
    EXPECT_EQ(L(3, 5, 3), 51);
}

TEST_F(Lighting, AreaPassOnTheWorkerRelightsAndMarksChunks) {
    Dark({2, 1, 2});
    auto& object = AddChunkObject(1, 0, 1);
    Block lamp = world->Get(10, 3, 10);
    lamp.SetType(BlockType::Lamp);
    std::atomic<bool> completed{false};
    std::thread::id completedOn;
    world->StartLightingPass(lamp.Position(), 5, [&] {
        // `completedOn` is a plain variable, so it is read only after WaitForLighting has
        // returned.
        completedOn = std::this_thread::get_id();
        completed = true;
    });
    world->WaitForLighting();
    EXPECT_TRUE(completed);
    EXPECT_NE(completedOn, std::this_thread::get_id());
    EXPECT_FALSE(World::LightningRunning());
    EXPECT_EQ(L(11, 3, 10), 255);
    EXPECT_TRUE(object.IsDirty());
}

}  // namespace
}  // namespace worldtest
