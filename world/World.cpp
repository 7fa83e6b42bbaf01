/*
 * Keeps the world's cells, two bytes each with type before light, in one static buffer that
 * successive worlds reuse along with the chunk grid. A block edit enters through RefreshChunkMesh,
 * waits for running light passes and queues a relight, which then marks the chunks around the
 * position dirty. Loading checks the header against the visible grid before it copies cells over
 * the buffer. SaveSync, the LoadAsync thread and the light passes take _loadThreadLock in turn,
 * and a generation counter tells suspended routines that their world was replaced.
 */
#include "world/World.h"

#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <istream>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/Component.h"
#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/storage/DataFolders.h"
#include "engine/storage/MappedFile.h"
#include "ui/pooling/RoutineQueueManager.h"
#include "world/ChunkObject.h"
#include "world/ChunkRenderer.h"
#include "world/WorldExceptions.h"
#include "world/WorldSaveFileController.h"

namespace vg {

namespace {

constexpr const char* kLogPrefix = "<color=cyan>[Voxel]</color> ";

World* g_instance = nullptr;
uint64_t g_generation = 0;  // tells a waiting routine that its world is gone

engine::Ref<engine::Component>& RoutineHost() {
    static engine::Ref<engine::Component> host;
    return host;
}

// Built byte by byte, so the result does not depend on the host's byte order or on alignment: 00
// 01 00 00 gives 256. The shifts stay unsigned because the top byte reaches the sign bit.
int32_t GetLE(const uint8_t* p) {
    uint32_t u = uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
    return static_cast<int32_t>(u);
}

// z runs fastest, then y, then x. The strides are the maxima, not the visible size, so a chunk
// keeps its slot in every world: if MaxY and MaxZ were both 4, chunk (1, 2, 3) would be (1 * 4 +
// 2) * 4 + 3 = 27.
size_t ChunkSlot(int cx, int cy, int cz) {
    return (size_t(cx) * World::MaxY + size_t(cy)) * World::MaxZ + size_t(cz);
}

}  // namespace

// Outlives each World: the constructor allocates both members once, and later worlds reset them
// instead of allocating again.
struct World::Storage {
    std::unique_ptr<uint8_t[]> bytes;
    std::vector<std::unique_ptr<Chunk>> chunks;
};

World::Storage& World::Shared() {
    static Storage storage;
    return storage;
}

uint8_t* World::Bytes() const {
    return Shared().bytes.get();
}

bool World::IsValidChunkSize(const Vector3i& c) {
    return c.x >= 1 && c.x <= MaxX && c.y >= 1 && c.y <= MaxY && c.z >= 1 && c.z <= MaxZ;
}

World::World(std::string id, std::shared_ptr<const std::vector<uint8_t>> worldAsset,
             Vector3i visibleSizeInChunks, uint8_t ambientLight) {
    if (!IsValidChunkSize(visibleSizeInChunks))
        throw std::invalid_argument("World size out of range: " + visibleSizeInChunks.ToString());
    // The previous world's worker and loader touch the shared buffer: stop them first.
    if (g_instance) {
        g_instance->_lighting.Stop();
        if (g_instance->_loadThread.joinable()) g_instance->_loadThread.join();
    }
    g_instance = this;
    ++g_generation;
    AmbientLight = ambientLight;
    Block::SetAmbientLight(ambientLight);
    _worldBoundBlock = Block(BlockType::WorldBound, 0, 0, 0);
    _unknownBlock = Block(BlockType::Unknown, 0, 0, 0);
    _visible = visibleSizeInChunks;
    // A chunk is 8 cells along each side, so 4 x 2 x 4 chunks give 32 x 16 x 32 cells.
    _size = {_visible.x * 8, _visible.y * 8, _visible.z * 8};

    Storage& s = Shared();
    if (s.chunks.empty()) {
        s.chunks.resize(size_t(MaxX) * MaxY * MaxZ);
        // Chunks are made for the largest grid whatever the visible size, so a bigger world
        // created later finds its slots filled.
        for (int i = 0; i < MaxX; ++i)
            for (int j = 0; j < MaxY; ++j)
                for (int k = 0; k < MaxZ; ++k)
                    s.chunks[ChunkSlot(i, j, k)] = std::make_unique<Chunk>(this, i, j, k);
    }
    if (!s.bytes) s.bytes = std::make_unique<uint8_t[]>(BufferSize);
    _cells = {s.bytes.get(), _size.x, _size.y, _size.z};
    _chunkSlots = s.chunks.data();
    for (auto& c : s.chunks) c->ResetBlockArray(*this);
    // A new world never shows the previous world's cells.
    uint8_t* bytes = s.bytes.get();
    for (size_t i = 0, n = UsedLength(); i < n; i += 2) {
        bytes[i] = ToByte(BlockType::Air);
        bytes[i + 1] = ambientLight;
    }
    // One bit per cell, rounded up to whole 64-bit words: 65 cells take (65 + 63) / 64 = 2 words.
    _visited.assign((CellCount() + 63) / 64, 0);
    _id = id.empty() ? "default" : std::move(id);
    _worldAsset = std::move(worldAsset);
}

World::~World() {
    _lighting.Stop();
    if (_loadThread.joinable()) _loadThread.join();
    // Chunk objects that outlive the world must not rebuild from it.
    for (auto& c : Shared().chunks)
        if (&c->GetWorld() == this) c->SetChunkObject(nullptr);
    // A newer world may already have taken over the pointer; then both it and the generation must
    // stay as they are.
    if (g_instance == this) {
        g_instance = nullptr;
        ++g_generation;
    }
}

World* World::Instance() {
    return g_instance;
}

uint64_t World::Generation() {
    return g_generation;
}

// Detaches the current world without destroying it. The new generation makes routines that wait
// for lighting end instead of resuming their work.
void World::Free() {
    if (g_instance) g_instance->_lighting.Stop();
    g_instance = nullptr;
    ++g_generation;
}

bool World::LightningRunning() {
    return g_instance && g_instance->_lighting.Busy();
}

void World::SetRoutineHost(engine::Component* host) {
    RoutineHost() = host;
}

void World::Fill(BlockType type, uint8_t light) {
    for (size_t c = 0, n = CellCount(); c < n; ++c) WriteRaw(c, ToByte(type), light);
}

void World::Set(int x, int y, int z, const Block& block) {
    // The shift by 3 divides by the chunk side of 8, so x = 17 falls in chunk 2. A write outside
    // the world is dropped.
    if (!Contains(x, y, z) || !GetChunk(x >> 3, y >> 3, z >> 3)) return;
    WriteRaw(CellIndex(x, y, z), ToByte(block.Type()), block.Light());
}

void World::UpdateBlockInWorldBytes(const Block& block) {
    if (!Contains(block.X(), block.Y(), block.Z())) return;
    WriteRaw(CellIndex(block.X(), block.Y(), block.Z()), ToByte(block.Type()), block.Light());
}

// Emits type and light per cell with x fastest, then y, then z, and no size header in front.
std::vector<uint8_t> World::ToByteArray() const {
    std::vector<uint8_t> out;
    out.reserve(UsedLength());
    for (int z = 0; z < _size.z; ++z)
        for (int y = 0; y < _size.y; ++y)
            for (int x = 0; x < _size.x; ++x) {
                Block b = Get(x, y, z);
                out.push_back(ToByte(b.Type()));
                out.push_back(b.Light());
            }
    return out;
}

// A position outside the world yields zero, the same value as the first chunk's own index.
Vector3i World::GetChunkIndex(const Vector3i& p) const {
    if (!Contains(p.x, p.y, p.z) || !GetChunk(p.x >> 3, p.y >> 3, p.z >> 3)) return Vector3i::zero;
    return WorldToChunkPosition(p);
}

void World::RefreshChunkMeshByIndex(const Vector3i& index) {
    if (Chunk* chunk = ChunkAt(index)) chunk->SetDirty();
}

void World::RefreshNeighborChunksIfNeeded(const Vector3i& p) {
    Vector3i c = GetChunkIndex(p);
    // Tells which neighbour a cell touches along one axis: 8 & 7 is 0, so the chunk before (-1);
    // 15 & 7 is 7, so the chunk after (1); 10 & 7 is 2, so none (0).
    auto step = [](int v) { return (v & 7) == 0 ? -1 : (v & 7) == 7 ? 1 : 0; };
    int sx = step(p.x), sy = step(p.y), sz = step(p.z);
    // Each axis contributes one or two steps, which also covers diagonal neighbours: (7, 3, 8)
    // gives steps 1, 0 and -1 and marks four chunks. At a border cell one, two, four or eight
    // indices result, and those without a chunk are skipped.
    for (int ix = 0; ix <= (sx != 0); ++ix)
        for (int iy = 0; iy <= (sy != 0); ++iy)
            for (int iz = 0; iz <= (sz != 0); ++iz)
                RefreshChunkMeshByIndex({c.x + ix * sx, c.y + iy * sy, c.z + iz * sz});
}

// The corners may come in either order and both are included. The cost grows with the volume of
// the box, as each cell in it is visited.
void World::RefreshAreaNeighborChunksIfNeeded(const Vector3i& a, const Vector3i& b) {
    for (int x = std::min(a.x, b.x); x <= std::max(a.x, b.x); ++x)
        for (int y = std::min(a.y, b.y); y <= std::max(a.y, b.y); ++y)
            for (int z = std::min(a.z, b.z); z <= std::max(a.z, b.z); ++z)
                RefreshNeighborChunksIfNeeded({x, y, z});
}

void World::CreateChunkMesh(int x, int y, int z, ChunkObject& chunkObject, bool skipCustomModelLight) {
    Chunk* chunk = GetChunk(x, y, z);
    if (!chunk) return;
    ChunkRenderer::Render(*chunk, chunkObject, skipCustomModelLight);
    chunk->SetChunkObject(&chunkObject);
}

// With a host component the request waits as a routine until lighting is idle; with none it goes
// straight into the worker's queue. A world-bound block or one without a chunk returns early, and
// complete is not called.
void World::RefreshChunkMesh(const Block& block, std::function<void()> complete) {
    if (block.Type() == BlockType::WorldBound || !block.GetChunk()) return;
    engine::Component* host = RoutineHost().Get();
    if (!host) host = RoutineQueueManager::Instance();
    if (host) {
        host->StartRoutine(RefreshChunkAsync(block.Position(), std::move(complete)), "RefreshChunkAsync");
    } else {
        StartLightingPass(block.Position(), ChunkRenderer::LightSpread(), std::move(complete));
    }
}

// Goes through g_instance after each wait because the world that was asked may be gone by then.
// The parameters are taken by value since the routine's frame must own them while it is suspended.
engine::Routine World::RefreshChunkAsync(Vector3i position, std::function<void()> complete) {
    const uint64_t generation = g_generation;
    while (LightningRunning()) {
        co_await engine::NextFrame{};
        if (generation != g_generation) co_return;  // the world went away while waiting
    }
    // LightningRunning is also false when there is no world, so leaving the loop does not prove
    // that there is one to light.
    if (generation != g_generation || !g_instance) co_return;
    g_instance->StartLightingPass(position, ChunkRenderer::LightSpread(), std::move(complete));
}

void World::StartLightingPass(const Vector3i& position, int spread, std::function<void()> complete) {
    _lighting.Enqueue([this, position, spread, complete = std::move(complete)] {
        // A file load replaces the whole buffer: never light while one runs.
        std::unique_lock lock(_loadThreadLock);
        ChunkRenderer::RelightArea(*this, position, spread);
        // Marked after the light is written, so a mesh rebuilt because of this mark reads the new
        // values.
        RefreshNeighborChunksIfNeeded(position);
        // Released first so that a save or load need not wait for the callback, which runs on the
        // lighting worker's thread.
        lock.unlock();
        if (complete) complete();
    });
}

void World::WaitForLighting() {
    _lighting.WaitIdle();
}

// --- files ---

std::string World::DirectoryPath() {
    return engine::DataFolders::PersistentDataPath() + WorldPersistentDirectoryRelativePath;
}

void World::Delete() const {
    WorldSaveFileController::DeleteLocalSave(_id);
}

void World::SaveSync(bool useDataExtension, bool isWorldEditor) {
    WaitForLighting();  // never write a half-lit world
    // Taken after the wait, so a file load in progress also ends before the buffer is written out.
    std::lock_guard lock(_loadThreadLock);
    auto start = std::chrono::steady_clock::now();
    WorldSaveFileController::SaveWorld(_id, Bytes(), _size.x, _size.y, _size.z, UsedLength(),
                                       useDataExtension, isWorldEditor);
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)
                  .count();
    engine::Log::Debug(fmt::format("{}World Saved in: {} ms", kLogPrefix, ms));
}

