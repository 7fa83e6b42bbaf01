/*
 * Simulates fountain water in passes over sets of cell positions. The hooks and the start-up scan
 * put cells into _blocksToProcess; a pass drains the cells rejected by the pass before, then tests
 * the queued cells and lets those that keep their water flow on. New water and the neighbours of
 * drained cells are queued for the next pass, so changes travel in steps. _parentDictionary
 * remembers which cell feeds which, and a cell whose feeder is gone is rejected. Cells at
 * MaxWaterFlow need no feeder and leave only through Cascade. Public entry points call TakeWorld
 * first, so that old positions are not applied to a new world.
 */
#include "world/terrain/WaterFountainFluidController.h"

#include <array>

#include "engine/core/Object.h"
#include "world/ChunkRenderer.h"
#include "world/World.h"
#include "world/WorldHooks.h"
#include "world/terrain/WaterFlow.h"
#include "world/terrain/WorldGuard.h"

namespace vg {

namespace {

engine::Ref<WaterFountainFluidController>& InstanceRef() {
    static engine::Ref<WaterFountainFluidController> instance;
    return instance;
}

constexpr std::array<std::array<int, 2>, 4> kSides{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};

}  // namespace

WaterFountainFluidController* WaterFountainFluidController::Instance() {
    return InstanceRef().Get();
}

void WaterFountainFluidController::OnCreate() {
    InstanceRef() = this;
    auto& hooks = WorldHooks::Get();
    // The hooks look the controller up on each call instead of capturing this, so a call after its
    // destruction does nothing.
    hooks.updateFountainNeighbours = [](const Block& b) {
        if (auto* c = Instance()) c->UpdateWaterFountainNeighbors(b);
    };
    hooks.registerFountainToRemove = [](const Block& b) {
        if (auto* c = Instance()) c->RegisterMaxWaterFountainToRemove(b);
    };
    hooks.processFountain = [](const Block& b) {
        if (auto* c = Instance()) c->ProcessWaterFountain(b);
    };
}

void WaterFountainFluidController::OnStart() {
    StartRoutine(Simulate(), "WaterFountainFluidController.Simulate");
}

void WaterFountainFluidController::OnDestroy() {
    // If a newer controller has taken over, the instance and the hooks belong to it and must stay.
    if (InstanceRef().Get() == this) {
        InstanceRef().Reset();
        auto& hooks = WorldHooks::Get();
        hooks.updateFountainNeighbours = nullptr;
        hooks.registerFountainToRemove = nullptr;
        hooks.processFountain = nullptr;
    }
    _world = nullptr;
    _token = {};
}

World* WaterFountainFluidController::TakeWorld() {
    World* live = World::Instance();
    // A new world could sit at the address of an old one, so the pointer test alone is not enough
    // and the token is tested too.
    if (live != _world || !WorldGuard::Alive(_token)) {
        // Positions of another world mean nothing here.
        _processingWaterFountainSet.clear();
        _blockToRemove.clear();
        _blocksToProcess.clear();
        _maxWaterToRemove.clear();
        _parentDictionary.clear();
        _world = live;
        _token = WorldGuard::Take(live);
    }
    return _world;
}

std::optional<Vector3i> WaterFountainFluidController::RememberedParent(const Vector3i& position) const {
    auto it = _parentDictionary.find(position);
    if (it == _parentDictionary.end()) return std::nullopt;
    return it->second;
}

void WaterFountainFluidController::RegisterWaterFountains() {
    StartRoutine(RegisterRoutine(), "RegisterWaterFountains");
}

// Simulation passes may run between two slices and use up what is queued so far; this does no
// harm, as each slice adds its own cells.
engine::Routine WaterFountainFluidController::RegisterRoutine() {
    World* const world = TakeWorld();
    if (!world) co_return;
    const WorldGuard::Token token = _token;
    const int sx = world->WorldVisibleSizeX(), sy = world->WorldVisibleSizeY(),
              sz = world->WorldVisibleSizeZ();
    for (int x = 0; x < sx; ++x) {
        for (int y = 0; y < sy; ++y)
            for (int z = 0; z < sz; ++z)
                if (Block::IsWaterFountain(BlockType(world->RawType(world->CellIndex(x, y, z)))))
                    _blocksToProcess.insert({x, y, z});
        co_await engine::NextFrame{};
        // TakeWorld has already dropped the old positions if the world changed; going on would add
        // cells of the old world to the new bookkeeping.
        if (!WorldGuard::Alive(token) || TakeWorld() != world) co_return;
    }
}

// Reads the cell again by position, so a block that has stopped being fountain water since the
// handle was made is not queued.
void WaterFountainFluidController::ProcessWaterFountain(const Block& block) {
    World* world = TakeWorld();
    if (world && world->Get(block.X(), block.Y(), block.Z()).IsWaterFountain())
        _blocksToProcess.insert(block.Position());
}

// Covers all 26 cells around the position, diagonals included. Needs a non-null _world, which the
// callers check.
void WaterFountainFluidController::QueueFountainNeighbours(const Vector3i& p) {
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            for (int dz = -1; dz <= 1; ++dz) {
                if (dx == 0 && dy == 0 && dz == 0) continue;
                const Vector3i n{p.x + dx, p.y + dy, p.z + dz};
                if (_world->Get(n.x, n.y, n.z).IsWaterFountain()) _blocksToProcess.insert(n);
            }
}

void WaterFountainFluidController::UpdateWaterFountainNeighbors(const Block& block) {
    if (!TakeWorld()) return;
    const Vector3i p = block.Position();
    // A cell that stopped being fountain water needs no feeder any more.
    if (!_world->Get(p.x, p.y, p.z).IsWaterFountain()) _parentDictionary.erase(p);
    QueueFountainNeighbours(p);
}

// Must be called while the cell still holds source water; once it is air, nothing is registered
// and the column below it stays.
void WaterFountainFluidController::RegisterMaxWaterFountainToRemove(const Block& block) {
    if (!TakeWorld()) return;
    if (_world->Get(block.X(), block.Y(), block.Z()).Type() == MaxWaterFlow)
        _maxWaterToRemove.insert(block.Position());
}

engine::Routine WaterFountainFluidController::Simulate() {
    // The controller can be destroyed during a wait, so self is tested before any member is
    // touched.
    engine::Ref<WaterFountainFluidController> self(this);
    co_await WorldGuard::UntilLightingIdle();
    if (!self) co_return;
    TakeWorld();
    ProcessAll();
    Cascade();
    for (;;) {
        co_await engine::WaitForSeconds(StepSeconds);
        co_await WorldGuard::UntilLightingIdle();
        if (!self) co_return;
        Step();
    }
}

// The order matters: Drain queues the neighbours of the cells it empties, and these must be in
// _blocksToProcess before it is copied and cleared. What ProcessAll and Cascade add afterwards is
// kept for the next pass.
void WaterFountainFluidController::Step() {
    if (TakeWorld()) Drain();
    _processingWaterFountainSet.clear();
    for (const Vector3i& p : _blocksToProcess)
        if (!_blockToRemove.count(p)) _processingWaterFountainSet.insert(p);
    _blockToRemove.clear();
    _blocksToProcess.clear();
    ProcessAll();
    Cascade();
}

void WaterFountainFluidController::Drain() {
    for (const Vector3i& p : _blockToRemove) {
        Block b = _world->Get(p.x, p.y, p.z);
        if (b.IsWaterFountain()) DestroyFountainBlock(b);
        QueueFountainNeighbours(p);
        // Without its entry, a cell that is wetted again later can look for a new feeder.
        _parentDictionary.erase(p);
    }
}

void WaterFountainFluidController::ProcessAll() {
    const PositionSet processing = std::move(_processingWaterFountainSet);
    // A moved-from set has no guaranteed content, so it is emptied explicitly.
    _processingWaterFountainSet.clear();
    for (const Vector3i& p : processing) {
        if (!_world) {
            _blockToRemove.insert(p);
            continue;
        }
        Block b = _world->Get(p.x, p.y, p.z);
        const std::optional<Vector3i> parent = GetParent(b);
        const BlockType flow = b.Type();
        if (!b.IsWaterFountain() || !CheckIfShouldBeFountain(b, parent)) {
            // The water is only marked here and goes in the next pass, which makes a cut-off
            // stream dry up cell by cell from its feeder outwards.
            _blockToRemove.insert(p);
            continue;
        }
        Block below = _world->Get(p.x, p.y - 1, p.z);
        const uint8_t level = ToByte(flow);
        // On solid ground a cell gives its sides one level less: level 5 makes 4, which makes 3.
        // Below WaterFountain1 spreading ends. Over an open cell the water falls with its level
        // unchanged.
        if (below.IsSolid() && level >= ToByte(BlockType::WaterFountain1) && level <= ToByte(MaxWaterFlow)) {
            for (auto [dx, dz] : kSides)
                TryToCreateWaterFountainBlockAt(_world->Get(p.x + dx, p.y, p.z + dz), b,
                                                BlockType(level - 1));
        } else {
            // The ground under this cell has opened, so the side water it used to feed is marked
            // for removal before the fall begins.
            if (!below.IsWater()) RemoveSideNeighborsIfNeeded(b, below);
            TryToCreateWaterFountainBlockAt(below, b, flow);
        }
    }
}

// Water falling from a source keeps MaxWaterFlow and so counts as a source itself, which the
// feeder test would keep forever. This removes such a column from the top, one cell per pass:
// three cells take three passes.
void WaterFountainFluidController::Cascade() {
    if (!_world) return;
    // Registering the cell below inserts into _maxWaterToRemove, so the loop runs over a set of
    // its own and the new entry waits for the next pass.
    const PositionSet sources = std::move(_maxWaterToRemove);
    _maxWaterToRemove.clear();
    for (const Vector3i& m : sources) {
        Block b = _world->Get(m.x, m.y, m.z);
        if (b.Type() == MaxWaterFlow) {
            DestroyFountainBlock(b);
            QueueFountainNeighbours(m);
        }
        // Done even when this cell was no longer a source, so a block broken in the meantime does
        // not stop the removal further down.
        RegisterMaxWaterFountainToRemove(_world->Get(m.x, m.y - 1, m.z));
    }
}

// A remembered feeder is returned without looking at the world; CheckIfShouldBeFountain tests
// whether it still holds water. If it does not, the cell drains even when another neighbour could
// feed it, and that neighbour, queued again by Drain, may refill it.
std::optional<Vector3i> WaterFountainFluidController::GetParent(const Block& b) {
    const Vector3i p = b.Position();
    if (auto it = _parentDictionary.find(p); it != _parentDictionary.end()) {
        // A source keeps its water without a feeder: its entry is dropped.
        if (b.Type() != MaxWaterFlow) return it->second;
        _parentDictionary.erase(it);
    }
    const uint8_t type = ToByte(b.Type());
    if (b.Type() == MaxWaterFlow) return std::nullopt;
    const uint8_t limit = ToByte(BlockType::Lamp);
    std::optional<Vector3i> found;
    const Block above = _world->Get(p.x, p.y + 1, p.z);
    // Falling water has the same level as the cell above it, so that cell is preferred as the
    // feeder.
    if (ToByte(above.Type()) == type && type < limit) {
        found = above.Position();
    } else {
        for (auto [dx, dz] : kSides) {
            const uint8_t side = ToByte(_world->Get(p.x + dx, p.y, p.z + dz).Type());
            // A side feeder must be strictly higher. If equal levels counted, two neighbouring
            // cells could feed each other and never drain.
            if (side > type && side < limit) {
                found = Vector3i{p.x + dx, p.y, p.z + dz};
                break;
            }
        }
    }
    if (found) _parentDictionary[p] = *found;
    return found;
}

bool WaterFountainFluidController::CheckIfShouldBeFountain(const Block& b,
                                                           const std::optional<Vector3i>& parent) const {
    if (b.Type() == MaxWaterFlow) return true;
    return parent && _world->Get(parent->x, parent->y, parent->z).IsWaterFountain();
}

void WaterFountainFluidController::TryToCreateWaterFountainBlockAt(const Block& target, const Block&,
                                                                   BlockType level) {
    // Outside the world there is no chunk to write to.
    if (!target.GetChunk()) return;
    const BlockType t = target.Type();
    // Existing fountain water is refused as well, so a cell keeps the level it first got until it
    // drains.
    if (t != BlockType::Air && t != BlockType::Height && t != BlockType::Water) return;
    if (SetBlockToWaterFountain(target, level)) {
        SetChunkDirty(target);
        // Reads the cell again, so water that lava has just used up is not queued.
        ProcessWaterFountain(target);
    }
}

// Marks only sides exactly one level lower, the level this cell hands out. Cells further out lose
// their feeder and follow in later passes. If the cell below already has the same level, the fall
// is established and nothing is marked.
void WaterFountainFluidController::RemoveSideNeighborsIfNeeded(const Block& b, const Block& below) {
    if (below.Type() == b.Type()) return;
    const Vector3i p = b.Position();
    const int lower = int(ToByte(b.Type())) - 1;
    for (auto [dx, dz] : kSides) {
        Block side = _world->Get(p.x + dx, p.y, p.z + dz);
        if (side.IsWaterFountain() && int(ToByte(side.Type())) == lower)
            _blockToRemove.insert(side.Position());
    }
}

void WaterFountainFluidController::DestroyFountainBlock(Block block) {
    if (!block.IsWaterFountain()) return;
    SetChunkDirty(block);
    SetBlockToAir(block);
}

void WaterFountainFluidController::SetBlockToAir(Block block) {
    block.SetType(BlockType::Air);
    SetChunkDirty(block);
    ChunkRenderer::UpdateHeightColumn(*_world, block.X(), block.Z());
}

// True means the water was placed, not that it is still there: the lava rule at the end may
// already have turned the cell back to air.
bool WaterFountainFluidController::SetBlockToWaterFountain(Block block, BlockType level) {
    if (block.Type() == BlockType::WorldBound || !block.GetChunk()) return false;
    block.SetType(level);
    ChunkRenderer::UpdateHeightColumn(*_world, block.X(), block.Z());
    CheckForLavaBelowWaterBlock(block);
    return true;
}

void WaterFountainFluidController::CheckForLavaBelowWaterBlock(const Block& block) {
    // When the water is used up, the neighbours are queued again, the feeder among them. It
    // retries in the next pass, and so on until the stone has left the lava memory and the water
    // stays.
    if (WaterFlow::UpdateLavaToHardStoneIfNeeded(block)) UpdateWaterFountainNeighbors(block);
}

void WaterFountainFluidController::SetChunkDirty(const Block& block) {
    block.UpdateNeighbourBlocks();
}

}  // namespace vg
