#include "world/terrain/ARBlockTerrainGenerator.h"

#include "engine/core/Object.h"
#include "world/Block.h"
#include "world/ChunkRenderer.h"
#include "world/World.h"
#include "world/terrain/WorldGuard.h"

namespace vg {

engine::Routine ARBlockTerrainGenerator::CreateWorldFromSeed(World& world) {
    // Earlier props must not be drawn into this plate.
    _voxelProps.clear();
    const WorldGuard::Token target = WorldGuard::Take(&world);
    co_await WorldGuard::UntilLightingIdle();
    if (!WorldGuard::Alive(target)) co_return;
    const int sx = world.WorldVisibleSizeX(), sy = world.WorldVisibleSizeY(), sz = world.WorldVisibleSizeZ();
    auto& heights = ChunkRenderer::WorldHeight();
    // The height grid is x-major, one entry per column; a grid of another size is left alone.
    const bool hasGrid = heights.size() == size_t(sx) * size_t(sz);
    for (int x = 0; x < sx; ++x)
        for (int z = 0; z < sz; ++z) {
            if (hasGrid) heights[size_t(x) * sz + z] = 2;
            for (int y = 0; y < sy; ++y) CreateColumn(world, x, y, z);
        }
    co_await engine::NextFrame{};
}

void ARBlockTerrainGenerator::CreateColumn(World& world, int x, int y, int z) {
    if (y == 0) {
        Put(world, x, y, z, BlockType::HardStone_011, Block::MinLight);
    } else if (y == 1) {
        Put(world, x, y, z, BlockType::Block_001, Block::MinLight);
    } else if (y == 2) {
        Put(world, x, y, z, BlockType::Height, Block::MaxLight);
    } else {
        Put(world, x, y, z, BlockType::Air, Block::MaxLight);
    }
}

}  // namespace vg
