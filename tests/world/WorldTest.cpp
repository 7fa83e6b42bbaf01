/*
 * Tests how a world addresses and stores its cells, and which chunks a change marks for
 * rebuilding. The cell tests read and write through block handles and compare with the raw bytes,
 * including positions outside the grid. The refresh tests give every chunk an object, refresh
 * around one position and compare the set of dirty chunk indices.
 */
#include <set>

#include "WorldTestSupport.h"

namespace worldtest {
namespace {

class WorldCells : public WorldFixture {};

TEST_F(WorldCells, OutsideReadsGiveTheWorldBoundSentinelAndWritesAreIgnored) {
    World& w = MakeWorld({2, 1, 2});
    EXPECT_EQ(w.WorldVisibleSizeX(), 16);
    EXPECT_EQ(w.WorldVisibleSizeY(), 8);
    for (Vector3i p : {Vector3i{16, 0, 0}, Vector3i{-1, 0, 0}, Vector3i{0, 8, 0}, Vector3i{0, 0, 16}}) {
        Block b = w[p];
        EXPECT_EQ(b.Type(), BlockType::WorldBound) << p.ToString();
        EXPECT_EQ(b.GetChunk(), nullptr);
    }
    w.Set(-1, 0, 0, Block(BlockType::Block_001, 0, 0, 0));
    w.Set(16, 0, 0, Block(BlockType::Block_001, 0, 0, 0));
    // The edge cells next to both writes must still be air, which shows that outside positions are
    // dropped and not clamped.
    EXPECT_EQ(w.Get(0, 0, 0).Type(), BlockType::Air);
    EXPECT_EQ(w.Get(15, 0, 0).Type(), BlockType::Air);
}

TEST_F(WorldCells, SentinelsCannotBeChanged) {
    World& w = MakeWorld({1, 1, 1});
    Block bound = w.Get(-1, 0, 0);
    bound.SetType(BlockType::Block_001);
    bound.SetLight(51);
    EXPECT_EQ(w.Get(-1, 0, 0).Type(), BlockType::WorldBound);
    // Still 255, not the 51 written above: the handle's writes went nowhere.
    EXPECT_EQ(w.Get(-1, 0, 0).Light(), 255);
    // The height pass writes "above" the top layer: the sentinel there stays as it is.
    vg::ChunkRenderer::ForceUpdateHeightMap(w);
    EXPECT_EQ(w.Get(0, 8, 0).Type(), BlockType::WorldBound);
}

TEST_F(WorldCells, ANewWorldNeverShowsThePreviousWorldsCells) {
    World& first = MakeWorld({3, 2, 3}, 200);
    // The first world is larger and gets another kind and light, so cells left over from it would
    // show in the second.
    first.Fill(BlockType::Block_001, 90);
    World& second = MakeWorld({2, 1, 2}, 180);
    for (int x = 0; x < 16; ++x)
        for (int z = 0; z < 16; ++z) {
            ASSERT_EQ(second.Get(x, 3, z).Type(), BlockType::Air);
            ASSERT_EQ(second.Get(x, 3, z).Light(), 180);
        }
}

TEST_F(WorldCells, CellsLiveInTheBufferXFastestThenYThenZ) {
    World& w = MakeWorld({1, 1, 2});
    Block b = w.Get(3, 5, 9);
    b.SetType(BlockType::Glass_015);
    b.SetLight(120);
    auto bytes = w.ToByteArray();
    // Two bytes a cell, kind before light: 2 * (3 + 8 * (5 + 72)) = 1238.
    size_t index = 2 * (3 + 8 * (5 + 8 * 9));
    EXPECT_EQ(bytes[index], uint8_t(BlockType::Glass_015));
    EXPECT_EQ(bytes[index + 1], 120);
    // Two handles to one cell are one block; a handle reads what another wrote.
    EXPECT_EQ(w.Get(3, 5, 9), b);
    EXPECT_EQ(w.Get(3, 5, 9).Light(), 120);
    EXPECT_FALSE(w.Get(3, 5, 8) == b);
    // The chunk indexer falls through to the world outside 0..7.
    vg::Chunk* c = w.GetChunk(0, 0, 1);
    // World z 9 is cell 1 of chunk 1. Asked of chunk 0 below, a z of 9 lies outside 0..7 and is
    // looked up in the world.
    EXPECT_EQ(c->Get(3, 5, 1), b);
    EXPECT_EQ(w.GetChunk(0, 0, 0)->Get(3, 5, 9), b);
    EXPECT_EQ(c->Get(-1, 0, 0).Type(), BlockType::WorldBound);
}

TEST_F(WorldCells, RefusesSizesBeyondTheChunkGrid) {
    // The grid holds at most 24x8x24 chunks and at least one each way; the largest size is
    // accepted below.
    EXPECT_THROW(World("x", nullptr, {25, 1, 1}, 255), std::invalid_argument);
    EXPECT_THROW(World("x", nullptr, {1, 9, 1}, 255), std::invalid_argument);
    EXPECT_THROW(World("x", nullptr, {0, 1, 1}, 255), std::invalid_argument);
    EXPECT_NO_THROW(MakeWorld({24, 8, 24}));
}

TEST_F(WorldCells, EmptyIdIsDefault) {
    EXPECT_EQ(MakeWorld({1, 1, 1}, 255, "").Id(), "default");
}

// Which chunks a refresh around a position marks.
class RefreshSets : public WorldFixture {
protected:
    // Adds an object for every chunk on each call, so objects from an earlier call in the same
    // test have to be destroyed first.
    std::set<std::tuple<int, int, int>> DirtyAfter(Vector3i p) {
        std::vector<vg::ChunkObject*> objects;
        for (int x = 0; x < world->VisibleX(); ++x)
            for (int y = 0; y < world->VisibleY(); ++y)
                for (int z = 0; z < world->VisibleZ(); ++z) objects.push_back(&AddChunkObject(x, y, z));
        world->RefreshNeighborChunksIfNeeded(p);
        std::set<std::tuple<int, int, int>> dirty;
        for (auto* o : objects)
            if (o->IsDirty()) {
                auto i = o->GetChunk()->Index();
                dirty.insert({i.x, i.y, i.z});
            }
        return dirty;
    }
};

TEST_F(RefreshSets, BorderPositionMarksFaceEdgeAndCornerNeighbours) {
    MakeWorld({2, 1, 3});
    using S = std::set<std::tuple<int, int, int>>;
    // x 8 is the first cell of chunk 1 and touches chunk 0; z 15 is the last of chunk 1 and
    // touches chunk 2. Two by two gives four chunks.
    EXPECT_EQ(DirtyAfter({8, 3, 15}), (S{{1, 0, 1}, {0, 0, 1}, {1, 0, 2}, {0, 0, 2}}));
}

TEST_F(RefreshSets, NeighboursBeyondTheWorldAreSkipped) {
    MakeWorld({2, 1, 2});
    using S = std::set<std::tuple<int, int, int>>;
    // The same position, but z chunk 2 does not exist here, so two of the four remain.
    EXPECT_EQ(DirtyAfter({8, 3, 15}), (S{{1, 0, 1}, {0, 0, 1}}));
}

TEST_F(RefreshSets, InteriorMarksOneAndCornerMarksEight) {
    MakeWorld({3, 3, 3});
    EXPECT_EQ(DirtyAfter({12, 12, 12}).size(), 1u);
    for (auto* o : rt.FindObjectsOfType<vg::ChunkObject>()) rt.DestroyImmediate(&o->GetEntity());
    // x 8 and z 16 start a chunk and y 15 ends one, so each axis adds a neighbour: 2 * 2 * 2 = 8.
    // Position 12 above lies inside its chunk on every axis.
    EXPECT_EQ(DirtyAfter({8, 15, 16}).size(), 8u);
}

TEST_F(RefreshSets, OutsidePositionFallsBackToChunkZero) {
    MakeWorld({2, 1, 2});
    using S = std::set<std::tuple<int, int, int>>;
    EXPECT_EQ(DirtyAfter({-5, 3, 3}), (S{{0, 0, 0}}));
}

}  // namespace
}  // namespace worldtest
