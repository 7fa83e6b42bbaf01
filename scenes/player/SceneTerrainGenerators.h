#pragma once
// The scene's terrain generators, one of each kind, and the choice among them: the map's
// generator settings name the kind and give its configured fields. A map naming no known kind
// gets the stand-in hills.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "world/data/TerrainGeneratorSettings.h"

namespace vg {

class FlatLandTerrainGenerator;
class IsleTerrainGenerator;
class PlaneTerrainGenerator;
class SquareBlockTerrainGenerator;
class StandInTerrainGenerator;
class TerrainGenerator;
class World;

class SceneTerrainGenerators : public engine::Component {
public:
    // Configured.
    engine::Ref<FlatLandTerrainGenerator> _flatLand;
    engine::Ref<IsleTerrainGenerator> _isle;
    engine::Ref<PlaneTerrainGenerator> _plane;
    engine::Ref<SquareBlockTerrainGenerator> _squareBlock;
    engine::Ref<StandInTerrainGenerator> _standIn;

    // Configures the generator of the settings' kind and fills the world with it.
    // The settings are taken by value: the routine outlives the caller's copy.
    engine::Routine CreateWorldFromSeed(World& world, TerrainGeneratorSettings settings);
    // The props of the generator that made the latest world (none for the stand-in).
    engine::Routine DrawProps(World& world);

private:
    TerrainGenerator* Configure(const TerrainGeneratorSettings& settings);

    engine::Ref<TerrainGenerator> _used;
};

}  // namespace vg
