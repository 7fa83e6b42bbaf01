/*
 * Builds noise-shaped hills column by column. ColumnHeight gives the surface, BeginColumn samples
 * the cave densities below it, and CreateColumn then picks each cell by its distance from that
 * surface, reading those densities. The noise must exist first, so BeginGeneration runs before the
 * column loop.
 */
#include "world/terrain/SquareBlockTerrainGenerator.h"

#include <algorithm>

#include "world/Block.h"
#include "world/World.h"

namespace vg {

int SquareBlockTerrainGenerator::ColumnHeight(const World& world, int x, int z) {
    const float n = _simplexNoise3D->CoherentNoise(float(x), 0, float(z), 1, 50, 0.5f, 2, 0.9f);
    // A noise of 0.1 with _terrainHeight 10 gives 15. Only the top is capped; low noise may give a
    // height under the floor layers, which are written regardless.
    return std::min(world.WorldVisibleSizeY() - 1, NearestEven(n * 50 + _terrainHeight));
}

engine::Routine SquareBlockTerrainGenerator::CreateWorldFromSeed(World& world) {
    BeginGeneration(true);
    engine::Routine columns = GenerateColumns(
        world, [this, &world](int x, int z) { return ColumnHeight(world, x, z); }, ColumnsOf(*this, world));
    co_await columns;
}

void SquareBlockTerrainGenerator::BeginColumn(World& world, int x, int z, int h) {
    // The cave cells of the column (y = 2 to h - 5), sampled together.
    SampleCaves(x, z, 2, std::min(h - 5, world.WorldVisibleSizeY() - 1));
}

// For h = 20, caves and rock fill y = 2 to 15, fill takes 16 and 17, air 18 and 19, the surface 20
// and the Height cell 21. Below h = 7 there is no cave range at all.
void SquareBlockTerrainGenerator::CreateColumn(World& world, int x, int y, int z, int h) {
    if (y <= 0) {
        Put(world, x, y, z, _baseFloor, Block::MinLight);
    } else if (y == 1) {
        Put(world, x, y, z, _aboveBaseFloor, Block::MinLight);
    } else if (y <= h - 5) {
        // Cave air is dark until the light pass reaches it.
        const int density = CaveDensity(x, y, z);
        Put(world, x, y, z, density == 0 ? BlockType::Air : _aboveBaseFloor, Block::MinLight);
    } else if (y <= h - 3) {
        Put(world, x, y, z, _bellowSurface, Block::MinLight);
    } else if (y == h) {
        // A top lower than _dirtHeight gets plain fill and is not offered to the trees.
        if (y >= _dirtHeight) {
            Put(world, x, y, z, _surface, Block::MinLight);
            OfferTree(x, y, z);
        } else {
            Put(world, x, y, z, _bellowSurface, Block::MinLight);
        }
    } else if (y == h + 1) {
        Put(world, x, y, z, BlockType::Height, _ambient);
    } else {
        Put(world, x, y, z, BlockType::Air, _ambient);
    }
}

}  // namespace vg
