#pragma once
// Rolling land: noise heights shaped across the world by one curve on both axes.

#include "engine/math/AnimationCurve.h"
#include "world/terrain/TerrainGenerator.h"

namespace vg {

class FlatLandTerrainGenerator final : public TerrainGenerator {
public:
    // Configured fields.
    engine::AnimationCurve _terrainCurve = engine::AnimationCurve::Constant(0, 1, 1);
    BlockType _baseFloor = BlockType::HardStone_011;
    BlockType _bellowSurface = BlockType::Block_000;
    BlockType _surface = BlockType::Block_001;

    engine::Routine CreateWorldFromSeed(World& world) override;
    void CreateColumn(World& world, int x, int y, int z, int surfaceHeight) override;
    // The surface height of column (x, z); needs the noise of a started generation.
    int ColumnHeight(const World& world, int x, int z);
};

}  // namespace vg
