// World core benchmarks. Each reports `vs_baseline`: its time per iteration divided by the
// baseline's, both measured in this run. The baselines are plain-array code over a copy of the
// world's bytes, never the world's own accessors:
//
//   meshing   baseline: every cell's kind and its six neighbours' kinds and its light
//   lighting  baseline: one read of every byte of the cells the pass covers
//   files     baseline: writing (with fsync) / reading the same bytes with plain file calls

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/storage/DataFolders.h"
#include "world/Block.h"
#include "world/BlockBaseList.h"
#include "world/BlockTypes.h"
#include "world/ChunkObject.h"
#include "world/ChunkRenderer.h"
#include "world/World.h"
#include "world/WorldSaveFileController.h"

namespace {

using vg::Block;
using vg::BlockType;
using vg::ChunkRenderer;
using vg::World;
using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double>(b - a).count();
}

// Median seconds of one call, over a few runs.
double Measure(const std::function<void()>& fn, int runs = 5) {
    // The middle of the sorted times, t[2] for five runs, ignores a single slow one, such as a
    // first call that also has to build the Plain() copy.
    std::vector<double> t;
    for (int i = 0; i < runs; ++i) {
        auto a = Clock::now();
        fn();
        t.push_back(Seconds(a, Clock::now()));
    }
    std::sort(t.begin(), t.end());
    return t[t.size() / 2];
}

// Runs `fn` per iteration and reports its ratio to the baseline measured once per name.
void RunAgainst(benchmark::State& state, const std::string& baselineName,
                const std::function<void()>& baseline, const std::function<void()>& fn,
                const std::function<void()>& perIterationSetup = {}) {
    // Kept for the whole process, so a name must stand for one and the same work. Both
    // single-chunk mesh benchmarks use "chunk-read" and pass the same box.
    static std::map<std::string, double> baselines;
    auto it = baselines.find(baselineName);
    if (it == baselines.end()) it = baselines.emplace(baselineName, Measure(baseline)).first;
    double total = 0;
    for (auto _ : state) {
        if (perIterationSetup) {
            state.PauseTiming();
            perIterationSetup();
            state.ResumeTiming();
        }
        // A separate stopwatch around `fn` alone, so the setup counts neither here nor in the
        // library's paused timer.
        auto a = Clock::now();
        fn();
        total += Seconds(a, Clock::now());
    }
    // Mean time per iteration over the baseline's median: 0.6 s over 3 iterations against 0.05 s
    // gives 4.
    state.counters["vs_baseline"] = total / double(state.iterations()) / it->second;
    state.counters["baseline_ms"] = it->second * 1000.0;
}

// One entry for each byte value, so any type a cell can hold has a block. Tiles lie in a 16 by 16
// grid: type 35 gets (3/16, 2/16).
vg::BlockBaseList Theme() {
    vg::BlockBaseList list;
    for (int t = 0; t < 256; ++t) {
        auto b = std::make_shared<vg::BlockBase>();
        b->textureTopUV = {float(t % 16) / 16.f, float(t / 16) / 16.f};
        list.list.push_back({"", BlockType(t), b, ""});
    }
    return list;
}

// Rolling hills of stone under grass, a lake, and some foliage.
void Terrain(World& w) {
    // Clears the whole world first, so calling this again also removes edits left by a benchmark.
    w.Fill(BlockType::Air, 255);
    for (int x = 0; x < w.WorldVisibleSizeX(); ++x)
        for (int z = 0; z < w.WorldVisibleSizeZ(); ++z) {
            // The waves add at most 9 either way, so h lies between 17 and 35 and y = h is still
            // inside the 64-cell height.
            int h = 26 + int(6 * std::sin(x / 9.0) * std::cos(z / 11.0) + 3 * std::sin((x + z) / 5.0));
            for (int y = 0; y < h; ++y)
                w.Get(x, y, z).SetType(y == h - 1 ? BlockType::Block_002 : BlockType::Block_001);
            // Floods columns lower than 24 up to y = 23; a column with h = 20 gets four cells of
            // water.
            for (int y = h; y < 24; ++y) w.Get(x, y, z).SetType(BlockType::Water);
            // The pattern depends only on x and z, so plants stand in the same places after every
            // refill.
            if (h > 24 && (x * 31 + z * 17) % 23 == 0) w.Get(x, h, z).SetType(BlockType::Foliage_007);
        }
}

