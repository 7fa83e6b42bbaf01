/*
 * Generator of flat worlds, plugged into the base class's column loop and needing only the
 * configured blocks and _dirtHeight.
 */
#pragma once
// A level world at _dirtHeight, without noise.

#include "world/terrain/TerrainGenerator.h"

namespace vg {

class PlaneTerrainGenerator final : public TerrainGenerator {
public:
    // Configured fields.
    BlockType _baseFloor = BlockType::Lava_003;
    BlockType _aboveBaseFloor = BlockType::Block_002;
    BlockType _bellowSurface = BlockType::Block_000;
    BlockType _surface = BlockType::Block_001;

    // Handed to the column loop for every column because it asks for a height; CreateColumn drops
    // it, so changing it moves no ground.
    static constexpr int UnusedSurfaceHeight = 4;

    engine::Routine CreateWorldFromSeed(World& world) override;
    void CreateColumn(World& world, int x, int y, int z, int surfaceHeight) override;
};

}  // namespace vg
