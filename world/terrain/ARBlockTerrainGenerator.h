#pragma once
// A thin flat plate made in a single step (no noise, no props).

#include "world/terrain/TerrainGenerator.h"

namespace vg {

class ARBlockTerrainGenerator : public TerrainGenerator {
public:
    engine::Routine CreateWorldFromSeed(World& world) override;
    void CreateColumn(World& world, int x, int y, int z);
};

}  // namespace vg
