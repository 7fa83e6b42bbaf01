#pragma once
// An 8x8x8 box of the world. Cells are read from and written to the world's byte buffer;
// reads outside 0..7 fall through to the world.

#include <atomic>

#include "world/Block.h"

namespace vg {

class World;
class ChunkObject;

class Chunk {
public:
    static constexpr int Size = 8;
    static constexpr int BaseTwoSize = 3;
    static constexpr int Mask = 7;

    Chunk(World* world, int x, int y, int z);

    Block Get(int lx, int ly, int lz) const;
    Block operator()(int lx, int ly, int lz) const { return Get(lx, ly, lz); }
    void Set(int lx, int ly, int lz, const Block& block);

    // Any thread: asks the linked chunk object for a rebuild.
    void SetDirty();
    // Clears both meshes and rebuilds now (main thread).
    void RefreshChunkMesh();

    ChunkObject* GetChunkObject() const { return _chunkObject.load(std::memory_order_acquire); }
    void SetChunkObject(ChunkObject* object);
    // Unlinks without touching the object (it is going away).
    void UnlinkChunkObject(const ChunkObject* object);
    void ResetBlockArray(World& world);

    World& GetWorld() const { return *_world; }
    int WX() const { return _wx; }
    int WY() const { return _wy; }
    int WZ() const { return _wz; }
    Vector3i Index() const { return {_wx >> 3, _wy >> 3, _wz >> 3}; }

private:
    World* _world;
    uint8_t _wx, _wy, _wz;
    std::atomic<ChunkObject*> _chunkObject{nullptr};
};

}  // namespace vg
