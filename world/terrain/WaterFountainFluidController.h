#pragma once
// Fountain water: from a source (WaterFountainMax) water falls keeping its level and on solid
// ground spreads to the four sides one level lower, down to the lowest level; water whose chain
// of feeders no longer reaches a source drains. Simulated in fixed steps of 0.25 s.
//
// Everything is kept by cell position, not by block handle, so the bookkeeping holds whatever
// handle reaches a cell; a step changes cells only while no lighting pass is queued or running.

#include <map>
#include <optional>
#include <set>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "vocabulary/Vector3i.h"
#include "world/Block.h"
#include "world/terrain/WorldGuard.h"

namespace vg {

class World;

class WaterFountainFluidController : public engine::Component {
public:
    static constexpr BlockType MaxWaterFlow = BlockType::WaterFountainMax;
    static constexpr float StepSeconds = 0.25f;

    struct PositionLess {
        bool operator()(const Vector3i& a, const Vector3i& b) const {
            if (a.x != b.x) return a.x < b.x;
            if (a.y != b.y) return a.y < b.y;
            return a.z < b.z;
        }
    };
    using PositionSet = std::set<Vector3i, PositionLess>;

    // The live controller; null once it is destroyed.
    static WaterFountainFluidController* Instance();

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    // Queues every fountain block of the world, one x-slice per frame.
    void RegisterWaterFountains();
    void ProcessWaterFountain(const Block& block);
    void UpdateWaterFountainNeighbors(const Block& block);
    void RegisterMaxWaterFountainToRemove(const Block& block);

    // Runs one simulation pass now (steps 1 to 4 of the routine); for the routine and for tools.
    void Step();

    const PositionSet& BlocksToProcess() const { return _blocksToProcess; }
    const PositionSet& BlocksToRemove() const { return _blockToRemove; }
    size_t ParentCount() const { return _parentDictionary.size(); }
    std::optional<Vector3i> RememberedParent(const Vector3i& position) const;

private:
    engine::Routine Simulate();
    engine::Routine RegisterRoutine();
    // Holds the live world; a changed world drops all bookkeeping.
    World* TakeWorld();
    void ProcessAll();
    void Cascade();
    void Drain();
    void QueueFountainNeighbours(const Vector3i& position);

    std::optional<Vector3i> GetParent(const Block& b);
    bool CheckIfShouldBeFountain(const Block& b, const std::optional<Vector3i>& parent) const;
    void TryToCreateWaterFountainBlockAt(const Block& target, const Block& parent, BlockType level);
    void RemoveSideNeighborsIfNeeded(const Block& b, const Block& below);
    void DestroyFountainBlock(Block block);
    void SetBlockToAir(Block block);
    bool SetBlockToWaterFountain(Block block, BlockType level);
    void CheckForLavaBelowWaterBlock(const Block& block);
    static void SetChunkDirty(const Block& block);

    PositionSet _processingWaterFountainSet;
    PositionSet _blockToRemove;
    PositionSet _blocksToProcess;
    PositionSet _maxWaterToRemove;
    std::map<Vector3i, Vector3i, PositionLess> _parentDictionary;
    World* _world = nullptr;
    WorldGuard::Token _token;
};

}  // namespace vg
