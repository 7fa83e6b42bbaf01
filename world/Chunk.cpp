/*
 * Maps local coordinates onto the world's cells and links the chunk to the object that shows it.
 * Set hands writes to the world; no cells are stored here. SetDirty and RefreshChunkMesh do
 * nothing while the atomic link is null.
 */
#include "world/Chunk.h"

#include "world/ChunkObject.h"
#include "world/ChunkRenderer.h"
#include "world/World.h"

namespace vg {

// x, y and z count chunks; the origin is kept in bytes, so index 31 gives 248 but 32 wraps to 0.
Chunk::Chunk(World* world, int x, int y, int z)
    : _world(world),
      _cells(&world->Cells()),
      _wx(uint8_t(x * Size)),
      _wy(uint8_t(y * Size)),
      _wz(uint8_t(z * Size)),
      _inside(world->Contains(_wx, _wy, _wz)) {}

Block Chunk::GetThroughWorld(int lx, int ly, int lz) const {
    // Cells outside 0..7 are answered by the world, like every other cell.
    return _world->Get(_wx + lx, _wy + ly, _wz + lz);
}

void Chunk::Set(int lx, int ly, int lz, const Block& block) {
    // A negative becomes a huge unsigned and 8 sets bit 3, so one test drops a write outside 0..7
    // on any axis.
    if ((unsigned(lx) | unsigned(ly) | unsigned(lz)) > unsigned(Mask)) return;
    _world->Set(_wx + lx, _wy + ly, _wz + lz, block);
}

void Chunk::SetDirty() {
    if (ChunkObject* object = GetChunkObject(); object && !object->IsDirty()) object->SetDirty();
}

void Chunk::RefreshChunkMesh() {
    ChunkObject* object = GetChunkObject();
    if (!object) return;
    if (auto* filter = object->ChunkMesh(); filter && filter->mesh) filter->mesh->Clear();
    if (auto* collider = object->ChunkCollider(); collider && collider->sharedMesh)
        collider->sharedMesh->Clear();
    ChunkRenderer::Render(*this, *object, false);
}

void Chunk::SetChunkObject(ChunkObject* object) {
    _chunkObject.store(object, std::memory_order_release);
    if (object) object->SetChunk(this);
}

void Chunk::UnlinkChunkObject(const ChunkObject* object) {
    ChunkObject* expected = const_cast<ChunkObject*>(object);
    // Clears the link only if it still points at this object, so a late call cannot drop a newer
    // one.
    _chunkObject.compare_exchange_strong(expected, nullptr, std::memory_order_acq_rel);
}

void Chunk::ResetBlockArray(World& world) {
    _world = &world;
    _cells = &world.Cells();
    _inside = world.Contains(_wx, _wy, _wz);
    // The previous world's chunk objects are gone with it.
    _chunkObject.store(nullptr, std::memory_order_release);
}

}  // namespace vg
