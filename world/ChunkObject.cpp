/*
 * Turns rebuild requests for a chunk's mesh into at most one rebuild per object and frame
 * callback. A request starts in _dirty, moves to _postponeBuildChunk at the end of OnAfterFrame,
 * and is carried out by a later call once lighting is idle and the shared frame budget allows.
 * _building counts the request from the first flag until the rebuild or destruction.
 */
#include "world/ChunkObject.h"

#include <algorithm>
#include <chrono>

#include "engine/core/Time.h"

#include "world/Chunk.h"
#include "world/ThemeData.h"
#include "world/World.h"

namespace vg {

std::atomic<int> ChunkObject::_building{0};

namespace {
// This frame's rebuilding, on the main thread.
struct RebuildFrame {
    long frame = -1;
    double spent = 0;
    int built = 0;
    double budget = ChunkObject::DefaultRebuildBudgetSeconds;
};
RebuildFrame& Frame() {
    static RebuildFrame frame;
    return frame;
}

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
    // The list is built by the first call only; later calls reuse it, even with other theme data,
    // until Free resets it.
    if (!materials) {
        materials = std::make_shared<std::vector<std::shared_ptr<engine::Material>>>(std::vector{
            themeData.OpaqueMaterial(), themeData.TransparentMaterial(), themeData.CutoutMaterial()});
    }
    if (auto* renderer = object.chunkRenderer.Get()) renderer->sharedMaterials = *materials;
}

void ChunkObject::Free() {
    SharedMaterials().reset();
}

void ChunkObject::SetRebuildBudget(double seconds) {
    Frame().budget = std::max(0.0, seconds);
}

double ChunkObject::RebuildBudget() {
    return Frame().budget;
}

bool ChunkObject::RebuildFitsThisFrame() {
    RebuildFrame& f = Frame();
    if (f.frame != engine::Time::FrameCount()) {
        f.frame = engine::Time::FrameCount();
        f.spent = 0;
        f.built = 0;
    }
    // The budget is checked before a rebuild, so the last one may overrun it: at 0.012 s with
    // rebuilds of 0.005 s, the third starts at 0.010 and the fourth is refused at 0.015.
    return f.built == 0 || f.spent < f.budget;
}

void ChunkObject::SpendOnRebuild(double seconds) {
    Frame().spent += seconds;
    ++Frame().built;
}

void ChunkObject::SetDirty() {
    if (_postponeBuildChunk.load(std::memory_order_acquire)) return;
    // Only the call that flips the flag counts, so three requests in a row raise _building by 1.
    if (!_dirty.exchange(true, std::memory_order_acq_rel)) _building.fetch_add(1, std::memory_order_acq_rel);
}

void ChunkObject::DecrementBuilding() {
    int current = _building.load(std::memory_order_acquire);
    // A failed exchange reloads current, so the loop retries with the fresh value and stops at 0
    // instead of going negative.
    while (current > 0 && !_building.compare_exchange_weak(current, current - 1, std::memory_order_acq_rel)) {
    }
}

void ChunkObject::OnAfterFrame() {
    // Meshes are never built from half-updated light.
    if (World::LightningRunning()) return;
    if (_postponeBuildChunk.load(std::memory_order_acquire)) {
        // Over budget: stays postponed (and counted as building) until a later frame.
        if (!RebuildFitsThisFrame()) return;
        const auto start = std::chrono::steady_clock::now();
        if (_chunk) _chunk->RefreshChunkMesh();
        SpendOnRebuild(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        _postponeBuildChunk.store(false, std::memory_order_release);
        DecrementBuilding();
    }
    // Runs after the rebuild step, so a new request waits for a later call. _building stays as it
    // is, since the request only changes flags.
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