// Returns at once when no load was started or the last one was already joined. The completion
// callback of LoadAsync runs on this very thread and must not call it, as a thread cannot join
// itself.
void World::WaitForLoad() {
    if (_loadThread.joinable()) _loadThread.join();
}

void World::LoadAsync(std::function<void(bool)> complete) {
    WaitForLighting();
    // The previous thread has to be joined before _loadThread is assigned again: assigning over a
    // joinable std::thread terminates the program.
    WaitForLoad();
    std::string directory = DirectoryPath();
    std::string fileName = fmt::format("{0}.{1}", _id, WorldFileExtension);
    _loadThread = std::thread([this, directory, fileName, complete = std::move(complete)] {
        bool ok = false;
        {
            std::lock_guard lock(_loadThreadLock);
            try {
                Load(directory, fileName);
                ok = true;
            } catch (const std::exception&) {
                // Load has already logged the reason, so only the flag is passed on.
                ok = false;
            }
        }
        if (complete) complete(ok);
    });
}

void World::Load(const std::string& directoryPath, const std::string& fileName) {
    try {
        if (!WorldSaveFileController::IsSafeId(fileName))
            throw WorldLoadException("Invalid world file name: " + fileName);
        // The file mapped, not read: its blocks are copied once, straight into the buffer.
        engine::MappedFile file(directoryPath + fileName);
        if (!file.IsOpen()) throw WorldLoadException("Could not open world file " + directoryPath + fileName);
        // The span points into the mapping, so file has to stay open until the copy is done.
        LoadFromBytes(file.Bytes());
    } catch (const std::exception& e) {
        engine::LogCurrentException("World.Load");
        // Callers see one exception type for a bad name, an unopened file and bad data alike, with
        // the first message kept.
        throw WorldLoadException(e.what());
    }
}

