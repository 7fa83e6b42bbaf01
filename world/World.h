#pragma once
// The one live voxel world: a box of blocks cut into 8x8x8 chunks over one flat byte buffer
// of two bytes per cell (kind, light). The buffer and the chunk grid are allocated once and
// reused by the next world.
//
// Threads: block bytes are read and written through relaxed atomic byte accesses, so the
// lighting worker, the file loader and the main thread never race on them. Lighting passes
// run one at a time on the world's worker; saves, loads and teardown wait for it.

#include <atomic>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "vocabulary/Vector3i.h"
#include "world/Block.h"
#include "world/Chunk.h"
#include "world/LightingWorker.h"
#include "world/WorldCells.h"

namespace engine {
class Component;
class Transform;
}  // namespace engine

namespace vg {

class ChunkObject;

class World {
public:
    static constexpr const char* WorldPersistentDirectoryRelativePath = "/Games/VoxelGame/";
    static constexpr const char* WorldPersistentTempFilePrefix = "temp";
    static constexpr const char* WorldFileExtension = "dat";
    static constexpr const char* WorldEmbeddedFileExtension = "bytes";
    static constexpr int SizeOfBlockInBytes = 2;
    static constexpr int MaxX = 24, MaxY = 8, MaxZ = 24;  // chunk grid capacity
    static constexpr size_t BufferSize = size_t(MaxX * 8) * (MaxY * 8) * (MaxZ * 8) * SizeOfBlockInBytes;

    // Refuses (throws std::invalid_argument) a size outside 1..24 x 1..8 x 1..24 chunks.
    World(std::string id, std::shared_ptr<const std::vector<uint8_t>> worldAsset,
          Vector3i visibleSizeInChunks, uint8_t ambientLight);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World* Instance();
    // Changes whenever a world is made, freed or replaced: a routine that waited compares it to
    // tell a new world at a freed one's address from the one it started on.
    static uint64_t Generation();
    // Forgets the instance (the buffer and the grid stay for the next world).
    static void Free();
    static bool IsValidChunkSize(const Vector3i& chunks);
    // A pass is queued or running on the current world's worker (main thread).
    static bool LightningRunning();
    // Where long-lived routines run; unset means the routine queue manager, and without one the
    // pass is queued directly.
    static void SetRoutineHost(engine::Component* host);

    const std::string& Id() const { return _id; }
    int VisibleX() const { return _visible.x; }
    int VisibleY() const { return _visible.y; }
    int VisibleZ() const { return _visible.z; }
    int WorldVisibleSizeX() const { return _size.x; }
    int WorldVisibleSizeY() const { return _size.y; }
    int WorldVisibleSizeZ() const { return _size.z; }
    size_t UsedLength() const { return size_t(_size.x) * _size.y * _size.z * SizeOfBlockInBytes; }

    engine::Transform* WorldTransform = nullptr;
    uint8_t AmbientLight = 255;

    // --- cells ---
    Block Get(int x, int y, int z) const {
        if (!Contains(x, y, z)) return _worldBoundBlock;
        Chunk* chunk = GetChunk(x >> 3, y >> 3, z >> 3);
        if (!chunk) return _unknownBlock;
        return Block::Bound(chunk, x, y, z);
    }
    Block operator()(int x, int y, int z) const { return Get(x, y, z); }
    Block operator[](const Vector3i& p) const { return Get(p.x, p.y, p.z); }
    void Set(int x, int y, int z, const Block& block);
    void UpdateBlockInWorldBytes(const Block& block);
    std::vector<uint8_t> ToByteArray() const;
    bool Contains(int x, int y, int z) const { return _cells.Contains(x, y, z); }
    size_t CellIndex(int x, int y, int z) const { return _cells.CellIndex(x, y, z); }
    size_t CellCount() const { return _cells.CellCount(); }
    // Raw bytes of an inside cell.
    uint8_t RawType(size_t cell) const { return _cells.Type(cell); }
    uint8_t RawLight(size_t cell) const { return _cells.Light(cell); }
    void WriteRaw(size_t cell, uint8_t type, uint8_t light) {
        _cells.SetType(cell, type);
        _cells.SetLight(cell, light);
    }
    void WriteRawType(size_t cell, uint8_t type) { _cells.SetType(cell, type); }
    void WriteRawLight(size_t cell, uint8_t light) { _cells.SetLight(cell, light); }
    const WorldCells& Cells() const { return _cells; }
    // Fills every cell with one kind and light (generators and tests).
    void Fill(BlockType type, uint8_t light);

