#pragma once
// Islands in a sea, with noise caves under the land.

#include "engine/math/AnimationCurve.h"
#include "world/terrain/TerrainGenerator.h"

namespace vg {

class IsleTerrainGenerator final : public TerrainGenerator {
public:
    // Configured fields.
    engine::AnimationCurve _terrainCurve = engine::AnimationCurve::Constant(0, 1, 1);
    engine::AnimationCurve _terrainCurveZ = engine::AnimationCurve::Constant(0, 1, 1);
    BlockType _baseFloor = BlockType::Lava_003;
    BlockType _oceanBaseFloor = BlockType::HardStone_011;
    BlockType _aboveBaseFloor = BlockType::Block_002;
    BlockType _oceanBellowSurface = BlockType::Block_013;
    BlockType _bellowSurface = BlockType::Block_000;
    BlockType _surface = BlockType::Block_001;

    engine::Routine CreateWorldFromSeed(World& world) override;
    void BeginColumn(World& world, int x, int z, int surfaceHeight);
    void CreateColumn(World& world, int x, int y, int z, int surfaceHeight) override;
    int ColumnHeight(const World& world, int x, int z);
    // ColumnHeight of every column of slice x into `out` (the same values, the noise sampled
    // four columns at a time).
    void SliceHeights(const World& world, int x, std::vector<int>& out);

private:
    // The sea rule writes y = 2 and 3 ahead of the loop; only those cells are passed over (a
    // previous world's water at the same place is not kept).
    int _aheadX = -1, _aheadZ = -1;
    int HeightOf(const World& world, int x, int z, float noise) const;
};

}  // namespace vg
