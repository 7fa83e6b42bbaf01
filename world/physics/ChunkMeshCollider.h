#pragma once
// The chunk's collider mesh in the physics world: the mesher assigns the mesh and toggles this
// component (disable, assign, enable); enabling hands the new triangles to the mesh collider
// at once, so a ray cast right after the rebuild already sees the new blocks.

#include <cstdint>

#include "engine/core/Object.h"
#include "engine/physics/MeshCollider.h"
#include "world/MeshColliderData.h"

namespace engine {
class Entity;
}

namespace vg {

class ChunkObject;

class ChunkMeshCollider : public MeshColliderData {
public:
    static constexpr const char* kChunkTag = "Chunk";

    // Configured; when unset the entity's own mesh collider is used (one is added if missing).
    engine::Ref<engine::MeshCollider> meshCollider;

    // Gives a chunk object's entity its physics collider and tag, and makes it the object's
    // collider data.
    static ChunkMeshCollider& Attach(ChunkObject& chunkObject);

    // Hands the current mesh to the physics side when it changed since the last hand-over.
    void Push();
    uint64_t PushedGeneration() const { return _pushedGeneration; }

    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

private:
    engine::MeshCollider* Target();
    uint64_t _pushedGeneration = 0;
};

}  // namespace vg
