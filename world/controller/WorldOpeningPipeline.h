#pragma once
// The world controller's start routine, step by step: loads the map and theme, builds the
// World, fills it from the save file, the map's built-in data or the terrain generator, relights
// it when the lighting version changed, meshes every chunk, places the character and starts the
// game behind the loading screen. What it builds is kept by the controller, which saves and
// frees it.

#include <atomic>
#include <memory>
#include <thread>

#include "engine/core/Routine.h"

namespace vg {

class VoxelWorldController;

class WorldOpeningPipeline {
public:
    explicit WorldOpeningPipeline(VoxelWorldController& controller) : _c(controller) {}
    ~WorldOpeningPipeline() { StopRelight(); }
    WorldOpeningPipeline(const WorldOpeningPipeline&) = delete;
    WorldOpeningPipeline& operator=(const WorldOpeningPipeline&) = delete;

    engine::Routine OpeningSequence();
    // Waits for a relight still running on its thread.
    void StopRelight();

private:
    engine::Routine LoadAssets();
    engine::Routine InitializeWorld();
    void SetupGraphics();
    engine::Routine CreateWorld();
    engine::Routine LoadWorld();
    engine::Routine Relight();
    engine::Routine ForceWorldGeneration();
    engine::Routine CreateWorldMesh();
    void CreateChunkMesh(int x, int y, int z, bool skipCustomModelLight);
    void UpdateProgress(float progress);
    void SetupCharacter();
    void GameStart();

    VoxelWorldController& _c;
    std::thread _relightThread;
    std::shared_ptr<std::atomic<bool>> _relightDone;
};

}  // namespace vg
