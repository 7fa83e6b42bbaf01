/*
 * Collects tree spots while terrain is generated, then grows a trunk and a crown at each one.
 * TryAdd must have filled _position before Draw runs, and Draw leaves the list untouched. Heights,
 * foliage types and crown gaps come from _random in turn, so reordering the draws changes the
 * trees.
 */
#include "world/terrain/TreeProp.h"

#include <cstdlib>

#include "world/Block.h"
#include "world/World.h"

namespace vg {

const std::array<float, 5> TreeProp::distanceDistribution = {0.468f, 0.383f, 0.292f, 0.197f, 0.099f};

void TreeProp::TryAdd(int wx, int wy, int wz) {
    if (_random.Range(0, 30) == 1) _position.push_back({wx, wy, wz});
}

BlockType TreeProp::GetFoliageFromFoliageDistribution() {
    // The bounds are cumulative: shares of 95, 3, 1 and 1 percent, in the order of the lines.
    const float r = _random.Value();
    if (r < 0.95f) return BlockType::Foliage_007;
    if (r < 0.98f) return BlockType::Foliage_009;
    if (r < 0.99f) return BlockType::Foliage_010;
    return BlockType::Foliage_008;
}

void TreeProp::Draw(World& world) {
    // Relighting and meshing are left to the caller, once for all trees of an area.
    for (const Vector3i& p : _position) {
        const int h = _random.Range(8, 12);
        // The trunk starts one above the recorded position: with h = 8 it fills y + 1 to y + 7,
        // and the crown is centred on that top block.
        for (int i = 1; i <= h - 1; ++i)
            if (world.Contains(p.x, p.y + i, p.z)) world.Get(p.x, p.y + i, p.z).SetType(BlockType::Block_004);
        const BlockType foliage = GetFoliageFromFoliageDistribution();
        TryCreatingFoliage(world, p.x, p.y + h - 1, p.z, foliage);
    }
}

void TreeProp::TryCreatingFoliage(World& world, int wx, int wy, int wz, BlockType foliageType) {
    for (int dx = -CrownRadius; dx <= CrownRadius; ++dx)
        for (int dy = -CrownRadius; dy <= CrownRadius; ++dy)
            for (int dz = -CrownRadius; dz <= CrownRadius; ++dz) {
                const int distance = std::abs(dx) + std::abs(dy) + std::abs(dz);
                const bool inner = std::abs(dx) <= 1 && std::abs(dy) <= 1 && std::abs(dz) <= 1;
                // Outside the inner cube at least one offset is 2, so distance runs from 2 to 6
                // and the index from 0 to 4. The corner (2, 2, 2) uses entry 4 and is filled about
                // one time in ten.
                if (!inner && !(_random.Value() < distanceDistribution[size_t(distance - 2)])) continue;
                TrySetFoliage(world, wx + dx, wy + dy, wz + dz, foliageType);
            }
    if (world.Contains(wx, wy, wz)) {
        Block centre = world.Get(wx, wy, wz);
        if (centre.Type() == BlockType::Air) centre.SetType(foliageType);
    }
}

void TreeProp::TrySetFoliage(World& world, int wx, int wy, int wz, BlockType foliageType) {
    if (!world.Contains(wx, wy, wz)) return;
    Block b = world.Get(wx, wy, wz);
    const BlockType t = b.Type();
    if (t == BlockType::Air || t == BlockType::Height) b.SetType(foliageType);
}

}  // namespace vg
