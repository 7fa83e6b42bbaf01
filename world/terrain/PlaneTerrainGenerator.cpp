/*
 * Builds a flat world in which a cell's type depends on y and _dirtHeight alone; the height that
 * the column loop passes in is ignored.
 */
#include "world/terrain/PlaneTerrainGenerator.h"

#include "world/Block.h"
#include "world/World.h"

namespace vg {

engine::Routine PlaneTerrainGenerator::CreateWorldFromSeed(World& world) {
    BeginGeneration(false);
    engine::Routine columns = GenerateColumns(
        world, [](int, int) { return UnusedSurfaceHeight; }, ColumnsOf(*this, world));
    co_await columns;
}

void PlaneTerrainGenerator::CreateColumn(World& world, int x, int y, int z, int) {
    // With _dirtHeight 4, fill takes y = 2 and 3, the surface 4 and the Height cell 5. The fixed
    // layers at 0 and 1 are tested first, so a _dirtHeight below 2 yields neither surface nor
    // trees.
    const int d = _dirtHeight;
    if (y <= 0) {
        Put(world, x, y, z, _baseFloor, Block::MinLight);
    } else if (y == 1) {
        Put(world, x, y, z, _aboveBaseFloor, Block::MinLight);
    } else if (y < d) {
        Put(world, x, y, z, _bellowSurface, Block::MinLight);
    } else if (y == d) {
        Put(world, x, y, z, _surface, Block::MinLight);
        OfferTree(x, y, z);
    } else if (y == d + 1) {
        Put(world, x, y, z, BlockType::Height, _ambient);
    } else {
        Put(world, x, y, z, BlockType::Air, _ambient);
    }
}

}  // namespace vg
