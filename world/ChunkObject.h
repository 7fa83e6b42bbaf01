#pragma once
// The scene component that shows one chunk and schedules its rebuilds: a request is merged
// into one rebuild per chunk, deferred by one frame, run after the frame's updates and never
// while a lighting pass runs. The rebuilds of one frame share a time budget: once it is spent
// the remaining ones wait for the next frame (at least one runs in every frame), so a batch of
// many chunks (the trees of a whole world) is spread over frames.

#include <array>
#include <atomic>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "world/MeshColliderData.h"

namespace vg {

class Chunk;
struct ThemeData;

class ChunkObject : public engine::Component {
public:
    // Configured on the chunk template.
    engine::Ref<engine::MeshFilter> chunkMesh;
    engine::Ref<MeshColliderData> chunkCollider;
    engine::Ref<engine::MeshRenderer> chunkRenderer;

    // Chunks with a pending rebuild; tools wait while it is above 0.
    static int Building() { return _building.load(std::memory_order_acquire); }
    static void Setup(ChunkObject& object, const ThemeData& themeData);
    void Setup(const ThemeData& themeData) { Setup(*this, themeData); }
    static void Free();
    // Seconds of rebuilding per frame (main thread); 0 allows one rebuild a frame.
    static constexpr double DefaultRebuildBudgetSeconds = 0.012;
    static void SetRebuildBudget(double seconds);
    static double RebuildBudget();
    static const std::shared_ptr<std::vector<std::shared_ptr<engine::Material>>>& Materials();

    void SetChunk(Chunk* chunk) { _chunk = chunk; }
    Chunk* GetChunk() const { return _chunk; }
    engine::MeshFilter* ChunkMesh() const { return chunkMesh.Get(); }
    void SetChunkMesh(engine::MeshFilter* filter) { chunkMesh = filter; }
    MeshColliderData* ChunkCollider() const { return chunkCollider.Get(); }
    void SetChunkCollider(MeshColliderData* collider) { chunkCollider = collider; }
    bool IsDirty() const { return _dirty.load(std::memory_order_acquire); }
    bool IsPostponed() const { return _postponeBuildChunk.load(std::memory_order_acquire); }

    // Any thread.
    void SetDirty();

    void OnAfterFrame() override;
    void OnDestroy() override;

private:
    static void DecrementBuilding();
    // Whether this frame's budget still allows a rebuild.
    static bool RebuildFitsThisFrame();
    static void SpendOnRebuild(double seconds);
    static std::atomic<int> _building;

    Chunk* _chunk = nullptr;
    std::atomic<bool> _dirty{false};
    std::atomic<bool> _postponeBuildChunk{false};
};

}  // namespace vg
