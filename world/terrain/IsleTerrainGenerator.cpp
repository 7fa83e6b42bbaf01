/*
 * Builds islands with caves and surrounding water from noise shaped by a separate curve on each
 * axis. Heights are sampled one x slice at a time and cached, then CreateColumn turns each height
 * into blocks, choosing land or ocean by comparing it with _waterHeight. An ocean column writes
 * its water cells early and marks itself in _aheadX and _aheadZ, so the cells of a column must be
 * made in rising y.
 */
#include "world/terrain/IsleTerrainGenerator.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "world/Block.h"
#include "world/World.h"

namespace vg {

namespace {
// Shared by ColumnHeight and SliceHeights, which must sample with the same settings to agree on a
// column's height.
constexpr int kOctaves = 1, kMultiplier = 10;
constexpr float kAmplitude = 0.5f, kLacunarity = 2, kPersistence = 0.9f;
}  // namespace

int IsleTerrainGenerator::ColumnHeight(const World& world, int x, int z) {
    return HeightOf(world, x, z,
                    _simplexNoise3D->CoherentNoise(float(x), 0, float(z), kOctaves, kMultiplier, kAmplitude,
                                                   kLacunarity, kPersistence));
}

void IsleTerrainGenerator::SliceHeights(const World& world, int x, std::vector<int>& out) {
    const int sz = world.WorldVisibleSizeZ();
    std::vector<engine::Vector3> points;
    points.reserve(size_t(sz));
    // Point z of the list is column z, so noise and out can be indexed by z directly.
    for (int z = 0; z < sz; ++z) points.emplace_back(float(x), 0.f, float(z));
    std::vector<float> noise(points.size());
    _simplexNoise3D->CoherentNoises(points.data(), points.size(), noise.data(), kOctaves, kMultiplier,
                                    kAmplitude, kLacunarity, kPersistence);
    out.resize(points.size());
    for (int z = 0; z < sz; ++z) out[size_t(z)] = HeightOf(world, x, z, noise[size_t(z)]);
}

int IsleTerrainGenerator::HeightOf(const World& world, int x, int z, float n) const {
    const float fx = float(x) / float(world.WorldVisibleSizeX());
    const float fz = float(z) / float(world.WorldVisibleSizeZ());
    // With n = 0.2, _terrainHeight = 4 and curves at 1 and 0.5, this is (2 + 4) * 1 * 0.5 * 2 = 6.
    return NearestEven((n * 10 + _terrainHeight) * _terrainCurve.Evaluate(fx) * _terrainCurveZ.Evaluate(fz) *
                       2);
}

engine::Routine IsleTerrainGenerator::CreateWorldFromSeed(World& world) {
    BeginGeneration(true);
    // Clears the mark of an earlier generation, which would otherwise make a column with the same
    // x and z skip y = 2 and 3.
    _aheadX = _aheadZ = -1;
    // The heights of a slice are sampled together when its first column is asked for.
    auto heights = std::make_shared<std::pair<int, std::vector<int>>>(-1, std::vector<int>{});
    engine::Routine columns = GenerateColumns(
        world,
        [this, &world, heights](int x, int z) {
            // The cache starts at slice -1, so the first column always samples. It holds one
            // slice: going through x in order samples each once, while jumping between slices
            // would sample again.
            if (heights->first != x) {
                SliceHeights(world, x, heights->second);
                heights->first = x;
            }
            return heights->second[size_t(z)];
        },
        ColumnsOf(*this, world));
    co_await columns;
}

// For h = 12 the sampled range is y = 2 to 8. For h = 5 the upper end is 1, below the start, so
// there are no cave cells. The world's top row caps the range for tall columns.
void IsleTerrainGenerator::BeginColumn(World& world, int x, int z, int h) {
    // The cave cells of the column (y = 2 to h - 4), sampled together.
    SampleCaves(x, z, 2, std::min(h - 4, world.WorldVisibleSizeY() - 1));
}

// A land column with h = 12 gets the base floor at 0, Block_002 at 1, cave cells at 2 to 8,
// Block_000 at 9 and 10, the top block at 11, the Height marker at 12 and air above.
void IsleTerrainGenerator::CreateColumn(World& world, int x, int y, int z, int h) {
    // The y = 1 step of an ocean column has already written these two cells; going on would
    // overwrite the water and its marker.
    if ((y == 2 || y == 3) && x == _aheadX && z == _aheadZ) return;
    // Strictly above the water: with _waterHeight = 6, a height of 7 is land and 6 is ocean.
    const bool land = _waterHeight < h;
    if (y <= 0) {
        Put(world, x, y, z, land ? _baseFloor : _oceanBaseFloor, Block::MinLight);
    } else if (y == 1) {
        if (land) {
            Put(world, x, y, z, BlockType::Block_002, Block::MinLight);
        } else {
            Put(world, x, 1, z, BlockType::Block_013, Block::MinLight);
            Put(world, x, 2, z, BlockType::Water, Block::MaxLight);
            Put(world, x, 3, z, BlockType::Height, Block::MaxLight);
            _aheadX = x;
            _aheadZ = z;
        }
    } else if (y <= h - 4) {
        // Cave air is dark until the light pass reaches it.
        const int density = CaveDensity(x, y, z);
        // Zero density leaves a cave opening; other values are filled.
        Put(world, x, y, z, density == 0 ? BlockType::Air : _aboveBaseFloor, Block::MinLight);
    } else if (y <= h - 2) {
        Put(world, x, y, z, BlockType::Block_000, Block::MinLight);
    } else if (y == h - 1) {
        // Only top blocks at or above _dirtHeight get the surface block and may carry a tree.
        if (y >= _dirtHeight) {
            Put(world, x, y, z, _surface, Block::MinLight);
            OfferTree(x, y, z);
        } else {
            // Land just one above the water still gets the ocean block: with _waterHeight = 6, h =
            // 7 takes _oceanBellowSurface and h = 8 takes _bellowSurface.
            Put(world, x, y, z, _waterHeight + 1 < h ? _bellowSurface : _oceanBellowSurface, Block::MinLight);
        }
    } else if (y == h) {
        // Open cells take _ambient here, whereas the water cells written ahead use MaxLight.
        Put(world, x, y, z, BlockType::Height, _ambient);
    } else {
        Put(world, x, y, z, BlockType::Air, _ambient);
    }
}

}  // namespace vg
