#pragma once
// Flowing water: a water cell falls while the cell below is open and on the ground spreads
// sideways a limited number of times; water landing on lava turns it into hard stone. Runs as
// frame-stepped routines, most of them through the water-flood queue (5 at once).

#include <optional>
#include <unordered_map>

#include "engine/core/Routine.h"
#include "vocabulary/Vector3i.h"
#include "world/Block.h"

namespace vg {

class World;

class WaterFlow {
public:
    static constexpr int MaxWaterSteps = 3;
    static constexpr float FallSeconds = 0.25f;
    static constexpr float SpreadSeconds = 0.5f;
    // Water landing on lava-made stone keeps vanishing for this long.
    static constexpr double LavaMemorySeconds = 3.0;
    static constexpr int LavaParticleLight = 50;

    // Connects the world core's water seams (new water, broken blocks) to this flow.
    static void Install();
    static void Uninstall();
    // Forgets the lava memory.
    static void Free();

    // The flow of one water cell (the gravity flag has no effect).
    static engine::Routine FloodBlock(Block block, int steps, bool applyGravity = true);
    static bool HorizontalFloodBlock(const Block& block, int offSetX, int offSetZ, int steps);
    // The cell becomes water, its column's sky light is updated and the lava rule applied; true
    // when water remains.
    static bool SetBlockToWater(Block block);
    static void SetBlockToAir(Block block);
    static void DirtyChunkIfWater(const Block& block);
    static bool UpdateLavaToHardStoneIfNeeded(Block block);
    static engine::Routine UpdateWaterNeighborAsync(Block block);
    static std::optional<Block> IsThereWaterBlockNeighbor(const Block& block);

    // Queues a flood on the water-flood queue (false without a routine queue manager).
    static bool QueueFlood(const Block& block, int steps);
    // Placing water: the lava rule, else a flood with the full budget.
    static void StartWaterFlood(const Block& block, int budget);
    // Breaking a block: restarts the flow next to the emptied cell.
    static void CheckWaterNeighbours(const Block& block);

    static size_t LavaMemorySize() { return BlocksThatWasLava().size(); }

private:
    static void MarkDirty(World& world, const Block& block);
    static engine::Routine StartWhenLit(Block block, int budget);
    static std::unordered_map<Vector3i, double, Vector3iHash>& BlocksThatWasLava();
};

}  // namespace vg
