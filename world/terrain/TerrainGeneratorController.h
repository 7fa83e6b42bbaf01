#pragma once
// Generates one world on its own and saves it to its file, for producing world files outside
// play. No meshing and no props.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "vocabulary/Vector3i.h"
#include "world/terrain/TerrainGenerator.h"

namespace vg {

class World;

class TerrainGeneratorController : public engine::Component {
public:
    // Configured fields.
    std::string _worldId;
    Vector3i _worldSize{1, 1, 1};  // in chunks
    engine::Ref<TerrainGenerator> _terrainGenerator;
    // The ambient light of the world data (the only value of it this controller reads).
    uint8_t _worldDataAmbientLight = 255;

    void OnStart() override;
    void OnDestroy() override;

    // The generated world, once the routine has made it.
    World* GeneratedWorld() const { return _world.get(); }
    bool Saved() const { return _saved; }

private:
    engine::Routine Generate();

    std::unique_ptr<World> _world;
    bool _saved = false;
};

}  // namespace vg
