/*
 * Runs the steps shared by the generators: preparing props and noise, writing columns over several
 * frames, then drawing and relighting the props. BeginGeneration comes first, because the column
 * writers use its noise and record trees in its props, which DrawProps later draws. Both long
 * routines can outlive the world or the generator while suspended, so they check for both after
 * waiting.
 */
#include "world/terrain/TerrainGenerator.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "world/Block.h"
#include "world/OpeningBudget.h"
#include "world/World.h"
#include "world/terrain/PropRelighter.h"
#include "world/terrain/TreeProp.h"
#include "world/terrain/WorldGuard.h"

namespace vg {

namespace {
constexpr const char* kLogPrefix = "<color=cyan>[Voxel]</color> ";
}

int NearestEven(float v) {
    // Under the default rounding mode 2.5 becomes 2 and 3.5 becomes 4.
    return int(std::nearbyint(v));
}

engine::Routine TerrainGenerator::CreateWorldFromSeed(World&) {
    co_await engine::NextFrame{};
}

void TerrainGenerator::CreateColumn(World&, int, int, int, int) {}

VoxelProp* TerrainGenerator::Prop(VoxelProp::PropType type) const {
    auto it = _voxelProps.find(type);
    return it == _voxelProps.end() ? nullptr : it->second.get();
}

// Dropping the old props also drops the positions they recorded, so trees of an earlier generation
// are not drawn again.
void TerrainGenerator::BeginGeneration(bool withNoise) {
    _voxelProps.clear();
    _voxelProps.emplace(VoxelProp::PropType::Tree, std::make_unique<TreeProp>(_propRandom));
    if (withNoise) _simplexNoise3D = std::make_unique<SimplexNoise3D>(_seed);
    // Forgets the last sampled column; otherwise CaveDensity could return densities of the
    // previous seed for the same x and z.
    _caves.x = _caves.z = -1;
    engine::Log::Debug(fmt::format("{}Creating World Data", kLogPrefix));
}

void TerrainGenerator::SampleCaves(int x, int z, int fromY, int toY) {
    _caves.x = x;
    _caves.z = z;
    _caves.fromY = fromY;
    // Both ends count: 2 to 15 gives 14 entries. A range with toY below fromY leaves the column
    // empty, and CaveDensity then samples cells singly.
    _caves.density.resize(size_t(std::max(toY - fromY + 1, 0)));
    if (!_caves.density.empty())
        _simplexNoise3D->GetColumnDensities(float(x), fromY, float(z), _caves.density.size(),
                                            _caves.density.data());
}

void TerrainGenerator::OfferTree(int x, int y, int z) {
    if (VoxelProp* tree = Prop(VoxelProp::PropType::Tree)) tree->TryAdd(x, y, z);
}

// The two callbacks are taken by value and so live in the coroutine across its waits; the world is
// only a reference, hence the token.
engine::Routine TerrainGenerator::GenerateColumns(World& world, std::function<int(int x, int z)> height,
                                                  std::function<void(int x, int z, int h)> column) {
    engine::Ref<TerrainGenerator> self(this);
    const WorldGuard::Token target = WorldGuard::Take(&world);
    // Cells are written on the main thread only between passes of the lighting worker.
    co_await WorldGuard::UntilLightingIdle();
    if (!self || !WorldGuard::Alive(target)) co_return;
    const int sx = world.WorldVisibleSizeX(), sz = world.WorldVisibleSizeZ();
    OpeningBudget budget;
    for (int x = 0; x < sx; ++x) {
        for (int z = 0; z < sz; ++z) column(x, z, height(x, z));
        // Checked between slices only, so a slice is always finished within one frame, even when
        // it overruns the budget.
        if (budget.Spent() && x + 1 < sx) {
            co_await engine::NextFrame{};
            // Lighting may have started again during the frame, so the wait is repeated before
            // more cells are written.
            co_await WorldGuard::UntilLightingIdle();
            if (!self || !WorldGuard::Alive(target)) co_return;
            budget.Restart();
        }
    }
}

engine::Routine TerrainGenerator::DrawProps(World& world) {
    if (!_createProps || _voxelProps.empty()) {
        co_await engine::NextFrame{};
        co_return;
    }
    engine::Ref<TerrainGenerator> self(this);
    const WorldGuard::Token target = WorldGuard::Take(&world);
    engine::Log::Debug(fmt::format("{}Creating World Props", kLogPrefix));
    // The loop's iterator points into _voxelProps, so the map must stay unchanged while the
    // routine is suspended.
    for (auto& [type, prop] : _voxelProps) {
        co_await WorldGuard::UntilLightingIdle();
        if (!self || !WorldGuard::Alive(target)) co_return;
        engine::Log::Debug(fmt::format("{}Creating {}", kLogPrefix, PropTypeName(type)));
        prop->Draw(world);
        // Relighting follows the drawing, since it works on the cells the trees have just changed.
        if (type == VoxelProp::PropType::Tree)
            PropRelighter::Relight(world, prop->Position(), TreeProp::CrownRadius,
                                   TreeProp::MaxTrunkHeight + 2);
        co_await engine::NextFrame{};
        // Tested before the loop advances, because stepping the iterator reads this generator's
        // own map.
        if (!self || !WorldGuard::Alive(target)) co_return;
    }
}

}  // namespace vg
