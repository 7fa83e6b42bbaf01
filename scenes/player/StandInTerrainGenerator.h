#pragma once
// Stands in for the terrain generators until they arrive: rolling hills from the map's
// generator settings (seed, heights, block kinds), a sea up to the water height, lit once the
// columns are written. Deterministic for a seed.

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "world/data/TerrainGeneratorSettings.h"

namespace vg {

class World;

class StandInTerrainGenerator : public engine::Component {
public:
    static constexpr int SlicesPerFrame = 8;

    TerrainGeneratorSettings _settings;

    engine::Routine CreateWorldFromSeed(World& world);
    int ColumnHeight(const World& world, int x, int z) const;
};

}  // namespace vg