struct Fixture {
    engine::Runtime rt;
    std::unique_ptr<World> world;
    std::vector<vg::ChunkObject*> objects;

    // The block tables and renderer settings are set up before the world is created and filled. 24
    // x 8 x 24 chunks of 8 cells make 192 x 64 x 192, the size the baselines spell out as
    // literals.
    Fixture() {
        engine::Log::SetMinimumStderrType(engine::LogType::Error);
        vg::Block::Init();
        vg::BlockTypes::Init(Theme());
        ChunkRenderer::SetupWorld(true, {});
        ChunkRenderer::SetupLightSystem(5, 0, true);
        world = std::make_unique<World>("bench", nullptr, vg::Vector3i{24, 8, 24}, 255);
        Terrain(*world);
    }
    // Creates a new entity at each call, even for a chunk that already has one, and wires its
    // components before handing it to CreateChunkMesh.
    vg::ChunkObject& Object(int cx, int cy, int cz) {
        auto* e = engine::Entity::Create("Chunk");
        auto* o = e->AddComponent<vg::ChunkObject>();
        o->chunkMesh = e->AddComponent<engine::MeshFilter>();
        o->chunkCollider = e->AddComponent<vg::MeshColliderData>();
        o->chunkRenderer = e->AddComponent<engine::MeshRenderer>();
        world->CreateChunkMesh(cx, cy, cz, *o, true);
        return *o;
    }
    // Appends 4608 objects without clearing the list, so callers check that it is empty first.
    void MeshAll() {
        for (int x = 0; x < 24; ++x)
            for (int y = 0; y < 8; ++y)
                for (int z = 0; z < 24; ++z) objects.push_back(&Object(x, y, z));
    }
};

// One world serves all benchmarks, so a change made by one is seen by the next. Those that edit
// blocks refill the terrain before or after their work.
Fixture& Shared() {
    static Fixture f;
    return f;
}

// Plain arrays of the world's bytes, as the baselines read them.
struct PlainWorld {
    // A snapshot: later edits of the world do not reach it. Cells take two bytes, kind then light,
    // with x running fastest, then y, then z.
    int sx = 0, sy = 0, sz = 0;
    std::vector<uint8_t> bytes;
    explicit PlainWorld(const World& w)
        : sx(w.WorldVisibleSizeX()),
          sy(w.WorldVisibleSizeY()),
          sz(w.WorldVisibleSizeZ()),
          bytes(w.ToByteArray()) {}
    uint8_t Type(int x, int y, int z) const {
        // The unsigned casts turn -1 into a huge number, so one comparison per axis covers both
        // ends. Outside cells read as 254.
        if (unsigned(x) >= unsigned(sx) || unsigned(y) >= unsigned(sy) || unsigned(z) >= unsigned(sz))
            return 254;
        // Cell (1, 2, 3) of the 192 x 64 x 192 world is number 1 + 192 * (2 + 64 * 3) = 37249, so
        // its kind is byte 74498 and its light 74499.
        return bytes[2 * (size_t(x) + size_t(sx) * (size_t(y) + size_t(sy) * size_t(z)))];
    }
    // Has no range check, unlike Type, so the coordinates must lie inside the world.
    uint8_t Light(int x, int y, int z) const {
        return bytes[2 * (size_t(x) + size_t(sx) * (size_t(y) + size_t(sy) * size_t(z))) + 1];
    }
};

