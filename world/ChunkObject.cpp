#include "world/ChunkObject.h"

#include <algorithm>

#include "world/Chunk.h"
#include "world/ThemeData.h"
#include "world/World.h"

namespace vg {

std::atomic<int> ChunkObject::_building{0};

namespace {
std::shared_ptr<std::vector<std::shared_ptr<engine::Material>>>& SharedMaterials() {
    static std::shared_ptr<std::vector<std::shared_ptr<engine::Material>>> materials;
    return materials;
}
}  // namespace

const std::shared_ptr<std::vector<std::shared_ptr<engine::Material>>>& ChunkObject::Materials() {
    return SharedMaterials();
}

void ChunkObject::Setup(ChunkObject& object, const ThemeData& themeData) {
    auto& materials = SharedMaterials();
    if (!materials) {
        materials = std::make_shared<std::vector<std::shared_ptr<engine::Material>>>(std::vector{
            themeData.OpaqueMaterial(), themeData.TransparentMaterial(), themeData.CutoutMaterial()});
    }
    if (auto* renderer = object.chunkRenderer.Get()) renderer->sharedMaterials = *materials;
}

void ChunkObject::Free() {
    SharedMaterials().reset();
}

void ChunkObject::SetDirty() {
    if (_postponeBuildChunk.load(std::memory_order_acquire)) return;
    if (!_dirty.exchange(true, std::memory_order_acq_rel)) _building.fetch_add(1, std::memory_order_acq_rel);
}

void ChunkObject::DecrementBuilding() {
    int current = _building.load(std::memory_order_acquire);
    while (current > 0 && !_building.compare_exchange_weak(current, current - 1, std::memory_order_acq_rel)) {
    }
}

void ChunkObject::OnAfterFrame() {
    // Meshes are never built from half-updated light.
    if (World::LightningRunning()) return;
    if (_postponeBuildChunk.load(std::memory_order_acquire)) {
        if (_chunk) _chunk->RefreshChunkMesh();
        _postponeBuildChunk.store(false, std::memory_order_release);
        DecrementBuilding();
    }
    if (_dirty.exchange(false, std::memory_order_acq_rel))
        _postponeBuildChunk.store(true, std::memory_order_release);
}

void ChunkObject::OnDestroy() {
    if (!_chunk) return;
    // The lighting worker may be marking this object dirty: let it finish before unlinking.
    if (World* world = World::Instance()) world->WaitForLighting();
    _chunk->UnlinkChunkObject(this);
    if (_dirty.exchange(false) || _postponeBuildChunk.exchange(false)) DecrementBuilding();
    _chunk = nullptr;
}

}  // namespace vg
