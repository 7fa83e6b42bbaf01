/*
 * Moves water through the world one cell at a time, with routines that wait between steps. Placed
 * water first meets the lava rule and then starts a flood; a broken block looks for water beside
 * or above it and floods from there. A flood either drops its cell by one and hands over to a new
 * routine, or spreads to the sides and queues a flood for each cell it wets. Since the world can
 * change during a wait, the routines take a WorldGuard token first and test it before they touch
 * blocks again. The memory of cooled lava is static and belongs to one world at a time.
 */
#include "world/terrain/WaterFlow.h"

#include <array>
#include <vector>

#include "engine/core/Time.h"
#include "ui/pooling/RoutineQueueManager.h"
#include "world/BlockTypes.h"
#include "world/Chunk.h"
#include "world/ChunkObject.h"
#include "world/ChunkRenderer.h"
#include "world/World.h"
#include "world/WorldHooks.h"
#include "world/terrain/WorldGuard.h"

namespace vg {

namespace {

// The world the lava memory belongs to; another world's memory is dropped.
const World*& LavaWorld() {
    // Only compared, never followed, so it may outlast the world it points to.
    static const World* world = nullptr;
    return world;
}

bool IsWaterType(const Block& b) {
    return b.Type() == BlockType::Water;
}

}  // namespace

// Maps the position of a lava cell that turned to stone to the moment it turned, in seconds since
// start.
std::unordered_map<Vector3i, double, Vector3iHash>& WaterFlow::BlocksThatWasLava() {
    static std::unordered_map<Vector3i, double, Vector3iHash> memory;
    return memory;
}

void WaterFlow::Install() {
    auto& hooks = WorldHooks::Get();
    hooks.startWaterFlood = &WaterFlow::StartWaterFlood;
    hooks.checkWaterNeighbours = &WaterFlow::CheckWaterNeighbours;
}

void WaterFlow::Uninstall() {
    auto& hooks = WorldHooks::Get();
    hooks.startWaterFlood = nullptr;
    hooks.checkWaterNeighbours = nullptr;
}

void WaterFlow::Free() {
    BlocksThatWasLava().clear();
    LavaWorld() = nullptr;
}

void WaterFlow::MarkDirty(World& world, const Block& block) {
    // The cell's chunk, and the chunks beside it when it lies on their border (their faces show it).
    if (Chunk* chunk = block.GetChunk()) chunk->SetDirty();
    world.RefreshNeighborChunksIfNeeded(block.Position());
}

// For the neighbours of an emptied cell: water there now shows a face towards the gap and has to
// be meshed again.
void WaterFlow::DirtyChunkIfWater(const Block& block) {
    World* world = WorldGuard::WorldOf(block);
    if (world && IsWaterType(block)) MarkDirty(*world, block);
}

void WaterFlow::SetBlockToAir(Block block) {
    World* world = WorldGuard::WorldOf(block);
    if (!world) return;
    block.SetType(BlockType::Air);
    ChunkRenderer::UpdateHeightColumn(*world, block.X(), block.Z());
}

// The lava rule runs last and can turn the cell back to air, so a caller must test the result
// before it floods from the cell.
bool WaterFlow::SetBlockToWater(Block block) {
    World* world = WorldGuard::WorldOf(block);
    if (!world) return false;
    block.SetType(BlockType::Water);
    ChunkRenderer::UpdateHeightColumn(*world, block.X(), block.Z());
    return !UpdateLavaToHardStoneIfNeeded(block);
}

// Returns true when the water in the cell was used up, which leaves the cell as air. Lava below
// turns to stone and takes the water with it; stone that was lava a moment ago takes it too; on
// anything else the water stays and the result is false.
bool WaterFlow::UpdateLavaToHardStoneIfNeeded(Block block) {
    World* world = WorldGuard::WorldOf(block);
    if (!world) return false;
    auto& memory = BlocksThatWasLava();
    if (LavaWorld() != world) {
        memory.clear();
        LavaWorld() = world;
    }
    Block below = world->Get(block.X(), block.Y() - 1, block.Z());
    const double now = engine::Time::TimeSinceStart();
    auto vanish = [&] {
        auto& hooks = WorldHooks::Get();
        if (hooks.spawnParticle)
            hooks.spawnParticle(BlockTypes::Get(BlockType::Water), block, LavaParticleLight, 0, true,
                                world->WorldTransform);
        block.SetType(BlockType::Air);
        MarkDirty(*world, block);
    };
    if (below.Type() == BlockType::Lava_003) {
        below.SetType(BlockType::HardStone_011);
        vanish();
        MarkDirty(*world, below);
        memory.try_emplace(below.Position(), now);
        return true;
    }
    if (below.Type() == BlockType::HardStone_011) {
        // Stone made at 10.0 s still takes water at 12.9 s; at 13.0 s its entry is dropped and the
        // water stays. Taking water does not renew the time.
        std::erase_if(memory, [now](const auto& entry) { return now - entry.second >= LavaMemorySeconds; });
        if (memory.count(below.Position())) {
            vanish();
            return true;
        }
    }
    return false;
}

bool WaterFlow::QueueFlood(const Block& block, int steps) {
    RoutineQueueManager* manager = RoutineQueueManager::Instance();
    if (!manager) return false;
    manager->WaterFlood().Run(FloodBlock(block, steps));
    return true;
}

// The caller's cell already holds water. If the lava rule uses it up, no flood is queued, as there
// is nothing left to flow.
void WaterFlow::StartWaterFlood(const Block& block, int budget) {
    if (!World::LightningRunning()) {
        if (!UpdateLavaToHardStoneIfNeeded(block)) QueueFlood(block, budget);
        return;
    }
    // The lava rule writes the cell below: not while the worker is lighting.
    if (RoutineQueueManager* manager = RoutineQueueManager::Instance())
        manager->StartRoutine(StartWhenLit(block, budget), "StartWaterFlood");
}

engine::Routine WaterFlow::StartWhenLit(Block block, int budget) {
    // The token is taken before the first wait, so that a world replaced meanwhile is noticed. The
    // block is a by-value parameter because the routine outlives the call that started it.
    const WorldGuard::Token token = WorldGuard::Take(WorldGuard::WorldOf(block));
    co_await WorldGuard::UntilLightingIdle();
    if (!WorldGuard::Alive(token) || !IsWaterType(block)) co_return;
    if (!UpdateLavaToHardStoneIfNeeded(block)) QueueFlood(block, budget);
}

void WaterFlow::CheckWaterNeighbours(const Block& block) {
    if (RoutineQueueManager* manager = RoutineQueueManager::Instance())
        manager->StartRoutine(UpdateWaterNeighborAsync(block), "UpdateWaterNeighborAsync");
}

// Handles one cell and ends. Falling passes steps on unchanged, while spreading costs one: with 3
// steps on flat ground, the side cells get 2, the next ones 1 and the last ones 0, so water
// reaches 3 cells out. A cell with 0 steps can still fall.
engine::Routine WaterFlow::FloodBlock(Block block, int steps, bool) {
    World* const world = WorldGuard::WorldOf(block);
    const WorldGuard::Token token = WorldGuard::Take(world);
    if (!world) co_return;
    for (;;) {
        co_await WorldGuard::UntilLightingIdle();
        // After a wait the token must be tested first: world is a plain pointer and may only be
        // followed while the token is alive.
        if (!WorldGuard::Alive(token) || !IsWaterType(block)) co_return;
        Block below = world->Get(block.X(), block.Y() - 1, block.Z());
        if (!below.GetChunk()) co_return;  // the lowest layer: the water stays
        if (below.IsSolid()) break;
        co_await engine::WaitForSeconds(FallSeconds);
        co_await WorldGuard::UntilLightingIdle();
        // The player may have changed either cell meanwhile: never overwrite what is there now.
        if (!WorldGuard::Alive(token) || !IsWaterType(block)) co_return;
        below = world->Get(block.X(), block.Y() - 1, block.Z());
        if (below.IsSolid()) continue;  // landed after all: spread
        // The upper cell is emptied before the lower one is filled, so falling water moves instead
        // of multiplying. Over existing water it simply disappears into it.
        SetBlockToAir(block);
        MarkDirty(*world, block);
        if (below.Type() == BlockType::Water) co_return;  // the two merge
        static constexpr std::array<std::array<int, 2>, 4> kSides{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
        for (auto [dx, dz] : kSides) DirtyChunkIfWater(world->Get(block.X() + dx, block.Y(), block.Z() + dz));
        // False means that lava used up the water on landing, so the fall ends here.
        if (SetBlockToWater(below)) {
            MarkDirty(*world, below);
            // The falling continuation lives with the chunk it falls into, outside the queue.
            ChunkObject* host = below.GetChunk()->GetChunkObject();
            if (host) {
                host->StartRoutine(FloodBlock(below, steps), "FloodBlock");
            } else if (RoutineQueueManager* manager = RoutineQueueManager::Instance()) {
                manager->StartRoutine(FloodBlock(below, steps), "FloodBlock");
            }
        }
        co_return;
    }
    if (steps <= 0) co_return;
    --steps;
    co_await engine::WaitForSeconds(SpreadSeconds);
    static constexpr std::array<std::array<int, 2>, 4> kSpread{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};
    for (auto [dx, dz] : kSpread) {
        co_await WorldGuard::UntilLightingIdle();
        if (!WorldGuard::Alive(token)) co_return;
        // A side that is blocked or already wet costs no delay; one that took water holds up the
        // next side by 0.5 s.
        if (HorizontalFloodBlock(block, dx, dz, steps)) co_await engine::WaitForSeconds(SpreadSeconds);
    }
}

// Returns true when water went into a cell, even if lava used it up at once, because the caller
// paces itself by this.
bool WaterFlow::HorizontalFloodBlock(const Block& block, int dx, int dz, int steps) {
    World* world = WorldGuard::WorldOf(block);
    if (!world) return false;
    Block target = world->Get(block.X() + dx, block.Y(), block.Z() + dz);
    if (target.IsSolid() || IsWaterType(target)) return false;
    Block belowTarget = world->Get(block.X() + dx, block.Y() - 1, block.Z() + dz);
    // A cell without a chunk lies outside the world. This also stops spreading in the lowest
    // layer, where there is no cell below the target.
    if (!belowTarget.GetChunk() || !target.GetChunk()) return false;
    // At a ledge the water skips the side cell and appears directly in the open cell one lower,
    // from where its own flood goes on.
    Block cell = belowTarget.IsSolid() ? target : belowTarget;
    if (!SetBlockToWater(cell)) return true;
    MarkDirty(*world, cell);
    QueueFlood(cell, steps);
    return true;
}

engine::Routine WaterFlow::UpdateWaterNeighborAsync(Block block) {
    const WorldGuard::Token token = WorldGuard::Take(WorldGuard::WorldOf(block));
    // The block is still being changed when the hook calls, so the search for water waits until
    // the frame is over.
    co_await engine::WaitForEndOfFrame{};
    co_await WorldGuard::UntilLightingIdle();
    if (!WorldGuard::Alive(token)) co_return;
    if (auto neighbour = IsThereWaterBlockNeighbor(block)) QueueFlood(*neighbour, MaxWaterSteps);
}

std::optional<Block> WaterFlow::IsThereWaterBlockNeighbor(const Block& block) {
    World* world = WorldGuard::WorldOf(block);
    if (!world) return std::nullopt;
    // Above comes first, then the four sides; below is left out because water does not rise. Only
    // the first match is restarted, and its flood wets the emptied cell.
    static constexpr std::array<std::array<int, 3>, 5> kOrder{
        {{0, 1, 0}, {-1, 0, 0}, {1, 0, 0}, {0, 0, -1}, {0, 0, 1}}};
    for (auto [dx, dy, dz] : kOrder) {
        Block n = world->Get(block.X() + dx, block.Y() + dy, block.Z() + dz);
        if (IsWaterType(n)) return n;
    }
    return std::nullopt;
}

}  // namespace vg