// Every cell of the box: its kind, its six neighbours' kinds and its light.
size_t NeighbourRead(const PlainWorld& w, int x0, int y0, int z0, int x1, int y1, int z1) {
    // Upper bounds are exclusive. The box must lie inside the world because of Light; its
    // neighbours may stick out. The sum is returned so the caller can keep the reads from being
    // optimised away.
    size_t sum = 0;
    for (int x = x0; x < x1; ++x)
        for (int y = y0; y < y1; ++y)
            for (int z = z0; z < z1; ++z)
                sum += size_t(w.Type(x, y, z)) + w.Type(x + 1, y, z) + w.Type(x - 1, y, z) +
                       w.Type(x, y + 1, z) + w.Type(x, y - 1, z) + w.Type(x, y, z + 1) + w.Type(x, y, z - 1) +
                       w.Light(x, y, z);
    return sum;
}

// Every byte of the columns of the box, once.
size_t ByteRead(const PlainWorld& w, int x0, int z0, int x1, int z1) {
    size_t sum = 0;
    // Loops z, y, x to follow the memory layout, and clips the box to the world, which
    // NeighbourRead does not do.
    for (int z = std::max(z0, 0); z < std::min(z1, w.sz); ++z)
        for (int y = 0; y < w.sy; ++y) {
            const size_t row = 2 * (size_t(w.sx) * (size_t(y) + size_t(w.sy) * size_t(z)));
            for (int x = std::max(x0, 0); x < std::min(x1, w.sx); ++x)
                sum += size_t(w.bytes[row + 2 * size_t(x)]) + w.bytes[row + 2 * size_t(x) + 1];
        }
    return sum;
}

// Copies the shared world on the first call, so what it holds depends on when that happens.
PlainWorld& Plain() {
    static PlainWorld p(*Shared().world);
    return p;
}

void BM_Mesh_TypicalChunk(benchmark::State& state) {
    auto& f = Shared();
    // A surface chunk: the terrain crosses it.
    auto& o = f.Object(10, 3, 10);
    // Chunk (10, 3, 10) starts at cell (80, 24, 80), the low corner of the box the baseline reads.
    vg::Chunk& c = *f.world->GetChunk(10, 3, 10);
    RunAgainst(
        state, "chunk-read",
        [&] { benchmark::DoNotOptimize(NeighbourRead(Plain(), 80, 24, 80, 88, 32, 88)); },
        [&] { ChunkRenderer::Render(c, o, true); });
    state.counters["vertices"] = double(o.ChunkMesh()->mesh->vertices.size());
}

void BM_Mesh_WorstCaseChunk(benchmark::State& state) {
    auto& f = Shared();
    World& w = *f.world;
    // Takes the snapshot before the checkerboard is written, so the baseline's copy holds the
    // plain terrain.
    Plain();
    // Solid cells are those with an even coordinate sum, so no two share a face: 256 of the
    // chunk's 512. The terrain ends below y = 40, which leaves this layer free for them.
    for (int x = 0; x < 8; ++x)
        for (int y = 40; y < 48; ++y)
            for (int z = 0; z < 8; ++z)
                w.Get(x, y, z).SetType((x + y + z) % 2 ? BlockType::Air : BlockType::Block_001);
    auto& o = f.Object(0, 5, 0);
    vg::Chunk& c = *w.GetChunk(0, 5, 0);
    RunAgainst(
        state, "chunk-read",
        [&] { benchmark::DoNotOptimize(NeighbourRead(Plain(), 80, 24, 80, 88, 32, 88)); },
        [&] { ChunkRenderer::Render(c, o, true); });
    state.counters["vertices"] = double(o.ChunkMesh()->mesh->vertices.size());
    // Puts the terrain back for the benchmarks that follow.
    Terrain(w);
}

void BM_Mesh_WholeWorld(benchmark::State& state) {
    auto& f = Shared();
    if (f.objects.empty()) f.MeshAll();
    RunAgainst(
        state, "world-neighbour-read",
        [&] { benchmark::DoNotOptimize(NeighbourRead(Plain(), 0, 0, 0, 192, 64, 192)); },
        [&] {
            // Renders again into the existing objects, so entity creation is not part of the time.
            for (auto* o : f.objects) ChunkRenderer::Render(*o->GetChunk(), *o, true);
        });
}

