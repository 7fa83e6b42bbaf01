/*
 * Runs one routine at start that builds a world from the configured fields, has the generator fill
 * it and writes it to its file. Without a generator the routine ends before a world exists.
 */
#include "world/terrain/TerrainGeneratorController.h"

#include "engine/core/Log.h"
#include "world/World.h"

namespace vg {

void TerrainGeneratorController::OnStart() {
    StartRoutine(Generate(), "TerrainGeneratorController.Generate");
}

void TerrainGeneratorController::OnDestroy() {
    _world.reset();
}

engine::Routine TerrainGeneratorController::Generate() {
    TerrainGenerator* generator = _terrainGenerator.Get();
    if (!generator) {
        // Saving an empty world under the id would overwrite a good file with nothing.
        engine::Log::Error("<color=cyan>[Voxel]</color> No terrain generator: nothing generated");
        co_return;
    }
    _world = std::make_unique<World>(_worldId, nullptr, _worldSize, _worldDataAmbientLight);
    co_await generator->CreateWorldFromSeed(*_world);
    // Destruction during the wait resets _world, and another world may have become the live one;
    // in either case nothing is saved.
    if (!_world || World::Instance() != _world.get()) co_return;
    _world->SaveSync(true, false);
    _saved = true;
}

}  // namespace vg
