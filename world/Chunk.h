#pragma once
// An 8x8x8 box of the world. Cells are read from and written to the world's byte buffer;
// reads outside 0..7 fall through to the world.

#include <atomic>

#include "world/Block.h"
#include "world/WorldCells.h"

namespace vg {

class World;
class ChunkObject;

class Chunk {
public:
    static constexpr int Size = 8;
    static constexpr int BaseTwoSize = 3;
    static constexpr int Mask = 7;

    Chunk(World* world, int x, int y, int z);

    Block Get(int lx, int ly, int lz) const {
        if (_inside && (unsigned(lx) | unsigned(ly) | unsigned(lz)) <= unsigned(Mask))
            return Block::Bound(const_cast<Chunk*>(this), _wx + lx, _wy + ly, _wz + lz);
        return GetThroughWorld(lx, ly, lz);
    }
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
    const WorldCells& Cells() const { return *_cells; }
    size_t CellIndexOf(int wx, int wy, int wz) const { return _cells->CellIndex(wx, wy, wz); }
    int WX() const { return _wx; }
    int WY() const { return _wy; }
    int WZ() const { return _wz; }
    Vector3i Index() const { return {_wx >> 3, _wy >> 3, _wz >> 3}; }

private:
    Block GetThroughWorld(int lx, int ly, int lz) const;

    World* _world;
    const WorldCells* _cells = nullptr;
    uint8_t _wx, _wy, _wz;
    bool _inside = false;  // the chunk lies inside the world's size
    std::atomic<ChunkObject*> _chunkObject{nullptr};
};

}  // namespace vg

namespace vg {

// Cell reads and writes of a bound block stay inline: they are the innermost step of the mesher,
// the light engine and the generators.
inline Block Block::Bound(Chunk* chunk, int wx, int wy, int wz) {
    Block b(chunk, wx, wy, wz);
    return b;
}

inline BlockType Block::Type() const {
    if (!_chunk) return _type;
    return BlockType(_chunk->Cells().Type(_chunk->CellIndexOf(_wx, _wy, _wz)));
}

inline void Block::SetType(BlockType type) {
    if (!_chunk) {
        _type = type;
        return;
    }
    _chunk->Cells().SetType(_chunk->CellIndexOf(_wx, _wy, _wz), ToByte(type));
}

inline uint8_t Block::Light() const {
    if (!_chunk) return _light;
    const uint8_t l = _chunk->Cells().Light(_chunk->CellIndexOf(_wx, _wy, _wz));
    return l < MinLight ? MinLight : l;
}

inline void Block::SetLight(int light) {
    const uint8_t v = uint8_t(light < MinLight ? MinLight : light > MaxLight ? MaxLight : light);
    if (!_chunk) {
        _light = v;
        return;
    }
    const size_t cell = _chunk->CellIndexOf(_wx, _wy, _wz);
    if (_chunk->Cells().Light(cell) == v) return;
    _chunk->Cells().SetLight(cell, v);
    _chunk->SetDirty();
}

}  // namespace vg