void BM_Light_FullRelight(benchmark::State& state) {
    auto& f = Shared();
    RunAgainst(
        state, "world-byte-read", [&] { benchmark::DoNotOptimize(ByteRead(Plain(), 0, 0, 192, 192)); },
        [&] {
            // The untimed setup refills the terrain before each pass, so no pass starts from the
            // result of the one before.
            ChunkRenderer::ForceUpdateHeightMap(*f.world);
            ChunkRenderer::ForceLightningFloodArea(*f.world);
        },
        [&] { Terrain(*f.world); });
}

void BM_Light_EditRelight(benchmark::State& state) {
    auto& f = Shared();
    const int spread = int(state.range(0));
    World& w = *f.world;
    // Starts from refilled, fully lit terrain, so the local passes below have a complete result to
    // update.
    Terrain(w);
    ChunkRenderer::ForceUpdateHeightMap(w);
    ChunkRenderer::ForceLightningFloodArea(w);
    // The column here is 32 high, so y = 20 is buried in stone and the lamp is switched in a
    // closed pocket.
    const vg::Vector3i p{96, 20, 96};
    // With spread 5, r is 7 and the baseline reads columns 89 to 103 on both axes. The box grows
    // with the spread, so the spread is part of the baseline's name.
    const int r = spread + 2;
    bool lamp = false;
    RunAgainst(
        state, "edit-read-" + std::to_string(spread),
        [&] {
            benchmark::DoNotOptimize(
                NeighbourRead(Plain(), p.x - r, 0, p.z - r, p.x + r + 1, 64, p.z + r + 1));
        },
        [&] {
            ChunkRenderer::UpdateHeightMap(w, p, spread);
            ChunkRenderer::LightningFloodArea(w, p, spread);
        },
        [&] {
            // Alternate placing and removing a lamp so every pass has real work.
            lamp = !lamp;
            w.Get(p.x, p.y, p.z).SetType(lamp ? BlockType::Lamp : BlockType::Air);
        });
    // The count needs the chunk objects, which exist only if the whole-world or memory benchmark
    // has already run in this process; without them the counter is left out.
    if (f.objects.empty()) return;
    // The chunks one edit marks for a rebuild, as the game's lighting pass runs it. The rebuilds
    // still pending from earlier passes (the relights above) are all run first, without the
    // frame's rebuild budget, so only the edit's own are counted.
    auto settle = [&] {
        // Saves the budget and puts it back after the rounds. There are at least two rounds and at
        // most eight, ending early once nothing is building.
        const double budget = vg::ChunkObject::RebuildBudget();
        vg::ChunkObject::SetRebuildBudget(1e9);
        for (int i = 0; i < 8 && (i < 2 || vg::ChunkObject::Building() > 0); ++i)
            for (auto* o : f.objects) o->OnAfterFrame();
        vg::ChunkObject::SetRebuildBudget(budget);
    };
    settle();
    // Flips from whatever state the last iteration left, so this edit really changes the block.
    lamp = !lamp;
    w.Get(p.x, p.y, p.z).SetType(lamp ? BlockType::Lamp : BlockType::Air);
    ChunkRenderer::RelightArea(w, p, spread);
    w.RefreshNeighborChunksIfNeeded(p);
    // Must be read before the next settle, which runs the rebuilds being counted.
    state.counters["chunks_marked"] = double(vg::ChunkObject::Building());
    settle();
}

std::string BenchDir() {
    auto dir = std::filesystem::temp_directory_path() / "vg-bench-world";
    std::filesystem::create_directories(dir);
    return dir.string();
}

// `sync` adds an fsync before the close. The save baseline asks for it; preparing the file for the
// load baseline does not.
void RawWrite(const std::string& path, const std::vector<uint8_t>& bytes, bool sync = false) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return;
    benchmark::DoNotOptimize(::write(fd, bytes.data(), bytes.size()));
    if (sync) benchmark::DoNotOptimize(::fsync(fd));
    ::close(fd);
}

