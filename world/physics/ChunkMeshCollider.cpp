#include "world/physics/ChunkMeshCollider.h"

#include "engine/core/Entity.h"
#include "world/ChunkObject.h"

namespace vg {

ChunkMeshCollider& ChunkMeshCollider::Attach(ChunkObject& chunkObject) {
    engine::Entity& entity = chunkObject.GetEntity();
    auto* data = entity.GetComponent<ChunkMeshCollider>();
    if (!data) data = entity.AddComponent<ChunkMeshCollider>();
    if (!data->meshCollider.Get()) {
        auto* collider = entity.GetComponent<engine::MeshCollider>();
        data->meshCollider = collider ? collider : entity.AddComponent<engine::MeshCollider>();
    }
    // Props fade when a chunk touches them; they recognise chunks by this tag.
    if (entity.tag == "Untagged") entity.tag = kChunkTag;
    chunkObject.chunkCollider = data;
    return *data;
}

engine::MeshCollider* ChunkMeshCollider::Target() {
    if (!meshCollider.Get()) meshCollider = GetEntity().GetComponent<engine::MeshCollider>();
    return meshCollider.Get();
}

void ChunkMeshCollider::Push() {
    engine::MeshCollider* collider = Target();
    if (!collider) return;
    if (collider->sharedMesh == sharedMesh && _pushedGeneration == Generation()) return;
    collider->sharedMesh = sharedMesh;
    _pushedGeneration = Generation();
    // Re-read now rather than at the next fixed step: the rebuild runs after the frame's physics.
    collider->Rebuild();
}

void ChunkMeshCollider::OnCreate() {
    if (!Target()) meshCollider = GetEntity().AddComponent<engine::MeshCollider>();
}

void ChunkMeshCollider::OnEnable() {
    Push();
}

void ChunkMeshCollider::OnFrame() {
    // A mesh assigned without the disable/enable toggle still reaches the physics world.
    Push();
}

}  // namespace vg