    Chunk* GetChunk(int cx, int cy, int cz) const {
        if (unsigned(cx) >= unsigned(_visible.x) || unsigned(cy) >= unsigned(_visible.y) ||
            unsigned(cz) >= unsigned(_visible.z))
            return nullptr;
        return _chunkSlots[(size_t(cx) * MaxY + size_t(cy)) * MaxZ + size_t(cz)].get();
    }
    Chunk* ChunkAt(const Vector3i& index) const { return GetChunk(index.x, index.y, index.z); }

    // --- chunk refresh ---
    void RefreshChunkMesh(const Block& block, std::function<void()> complete = {});
    engine::Routine RefreshChunkAsync(Vector3i position, std::function<void()> complete);
    void RefreshNeighborChunksIfNeeded(const Vector3i& position);
    void RefreshAreaNeighborChunksIfNeeded(const Vector3i& a, const Vector3i& b);
    void RefreshChunkMeshByIndex(const Vector3i& chunkIndex);
    Vector3i GetChunkIndex(const Vector3i& position) const;
    static Vector3i WorldToChunkPosition(const Vector3i& position) {
        return {position.x >> 3, position.y >> 3, position.z >> 3};
    }
    void CreateChunkMesh(int x, int y, int z, ChunkObject& chunkObject, bool skipCustomModelLight);

    // --- lighting passes ---
    // Queues the height pass and flood around the position, then marks the touching chunks dirty
    // and calls `complete` on the worker.
    void StartLightingPass(const Vector3i& position, int spread, std::function<void()> complete = {});
    void WaitForLighting();
    bool OnLightingThread() const { return _lighting.OnWorkerThread(); }
    // Flood marks of the one running flood.
    std::vector<uint64_t>& VisitedMarks() { return _visited; }

    // --- files ---
    void Delete() const;
    static std::string DirectoryPath();
    // Throws WorldSaveException; waits for a running lighting pass first.
    void SaveSync(bool useDataExtension = true, bool isWorldEditor = false);
    // Loads "<id>.dat" on a loader thread; `complete` runs there with the result.
    void LoadAsync(std::function<void(bool)> complete);
    void WaitForLoad();
    // Throws WorldLoadException.
    void Load(const std::string& directoryPath, const std::string& fileName);
    // Throws WorldLoadException. The world takes the input's sizes when they fit its chunk grid;
    // the buffer and the sizes change only when the blocks are all there. Bytes past them are
    // ignored with a warning.
    void LoadFromStream(std::istream& stream);
    // The same for a whole world file held in memory.
    void LoadFromBytes(std::span<const uint8_t> bytes);
    bool LoadEmbeddedWorld();

private:
    // The blocks' length a header announces, and its sizes; throws when they are invalid or
    // larger than the world's chunks.
    size_t CheckHeader(const uint8_t* header, Vector3i& size) const;
    void TakeSize(const Vector3i& size);
    struct Storage;
    static Storage& Shared();
    uint8_t* Bytes() const;

    std::string _id;
    std::shared_ptr<const std::vector<uint8_t>> _worldAsset;
    Vector3i _visible;
    Vector3i _size;
    WorldCells _cells;
    const std::unique_ptr<Chunk>* _chunkSlots = nullptr;
    Block _worldBoundBlock;
    Block _unknownBlock;
    std::vector<uint64_t> _visited;
    std::mutex _loadThreadLock;
    std::thread _loadThread;
    LightingWorker _lighting;
};

}  // namespace vg
