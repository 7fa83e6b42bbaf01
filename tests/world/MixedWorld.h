#pragma once
// A small world of every sort of cell the light engine and the mesher treat apart.

#include <iterator>
#include <random>

#include "world/Block.h"
#include "world/World.h"

namespace worldtest {

using vg::Block;
using vg::BlockType;
using vg::World;

struct Mix {
    const char* name;
    int spread;
    uint8_t ambient;
    unsigned seed;
    int lamps;       // lamps and lights scattered in caves and on the surface
    bool overhangs;  // floating slabs that shade the ground
};

// Uneven ground of stone with caves, water in the hollows, foliage, glass, half blocks, model
// kinds, lava, stale height markers, a few Unknown and WorldBound bytes, and random old light.
inline void MixedWorld(World& w, const Mix& m) {
    std::mt19937 rng(m.seed);
    auto pick = [&](int n) { return int(rng() % unsigned(n)); };
    const BlockType odd[] = {BlockType::Glass_015,
                             BlockType::Foliage_007,
                             BlockType::HalfTop_BrickA_080,
                             BlockType::Lava_003,
                             BlockType::Height,
                             BlockType(116),
                             BlockType(130),
                             BlockType(16),
                             BlockType::Water,
                             BlockType::Unknown,
                             BlockType::WorldBound,
                             BlockType::Foliage_007,
                             BlockType::BrickA_006,
                             BlockType::HalfBottom_BrickB_083};
    for (int x = 0; x < w.WorldVisibleSizeX(); ++x)
        for (int z = 0; z < w.WorldVisibleSizeZ(); ++z) {
            const int ground = 3 + (x * 7 + z * 3) % 5 + pick(3);
            for (int y = 0; y < w.WorldVisibleSizeY(); ++y) {
                BlockType t = y < ground ? BlockType::Block_001 : y < 6 ? BlockType::Water : BlockType::Air;
                if (y < ground && y > 0 && pick(6) == 0) t = BlockType::Air;  // caves
                if (pick(9) == 0) t = odd[pick(int(std::size(odd)))];
                if (m.overhangs && y == 11 && (x / 4 + z / 4) % 2 == 0) t = BlockType::Block_002;
                Block b = w.Get(x, y, z);
                b.SetType(t);
                w.WriteRawLight(w.CellIndex(x, y, z), uint8_t(rng()));
            }
        }
    for (int i = 0; i < m.lamps; ++i)
        w.Get(pick(w.WorldVisibleSizeX()), pick(w.WorldVisibleSizeY()), pick(w.WorldVisibleSizeZ()))
            .SetType(i % 3 ? BlockType::Lamp : BlockType::Light);
}

}  // namespace worldtest
