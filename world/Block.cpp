/*
 * Carries out block operations by handing kind-specific work to the BlockBase of a type, and keeps
 * live 3D models in a table beside the blocks. The table is keyed by Key() alone, so separate
 * Block values for one position find the same model. Spawning and destroying a model update the
 * table, retype the cells the model fills and ask the world for a lighting pass. Init() starts an
 * empty table and Free() drops it; lookups cope with its absence.
 */
#include "world/Block.h"

#include <algorithm>
#include <atomic>
#include <optional>
#include <unordered_map>

#include "world/BlockBase.h"
#include "world/BlockModelInstance.h"
#include "world/Chunk.h"
#include "world/ChunkRenderer.h"
#include "world/World.h"

namespace vg {

namespace {

std::atomic<uint8_t>& Ambient() {
    // Relaxed access is enough for this byte: the load and store are atomic, and no other data is
    // published through it.
    static std::atomic<uint8_t> ambient{255};
    return ambient;
}

// Live models keyed by position (three bytes); main thread only.
struct ModelReference {
    BlockType type;  // the kind that made the model
    std::shared_ptr<BlockModelInstance> modelInstance;
};
using ModelTable = std::unordered_map<uint32_t, ModelReference>;
// An empty optional means there is no table at all. Lookups leave it that way; only EnsureModels()
// and Init() create one.
std::optional<ModelTable>& Models() {
    static std::optional<ModelTable> table;
    return table;
}
ModelTable& EnsureModels() {
    auto& m = Models();
    if (!m) m.emplace();
    return *m;
}

}  // namespace

uint8_t Block::AmbientLight() {
    return Ambient().load(std::memory_order_relaxed);
}
void Block::SetAmbientLight(uint8_t light) {
    Ambient().store(light, std::memory_order_relaxed);
}

std::shared_ptr<BlockModelInstance> Block::ModelInstance() const {
    auto& m = Models();
    if (!m) return nullptr;
    auto it = m->find(Key());
    return it == m->end() ? nullptr : it->second.modelInstance;
}

bool Block::HasModelInstance() const {
    auto& m = Models();
    // Tests for the entry, not the instance: an entry whose instance is null still counts here,
    // while ModelInstance() returns null for it.
    return m && m->count(Key()) > 0;
}

const BlockBase& Block::GetBlockData() const {
    // Looked up from the current type on every call, so the getters below keep no data of their
    // own.
    return BlockTypes::Get(Type());
}
engine::Vector4 Block::GetColor() const {
    return GetBlockData().EmissiveColor();
}
bool Block::IsEmissive() const {
    return GetBlockData().IsEmissive();
}
bool Block::Indestructible() const {
    return GetBlockData().Indestructible();
}
bool Block::Has3DModel() const {
    return GetBlockData().Has3DModel();
}
const std::string& Block::Model() const {
    return GetBlockData().Model();
}
const std::vector<Vector3i>& Block::GetModelFillArea() const {
    return GetBlockData().ModelFill();
}
bool Block::CannotAttachBlocks() const {
    return GetBlockData().CannotAttachBlocks();
}
const std::string& Block::DestroyParticle() const {
    return GetBlockData().DestroyParticle();
}
engine::Vector2 Block::TextureBottomUV() const {
    return GetBlockData().TextureBottomUV();
}
engine::Vector2 Block::TextureTopUV() const {
    return GetBlockData().TextureTopUV();
}
engine::Vector2 Block::TextureLeftUV() const {
    return GetBlockData().TextureLeftUV();
}
engine::Vector2 Block::TextureRightUV() const {
    return GetBlockData().TextureRightUV();
}
engine::Vector2 Block::TextureFrontUV() const {
    return GetBlockData().TextureFrontUV();
}
engine::Vector2 Block::TextureBackUV() const {
    return GetBlockData().TextureBackUV();
}

void Block::Reset() {
    // A block that belongs to a chunk keeps its type; the model entry at its position is erased in
    // both cases.
    if (!_chunk) _type = BlockType::Unknown;
    if (auto& m = Models()) m->erase(Key());
}

// Marks the chunks of all 27 cells around and including this one, so a change on a chunk border
// also reaches the adjoining chunks. Cells without a chunk are skipped.
void Block::UpdateNeighbourBlocks() const {
    if (!_chunk) return;
    World& w = _chunk->GetWorld();
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            for (int dz = -1; dz <= 1; ++dz) {
                Block b = w.Get(_wx + dx, _wy + dy, _wz + dz);
                if (b._chunk) b._chunk->SetDirty();
            }
}

// Visits the 26 surrounding cells, not this one. A block without a chunk uses the global world,
// and nothing is called if there is none. The action receives a local Block, so its reference must
// not be kept after the call.
void Block::ForEachNeighbor(const std::function<void(Block&)>& action) const {
    World* w = _chunk ? &_chunk->GetWorld() : World::Instance();
    if (!w) return;
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            for (int dz = -1; dz <= 1; ++dz) {
                if (dx == 0 && dy == 0 && dz == 0) continue;
                Block b = w->Get(_wx + dx, _wy + dy, _wz + dz);
                action(b);
            }
}

// Every fill offset is taken from this cell, and one solid or WorldBound cell is enough to refuse.
// A block without a chunk has nothing to test against and is accepted, as is a kind with an empty
// fill list.
bool Block::HasEnoughRoomToSpawn3DModel(BlockType type) const {
    if (!_chunk) return true;
    World& w = _chunk->GetWorld();
    for (auto& off : BlockTypes::Get(type).ModelFill()) {
        Block b = w.Get(_wx + off.x, _wy + off.y, _wz + off.z);
        if (b.IsSolid() || b.Type() == BlockType::WorldBound) return false;
    }
    return true;
}

bool Block::Create(BlockType type, const std::function<void(Block&)>& onFinished, bool firstRun) {
    engine::Transform* worldTransform = _chunk ? _chunk->GetWorld().WorldTransform : nullptr;
    if (!BlockTypes::Is3DModelOnly(type) || HasEnoughRoomToSpawn3DModel(type)) {
        // The callback runs before the block is created, so it sees the cell as it was and learns
        // which cell was chosen.
        if (onFinished) onFinished(*this);
        // The base of the type now in the cell handles the creation; the new type is passed as an
        // argument.
        return GetBlockData().Create(*this, type, worldTransform);
    }
    // Limits the search to one level: a retry that lacks room returns false without trying
    // placements of its own or calling onFinished.
    if (!firstRun) return false;
    const auto& placements = BlockTypes::Get(type).ModelPlacements();
    World* w = _chunk ? &_chunk->GetWorld() : nullptr;
    std::optional<Block> last;
    for (auto& off : placements) {
        if (!w) break;
        // Placements are tried in list order on this block's own level. From (5,10,5), an offset
        // of (1,0,0) tries (6,10,5).
        Block cell = w->Get(_wx + off.x, _wy, _wz + off.z);
        last = cell;
        if (cell.IsSolid()) continue;
        if (cell.Create(type, onFinished, false)) return true;
    }
    if (onFinished) {
        // With a single placement the callback gets the cell that was tried, even if it was solid;
        // otherwise it gets this block. For the one offset (1,0,0) from (5,10,5) that is (6,10,5).
        if (placements.size() == 1 && last) {
            onFinished(*last);
        } else {
            onFinished(*this);
        }
    }
    return false;
}

bool Block::Destroy(int light) {
    engine::Transform* worldTransform = _chunk ? _chunk->GetWorld().WorldTransform : nullptr;
    return GetBlockData().Destroy(*this, worldTransform, light);
}

void Block::Spawn3DModel(bool skipCustomModelLight) {
    if (HasModelInstance()) return;
    const BlockBase& base = GetBlockData();
    auto instance = base.Spawn3DModel(*this);
    if (instance) instance->Setup(*this);
    // Stored even when the instance is null, so a second spawn here returns early. The type is
    // recorded before the fill cells are retyped, because Destroy3DModel() needs it to find the
    // right base.
    EnsureModels()[Key()] = ModelReference{Type(), instance};
    if (_chunk) {
        World& w = _chunk->GetWorld();
        for (auto& off : base.ModelFill()) {
            Block cell = w.Get(_wx + off.x, _wy + off.y, _wz + off.z);
            if (cell._chunk) cell.SetType(BlockType::ModelFill);
        }
    }
    if (!skipCustomModelLight) StartModelRelight(ChunkRenderer::LightSpread());
}

void Block::Destroy3DModel() {
    auto& m = Models();
    if (!m) return;
    auto it = m->find(Key());
    if (it == m->end()) return;
    // Copied and erased before the base is called, so code run from there finds no model at this
    // position and no iterator is held across calls that could change the table.
    ModelReference ref = it->second;
    m->erase(it);
    // The instance goes back through the base of the kind that made it (the cell may hold another kind now).
    const BlockBase& base = BlockTypes::Get(ref.type);
    auto& instance = ref.modelInstance;
    base.Destroy3DModel(*this, instance);
    base.UpdateWaterFountainNeighbors(*this);
    if (_chunk) {
        World& w = _chunk->GetWorld();
        for (auto& off : base.ModelFill()) {
            Block cell = w.Get(_wx + off.x, _wy + off.y, _wz + off.z);
            if (!cell._chunk) continue;
            // Each fill cell with a chunk becomes Air whatever it holds now. A model at (4,7,4)
            // with fill offset (0,1,0) clears (4,8,4).
            cell.SetType(BlockType::Air);
            base.UpdateWaterFountainNeighbors(cell);
        }
    }
    StartModelRelight(10);
}

void Block::Set3DModelLight() const {
    if (auto instance = ModelInstance()) instance->SetLightFactor(*this);
}

void Block::UpdateWaterNeighbor() const {
    GetBlockData().UpdateWaterFountainNeighbors(*this);
}

void Block::StartModelRelight(int spread) const {
    if (!_chunk) return;
    // Queued behind any running pass: two floods must never run at once.
    _chunk->GetWorld().StartLightingPass(Position(), spread);
}

void Block::Init() {
    // Replaces an existing table as well, dropping every reference in it.
    Models().emplace();
}
void Block::Free() {
    // Releases the table's shares only; an instance held elsewhere lives on. A later
    // Spawn3DModel() creates a new table.
    Models().reset();
}
size_t Block::ModelReferenceCount() {
    auto& m = Models();
    return m ? m->size() : 0;
}

}  // namespace vg
