/*
 * Builds land column by column: noise and a curve on both axes give a surface height, and
 * CreateColumn picks each cell's block from its distance to that height. BeginGeneration has to
 * come before the columns, since ColumnHeight reads the noise.
 */
#include "world/terrain/FlatLandTerrainGenerator.h"

#include "world/Block.h"
#include "world/World.h"

namespace vg {

int FlatLandTerrainGenerator::ColumnHeight(const World& world, int x, int z) {
    const float n = _simplexNoise3D->CoherentNoise(float(x), 0, float(z), 1, 50, 0.5f, 2, 0.9f);
    const float fx = float(x) / float(world.WorldVisibleSizeX());
    const float fz = float(z) / float(world.WorldVisibleSizeZ());
    // With n = 0.1, _terrainHeight = 5 and both curves at 1, this is (5 + 5) * 1 * 2 = 20.
    const int h = NearestEven((n * 50 + _terrainHeight) *
                              (_terrainCurve.Evaluate(fx) * _terrainCurve.Evaluate(fz)) * 2);
    // A height of 1 would put the surface at y = 0, which the base floor takes.
    return h == 1 ? 2 : h;
}

engine::Routine FlatLandTerrainGenerator::CreateWorldFromSeed(World& world) {
    BeginGeneration(true);
    engine::Routine columns = GenerateColumns(
        world, [this, &world](int x, int z) { return ColumnHeight(world, x, z); }, ColumnsOf(*this, world));
    co_await columns;
}

void FlatLandTerrainGenerator::CreateColumn(World& world, int x, int y, int z, int h) {
    // For h = 6: base floor at 0, filling at 1 to 4, surface at 5, the Height marker at 6 and air
    // above.
    if (y <= 0) {
        Put(world, x, y, z, _baseFloor, Block::MinLight);
    } else if (y < h - 1) {
        Put(world, x, y, z, _bellowSurface, Block::MinLight);
    } else if (y == h - 1) {
        Put(world, x, y, z, _surface, Block::MinLight);
        OfferTree(x, y, z);
    } else if (y == h) {
        Put(world, x, y, z, BlockType::Height, Block::MaxLight);
    } else {
        Put(world, x, y, z, BlockType::Air, Block::MaxLight);
    }
}

}  // namespace vg
