/*
 * Checks how a voxel grid is reduced to a coarser one, where each coarse cell takes the most
 * frequent colour of a block of fine cells. The vote is compared with a slow pairwise count over
 * random grids, and small hand-made blocks pin down ties, lone colours and odd sides. The tests
 * then use that vote as the reference for the cells of whole reduced grids, and cover the levels
 * and sizes that return the grid unchanged or nothing.
 */
#include <gtest/gtest.h>

#include <random>

#include "world/vox/VoxData.h"

namespace {

using vg::VoxData;
constexpr int32_t E = VoxData::kEmpty;

// The vote as first described: every collected cell compared with every other one.
int32_t PairwiseMajority(const VoxData& d, int xx, int yy, int zz, int level) {
    // The start is lowered to size - 2 whatever the level, so at level 3 and above a block may
    // still reach past the grid. Those cells come back from GetVoxel as empty.
    xx = std::min(xx, d.x - 2);
    yy = std::min(yy, d.y - 2);
    zz = std::min(zz, d.z - 2);
    std::vector<int32_t> cells;
    for (int i = 0; i < level; ++i)
        for (int j = 0; j < level; ++j)
            for (int k = 0; k < level; ++k) cells.push_back(d.GetVoxel(xx + i, yy + j, zz + k));
    // The first cell is the fallback, even when empty, because a colour found once scores 0 below
    // and cannot beat best.
    int32_t result = cells[0];
    int best = 0;
    for (size_t a = 0; a < cells.size(); ++a) {
        if (cells[a] == E) continue;
        int n = 0;
        for (size_t b = 0; b < cells.size(); ++b) n += b != a && cells[b] == cells[a];
        // Strictly greater, so on equal counts the colour collected first stays.
        if (n > best) {
            best = n;
            result = cells[a];
        }
    }
    return result;
}

// Filled cells hold offset + 1 to offset + colours. The second draw happens only for filled cells,
// so changing the loop order or emptyPercent changes all later random values.
VoxData RandomGrid(std::mt19937& rng, int x, int y, int z, int colours, int emptyPercent, int offset = 0) {
    VoxData d(x, y, z);
    for (int i = 0; i < x; ++i)
        for (int j = 0; j < y; ++j)
            for (int k = 0; k < z; ++k)
                if (int(rng() % 100) >= emptyPercent)
                    d.SetVoxel(i, j, k, offset + 1 + int(rng() % uint32_t(colours)));
    return d;
}

TEST(VoxDataLod, MajorityPicksTheMostFrequentAndTheFirstOnATie) {
    VoxData d(4, 4, 4);
    // Block at the origin (level 2): x outermost, then y, then z.
    d.SetVoxel(0, 0, 0, 3);
    d.SetVoxel(0, 0, 1, 7);
    d.SetVoxel(0, 1, 0, 7);
    d.SetVoxel(1, 1, 1, 3);
    d.SetVoxel(1, 0, 0, 7);
    // In collecting order the block reads 3, 7, 7, empty, 7, empty, empty, 3: three of 7 beat two
    // of 3.
    EXPECT_EQ(d.GetMajorityColorIndex(0, 0, 0, 2), 7);
    d.SetVoxel(1, 0, 0, 3);
    EXPECT_EQ(d.GetMajorityColorIndex(0, 0, 0, 2), 3) << "three of 3 against two of 7";
    // Now 3 and 7 have two cells each and four are empty, so this also shows that empty cells do
    // not vote.
    d.SetVoxel(1, 0, 0, E);
    EXPECT_EQ(d.GetMajorityColorIndex(0, 0, 0, 2), 3) << "a tie goes to the first collected";

    VoxData single(4, 4, 4);
    single.SetVoxel(2, 2, 3, 9);
    EXPECT_EQ(single.GetMajorityColorIndex(2, 2, 2, 2), E) << "no index repeats: the first cell, empty here";
    single.SetVoxel(2, 2, 2, 5);
    EXPECT_EQ(single.GetMajorityColorIndex(2, 2, 2, 2), 5);
    // The start is lowered to size - 2, so the last block of an odd side overlaps its neighbour.
    VoxData odd(5, 2, 2);
    odd.SetVoxel(3, 0, 0, 4);
    odd.SetVoxel(3, 1, 1, 4);
    // Start 4 becomes 3, so the block covers x 3 and 4 and finds both cells of 4.
    EXPECT_EQ(odd.GetMajorityColorIndex(4, 0, 0, 2), 4);
}

TEST(VoxDataLod, TheVoteMatchesPairwiseCountingUpToTheLargestLevel) {
    std::mt19937 rng(12345);
    for (int level : {2, 3, 5, 8, 16}) {
        // Palette indices, and values beyond them that a grid may also hold.
        for (auto [colours, offset] : {std::pair{1, 0}, {3, 0}, {40, 0}, {10, 250}, {5, -60}, {40, 1000}}) {
            const VoxData d = RandomGrid(rng, 33, 20, 17, colours, 30, offset);
            // Four positions are enough: a level 16 block has 4096 cells, and the pairwise count
            // compares each filled one with all of them.
            for (int t = 0; t < 4; ++t) {
                const int xx = int(rng() % 33), yy = int(rng() % 20), zz = int(rng() % 17);
                ASSERT_EQ(d.GetMajorityColorIndex(xx, yy, zz, level), PairwiseMajority(d, xx, yy, zz, level))
                    << "level " << level << " colours " << colours << "+" << offset << " at " << xx << ","
                    << yy << "," << zz;
            }
        }
    }
}

TEST(VoxDataLod, ReducedGridSizesAndCells) {
    std::mt19937 rng(7);
    const VoxData d = RandomGrid(rng, 9, 4, 7, 3, 20);
    auto lod = d.GetVoxelDataLOD(2);
    ASSERT_TRUE(lod);
    EXPECT_EQ((std::array{lod->x, lod->y, lod->z}), (std::array{5, 2, 4}))
        << "ceil of each side over the level";
    int solid = 0;
    for (int i = 0; i < lod->x; ++i)
        for (int j = 0; j < lod->y; ++j)
            for (int k = 0; k < lod->z; ++k) {
                // The last cell along x starts at 8, which the vote lowers to 7.
                ASSERT_EQ(lod->GetVoxel(i, j, k), d.GetMajorityColorIndex(2 * i, 2 * j, 2 * k, 2));
                solid += lod->GetVoxel(i, j, k) != E;
            }
    EXPECT_EQ(lod->count, solid);
    EXPECT_TRUE(lod->voxelsSerialized.empty());
    EXPECT_EQ(lod->maxBounds, engine::Vector3(0)) << "bounds stay at their start";

    auto level3 = d.GetVoxelDataLOD(3);
    ASSERT_TRUE(level3);
    // 9, 4 and 7 over 3, each rounded up.
    EXPECT_EQ((std::array{level3->x, level3->y, level3->z}), (std::array{3, 2, 3}));
}

TEST(VoxDataLod, LevelsThatKeepTheGridAndGridsWithoutOne) {
    std::mt19937 rng(3);
    const VoxData d = RandomGrid(rng, 6, 5, 4, 4, 10);
    for (int level : {-3, 0, 1}) {
        auto same = d.GetVoxelDataLOD(level);
        ASSERT_TRUE(same);
        EXPECT_EQ(same->voxels, d.voxels) << level;
    }
    auto all = d.GetVoxelDataLOD(6);
    ASSERT_TRUE(all);
    EXPECT_EQ(all->x, 6) << "a level not below any side keeps the grid";
    // The cap has to apply before the level is compared with the sides: 100 would keep all 32
    // cells, while 16 gives 32 / 16 = 2.
    auto clamped = VoxData(32, 32, 32).GetVoxelDataLOD(100);
    ASSERT_TRUE(clamped);
    EXPECT_EQ(clamped->x, 2) << "levels above 16 count as 16";

    // With a side of 1, size - 2 would be a start of -1, so no reduced grid is returned.
    for (auto [x, y, z] : {std::array{1, 5, 5}, std::array{5, 1, 5}, std::array{5, 5, 1}}) {
        EXPECT_FALSE(VoxData(x, y, z).GetVoxelDataLOD(2)) << x << "x" << y << "x" << z;
    }
    EXPECT_FALSE(VoxData().GetVoxelDataLOD(2));
}

TEST(VoxDataLod, CellsOutsideTheGridReadAsEmptyAndCannotBeSet) {
    VoxData d(2, 3, 4);
    // Reads outside are allowed because blocks of the vote run over the edge; writes outside
    // throw.
    EXPECT_EQ(d.GetVoxel(-1, 0, 0), E);
    EXPECT_EQ(d.GetVoxel(2, 0, 0), E);
    EXPECT_EQ(d.GetVoxel(0, 3, 0), E);
    EXPECT_EQ(d.GetVoxel(0, 0, 4), E);
    EXPECT_THROW(d.SetVoxel(0, 0, 4, 1), std::out_of_range);
    EXPECT_THROW(d.SetVoxel(-1, 0, 0, 1), std::out_of_range);
    // Each side must be from 1 to 256.
    EXPECT_THROW(VoxData(0, 1, 1), std::runtime_error);
    EXPECT_THROW(VoxData(1, 1, 257), std::runtime_error);
}

}  // namespace