// Returns how many cell bytes must follow the header, and sets size only once every check has
// passed. An expected length of 0 is how ExpectedFileLength reports sizes it refuses.
size_t World::CheckHeader(const uint8_t* header, Vector3i& size) const {
    const int32_t x = GetLE(header), y = GetLE(header + 4), z = GetLE(header + 8);
    const size_t expected = WorldSaveFileController::ExpectedFileLength(x, y, z);
    if (expected == 0)
        throw WorldLoadException(fmt::format("World data has invalid size {} x {} x {}", x, y, z));
    // A world smaller than its chunk grid is fine (the rest reads as the world's edge); a larger
    // one would place cells outside every chunk and past the height map.
    if (x > _visible.x * 8 || y > _visible.y * 8 || z > _visible.z * 8)
        throw WorldLoadException(
            fmt::format("World data size {} x {} x {} exceeds the world's {} x {} x {} blocks", x, y, z,
                        _visible.x * 8, _visible.y * 8, _visible.z * 8));
    size = {x, y, z};
    return expected - WorldSaveFileController::HeaderSize;
}

// Called after the cells are in place. The size, the cell view and the visited bits must change
// together, because indices computed for the old size would address other cells in the new data.
void World::TakeSize(const Vector3i& size) {
    _size = size;
    _cells = {Bytes(), size.x, size.y, size.z};
    _visited.assign((CellCount() + 63) / 64, 0);
}

