#pragma once
// Trees: one surface block in 30 becomes a candidate; a tree is a trunk of 7 to 10 blocks and
// a round crown of foliage that only fills empty cells.

#include <array>

#include "vocabulary/BlockType.h"
#include "world/terrain/PropRandom.h"
#include "world/terrain/VoxelProp.h"

namespace vg {

class TreeProp : public VoxelProp {
public:
    // Chance of a crown cell at distance class |dx| + |dy| + |dz| - 2 outside the inner cube.
    static const std::array<float, 5> distanceDistribution;

    TreeProp() = default;
    explicit TreeProp(PropRandom random) : _random(std::move(random)) {}

    void TryAdd(int wx, int wy, int wz) override;
    void Draw(World& world) override;

    BlockType GetFoliageFromFoliageDistribution();
    void TryCreatingFoliage(World& world, int wx, int wy, int wz, BlockType foliageType);
    static void TrySetFoliage(World& world, int wx, int wy, int wz, BlockType foliageType);

    // Crown reach around the top trunk block.
    static constexpr int CrownRadius = 2;
    static constexpr int MaxTrunkHeight = 11;

private:
    PropRandom _random;
};

}  // namespace vg