std::vector<uint8_t> RawRead(const std::string& path) {
    // Sized for a full buffer. A shorter file leaves the tail zero, and the vector keeps its full
    // size; a failed open gives an empty one.
    std::vector<uint8_t> out(12 + World::BufferSize);
    int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0) return {};
    benchmark::DoNotOptimize(::read(fd, out.data(), out.size()));
    ::close(fd);
    return out;
}

void BM_File_Save(benchmark::State& state) {
    auto& f = Shared();
    engine::DataFolders::SetPersistentDataPath(BenchDir());
    // Only the size matters to the raw write, so the bytes are all 1.
    std::vector<uint8_t> bytes(12 + f.world->UsedLength(), 1);
    const std::string raw = BenchDir() + "/raw.bin";
    RunAgainst(
        state, "raw-write-fsync", [&] { RawWrite(raw, bytes, true); }, [&] { f.world->SaveSync(); });
}

void BM_File_Load(benchmark::State& state) {
    auto& f = Shared();
    engine::DataFolders::SetPersistentDataPath(BenchDir());
    // Writes the file that Load reads below, so loading brings back the state just saved and the
    // shared world ends as it began.
    f.world->SaveSync();
    const std::string raw = BenchDir() + "/raw.bin";
    RawWrite(raw, std::vector<uint8_t>(12 + f.world->UsedLength(), 1));
    RunAgainst(
        state, "raw-read", [&] { benchmark::DoNotOptimize(RawRead(raw)); },
        [&] { f.world->Load(World::DirectoryPath(), "bench.dat"); });
}

long PeakRssKb() {
    std::ifstream in("/proc/self/status");
    std::string line;
    // Finds the process's peak resident size, given in kB. stol skips the blanks after the label
    // and stops at the unit; -1 means the line was not found. The peak covers everything run so
    // far, not just the meshes.
    while (std::getline(in, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

void BM_Memory_MeshedWorld(benchmark::State& state) {
    auto& f = Shared();
    if (f.objects.empty()) f.MeshAll();
    // The loop has nothing worth timing; the results are the counters below.
    for (auto _ : state) benchmark::DoNotOptimize(f.objects.size());
    size_t meshBytes = 0;
    for (auto* o : f.objects) {
        auto& m = *o->ChunkMesh()->mesh;
        // Capacity rather than size, to count what the vectors have allocated, spare room
        // included.
        meshBytes += m.vertices.capacity() * sizeof(engine::Vector3) +
                     m.colors.capacity() * sizeof(engine::Color32) +
                     (m.uv.capacity() + m.uv2.capacity()) * sizeof(engine::Vector2) +
                     (m.packedUv.capacity() + m.packedUv2.capacity()) * sizeof(engine::PackedUv);
        for (auto& s : m.subMeshes) meshBytes += s.capacity() * sizeof(uint32_t);
        // The collider's own copy, when it has one.
        auto& c = *o->ChunkCollider()->sharedMesh;
        // A collider that shares the render mesh was already counted above.
        if (&c == &m) continue;
        meshBytes += c.vertices.capacity() * sizeof(engine::Vector3);
        for (auto& s : c.subMeshes) meshBytes += s.capacity() * sizeof(uint32_t);
    }
    state.counters["buffer_MB"] = double(World::BufferSize) / 1e6;
    state.counters["mesh_MB"] = double(meshBytes) / 1e6;
    state.counters["peak_rss_MB"] = double(PeakRssKb()) / 1e3;
}

}  // namespace

BENCHMARK(BM_Mesh_TypicalChunk)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Mesh_WorstCaseChunk)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Mesh_WholeWorld)->Unit(benchmark::kMillisecond)->Iterations(3);
// Benchmarks run in the order registered here, and the edit benchmark's chunk count relies on this
// one or the one above running before it.
BENCHMARK(BM_Memory_MeshedWorld)->Iterations(1);
BENCHMARK(BM_Light_FullRelight)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Light_EditRelight)->Arg(5)->Arg(7)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_File_Save)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_File_Load)->Unit(benchmark::kMillisecond)->Iterations(5);

BENCHMARK_MAIN();
