#pragma once
// Hills straight from the noise, with caves; the surface block floats one cell above its fill.

#include "world/terrain/TerrainGenerator.h"

namespace vg {

class SquareBlockTerrainGenerator final : public TerrainGenerator {
public:
    // Configured fields.
    BlockType _baseFloor = BlockType::Lava_003;
    BlockType _aboveBaseFloor = BlockType::Block_002;
    BlockType _bellowSurface = BlockType::Block_000;
    BlockType _surface = BlockType::Block_001;

    engine::Routine CreateWorldFromSeed(World& world) override;
    void BeginColumn(World& world, int x, int z, int surfaceHeight);
    void CreateColumn(World& world, int x, int y, int z, int surfaceHeight) override;
    int ColumnHeight(const World& world, int x, int z);
};

}  // namespace vg
