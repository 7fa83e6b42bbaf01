#pragma once
// The built-in meadow: rolling ground with a stepped hill, a cliff ledge with a lava pit, a
// pond, trees and flowers, and a brick house with windows, a lamp and a half-brick roof rim.

#include <cstdint>

#include "tools/world_maker/WorldGrid.h"

namespace worldmaker {

class MeadowMap {
public:
    // 6 x 4 x 6 chunks of 8 blocks.
    static constexpr int SizeX = 48, SizeY = 32, SizeZ = 48;
    static constexpr int GroundY = 9;  // the meadow's grass layer
    // Where the house stands (inclusive, x and z) and its floor height.
    static constexpr int HouseX0 = 18, HouseX1 = 26, HouseZ0 = 22, HouseZ1 = 30;

    static WorldGrid Build(uint64_t seed);
};

}  // namespace worldmaker
