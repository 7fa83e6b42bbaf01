// Voxel model benchmarks. Each reports `vs_baseline`: its time divided by the baseline's, both
// measured in this run.
//
//   majority/L   the level-of-detail vote over one L^3 block of a mixed grid;
//                baseline: every cell of the block compared with every other (L^6 per block)
//   lod/L        a 64^3 grid reduced by level L; baseline: the same reduction voting pairwise

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <random>
#include <vector>

#include "world/vox/VoxData.h"

namespace {

using vg::VoxData;
using Clock = std::chrono::steady_clock;

// The fixed seed gives the same grid in every run. About one cell in four is left unset, and the
// others get a colour from 1 to 24.
VoxData MixedGrid(int side) {
    std::mt19937 rng(42);
    VoxData d(side, side, side);
    for (int x = 0; x < side; ++x)
        for (int y = 0; y < side; ++y)
            for (int z = 0; z < side; ++z)
                if (rng() % 4) d.SetVoxel(x, y, z, 1 + int(rng() % 24));
    return d;
}

// Counts, for each filled cell, how many others match it. The strict comparison keeps the earliest
// colour on a tie. A colour found once counts 0 and can't win, so empty, 5, 5, 7 gives 5, but
// empty, 5, 7 gives the first cell, empty.
int32_t PairwiseMajority(const VoxData& d, int xx, int yy, int zz, int level) {
    // Moves a start on the last layer back by one, so that a block of level 2 still fits inside
    // the grid.
    xx = std::min(xx, d.x - 2);
    yy = std::min(yy, d.y - 2);
    zz = std::min(zz, d.z - 2);
    std::vector<int32_t> cells;
    cells.reserve(size_t(level) * level * level);
    for (int i = 0; i < level; ++i)
        for (int j = 0; j < level; ++j)
            for (int k = 0; k < level; ++k) cells.push_back(d.GetVoxel(xx + i, yy + j, zz + k));
    int32_t result = cells[0];
    int best = 0;
    for (size_t a = 0; a < cells.size(); ++a) {
        if (cells[a] == VoxData::kEmpty) continue;
        int n = 0;
        for (size_t b = 0; b < cells.size(); ++b) n += b != a && cells[b] == cells[a];
        if (n > best) {
            best = n;
            result = cells[a];
        }
    }
    return result;
}

double MedianSeconds(const std::function<void()>& fn, int runs = 3) {
    std::vector<double> t;
    for (int i = 0; i < runs; ++i) {
        auto a = Clock::now();
        fn();
        t.push_back(std::chrono::duration<double>(Clock::now() - a).count());
    }
    std::sort(t.begin(), t.end());
    return t[t.size() / 2];
}

// Built once and shared, so both benchmarks vote over identical cells.
const VoxData& Grid() {
    static const VoxData d = MixedGrid(64);
    return d;
}

// Visits only the blocks along the grid's diagonal: 32 of them at level 2, 4 at level 16.
void BM_Majority(benchmark::State& state) {
    const int level = int(state.range(0));
    const VoxData& d = Grid();
    const int blocks = 64 / level;
    // Both votes go through the same loop, so the ratio compares the votes alone.
    auto sweep = [&](auto vote) {
        int32_t sum = 0;
        for (int b = 0; b < blocks; ++b) sum += vote(d, b * level, b * level, b * level, level);
        benchmark::DoNotOptimize(sum);
    };
    const double baseline = MedianSeconds([&] { sweep(PairwiseMajority); });
    auto a = Clock::now();
    for (auto _ : state)
        sweep(
            [](const VoxData& g, int x, int y, int z, int l) { return g.GetMajorityColorIndex(x, y, z, l); });
    const double per = std::chrono::duration<double>(Clock::now() - a).count() / double(state.iterations());
    state.counters["vs_baseline"] = per / baseline;
    state.counters["baseline_us_per_block"] = baseline / blocks * 1e6;
}

// The baseline votes on all (64 / level)^3 blocks, 32768 at level 2 and 64 at level 16, but only
// sums the results, without storing a reduced grid.
void BM_Lod(benchmark::State& state) {
    const int level = int(state.range(0));
    const VoxData& d = Grid();
    const double baseline = MedianSeconds([&] {
        int32_t sum = 0;
        for (int i = 0; i < 64; i += level)
            for (int j = 0; j < 64; j += level)
                for (int k = 0; k < 64; k += level) sum += PairwiseMajority(d, i, j, k, level);
        benchmark::DoNotOptimize(sum);
    });
    auto a = Clock::now();
    for (auto _ : state) benchmark::DoNotOptimize(d.GetVoxelDataLOD(level));
    const double per = std::chrono::duration<double>(Clock::now() - a).count() / double(state.iterations());
    state.counters["vs_baseline"] = per / baseline;
}

}  // namespace

// Each level divides 64 evenly, so the blocks cover the grid with no remainder.
BENCHMARK(BM_Majority)->Arg(2)->Arg(4)->Arg(8)->Arg(16)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Lod)->Arg(2)->Arg(4)->Arg(8)->Arg(16)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