namespace {
void WarnIgnoredTail(const Vector3i& size) {
    engine::Log::Warning(fmt::format("{}World data longer than its size {} x {} x {}: the rest is ignored",
                                     kLogPrefix, size.x, size.y, size.z));
}
}  // namespace

// The loaders below copy into the buffer while no other thread touches it: the lighting worker
// is idle (LoadAsync waits for it) and the main thread looks only after the completion.
void World::LoadFromBytes(std::span<const uint8_t> bytes) {
    constexpr size_t header = WorldSaveFileController::HeaderSize;
    if (bytes.size() < header) throw WorldLoadException("World data shorter than its header");
    Vector3i size;
    const size_t length = CheckHeader(bytes.data(), size);
    // The whole input is known: a short one is refused before the buffer changes.
    const size_t blocks = bytes.size() - header;
    if (blocks < length)
        throw WorldLoadException(fmt::format("World data truncated: {} of {} bytes", blocks, length));
    if (blocks > length) WarnIgnoredTail(size);
    // Relies on CheckHeader having bounded each side by the visible grid. Nothing before this line
    // alters the world, so refused data leaves the old cells and size in force.
    std::memcpy(Bytes(), bytes.data() + header, length);
    TakeSize(size);
}

void World::LoadFromStream(std::istream& stream) {
    uint8_t header[WorldSaveFileController::HeaderSize];
    if (!stream.read(reinterpret_cast<char*>(header), sizeof header))
        throw WorldLoadException("World data shorter than its header");
    Vector3i size;
    const size_t length = CheckHeader(header, size);
    // Read into a scratch copy so a short input leaves the buffer and the sizes as they were.
    // Not zero-filled first: every byte is read over.
    auto data = std::make_unique_for_overwrite<uint8_t[]>(length);
    if (!stream.read(reinterpret_cast<char*>(data.get()), std::streamsize(length)))
        throw WorldLoadException(
            fmt::format("World data truncated: {} of {} bytes", stream.gcount(), length));
    // Peeking finds surplus data without consuming it, so the caller can still read on from there.
    if (stream.peek() != std::char_traits<char>::eof()) WarnIgnoredTail(size);
    std::memcpy(Bytes(), data.get(), length);
    TakeSize(size);
}

// Loads on the calling thread and takes no lock, so light passes must be idle by then. Missing and
// corrupt data both return false, and a refused asset leaves the current cells unchanged.
bool World::LoadEmbeddedWorld() {
    if (!_worldAsset) {
        engine::Log::Debug(fmt::format("{}Missing World Stream data!", kLogPrefix));
        return false;
    }
    try {
        LoadFromBytes(*_worldAsset);
        return true;
    } catch (const std::exception& e) {
        engine::Log::Error(fmt::format("{}Corrupt World Stream data: {}", kLogPrefix, e.what()));
        return false;
    }
}

}  // namespace vg
