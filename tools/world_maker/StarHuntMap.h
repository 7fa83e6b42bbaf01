#pragma once
// The star hunt's world: a round meadow with low stone terraces and sixty stars on three rings
// around the spawn point, at a height the character walks through.

#include <cstdint>
#include <vector>

#include "tools/world_maker/WorldGrid.h"

namespace worldmaker {

class StarHuntMap {
public:
    // 5 x 3 x 5 chunks of 8 blocks.
    static constexpr int SizeX = 40, SizeY = 24, SizeZ = 40;
    static constexpr int GroundY = 6;
    static constexpr int CentreX = 20, CentreZ = 20;

    struct Cell {
        int x, y, z;
    };
    // Where the stars stand: 12, 20 and 28 on rings of radius 6, 11 and 16.
    static std::vector<Cell> StarCells();
    static WorldGrid Build();
};

}  // namespace worldmaker
