// Terrain, noise and water benchmarks. Each reports `vs_baseline`: its time divided by the
// baseline's, both measured in this run.
//
//   noise        baseline: the same sampling loop returning a constant (no ratio: compare
//                items_per_second)
//   generation   baseline: one pass writing every cell of the world (World::Fill)
//                worst_step_ms: the longest single frame step of the generation (budget 33.3 ms)
//   props        baseline: a full relight of the world plus meshing every chunk once
//                lit_and_meshed_ms: from DrawProps to the last chunk rebuilt; the worst frame
//                of drawing, and of waiting for the passes and rebuilds
//   fountains    baseline: a fountain step with nothing queued

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "world/Block.h"
#include "world/BlockBaseList.h"
#include "world/BlockTypes.h"
#include "world/ChunkObject.h"
#include "world/ChunkRenderer.h"
#include "world/MeshColliderData.h"
#include "world/World.h"
#include "world/terrain/ARBlockTerrainGenerator.h"
#include "world/terrain/FlatLandTerrainGenerator.h"
#include "world/terrain/IsleTerrainGenerator.h"
#include "world/terrain/PlaneTerrainGenerator.h"
#include "world/terrain/SimplexNoise3D.h"
#include "world/terrain/SquareBlockTerrainGenerator.h"
#include "world/terrain/TreeProp.h"
#include "world/terrain/WaterFountainFluidController.h"

namespace {

using vg::Block;
using vg::BlockType;
using vg::ChunkRenderer;
using vg::World;
using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double>(b - a).count();
}

// Times fn over several runs and returns the middle one in sorted order, so a single slow run
// doesn't shift the baseline: with 5 runs that is index 2, and with an even count the upper of the
// two middle values. It needs at least one run, since the result is read from the vector
// unchecked.
double Median(const std::function<void()>& fn, int runs = 5) {
    std::vector<double> t;
    for (int i = 0; i < runs; ++i) {
        auto a = Clock::now();
        fn();
        t.push_back(Seconds(a, Clock::now()));
    }
    std::sort(t.begin(), t.end());
    return t[t.size() / 2];
}

// Has no behaviour of its own; the fixture needs some component on which to start routines.
class Host : public engine::Component {};

// The runtime and world that the generation, prop and fountain benchmarks share. Members are
// destroyed in reverse order, so the world goes before the runtime declared ahead of it.
struct Fixture {
    engine::Runtime rt;
    std::unique_ptr<World> world;
    Host* host = nullptr;

    Fixture() {
        engine::Log::SetMinimumStderrType(engine::LogType::Error);
        Block::Init();
        vg::BlockBaseList list;
        // Registers a plain block base for each type value from 0 to 255, so the benchmarks need
        // no block list from the game's content.
        for (int t = 0; t < 256; ++t)
            list.list.push_back({"", BlockType(t), std::make_shared<vg::BlockBase>(), ""});
        vg::BlockTypes::Init(list);
        // One height per column of the 192 by 192 world, all starting at zero.
        ChunkRenderer::SetupWorld(false, std::vector<float>(192 * 192, 0));
        ChunkRenderer::SetupLightSystem(5, 0, true);
        host = engine::Entity::Create("Host")->AddComponent<Host>();
        // 24 x 8 x 24 makes 4608 chunks; the 192 cells used along x and z elsewhere are 24 chunks
        // of 8 cells.
        world = std::make_unique<World>("bench", nullptr, vg::Vector3i{24, 8, 24}, 255);
    }

    // Runs a routine to its end frame by frame; returns the longest step in seconds.
    double RunToEnd(engine::Routine routine, int* steps = nullptr) {
        bool done = false;
        // The coroutine takes the routine and the flag as parameters because its frame keeps
        // parameters across suspensions. The flag points at a local of RunToEnd, which stays valid
        // because the loop below returns only once the flag is set.
        auto wrap = [](engine::Routine inner, bool* flag) -> engine::Routine {
            co_await std::move(inner);
            *flag = true;
        };
        double worst = 0;
        auto a = Clock::now();
        host->StartRoutine(wrap(std::move(routine), &done));
        // Whatever the routine does while being started also counts as a candidate for the longest
        // step, though it isn't included in the step count.
        worst = Seconds(a, Clock::now());
        int n = 0;
        // A routine that never finishes keeps this loop running, as there is no frame limit. Each
        // turn passes a fixed 1/30 s to the runtime, whatever the real time taken.
        while (!done) {
            auto b = Clock::now();
            rt.Step(1.0f / 30);
            worst = std::max(worst, Seconds(b, Clock::now()));
            ++n;
        }
        if (steps) *steps = n;
        return worst;
    }
};

// Built on the first call and kept until the process ends. The world carries over from one
// benchmark to the next, so each one has to bring it to the state it needs before measuring.
Fixture& Shared() {
    static Fixture f;
    return f;
}

float Constant(float, float, float) {
    return 0.25f;
}

// Taking the sampler as a template parameter lets the compiler inline it, so the baseline shows
// the loop's cost and not that of an indirect call. One iteration takes 64 x 64 = 4096 samples,
// which is the number reported as items.
template <class Sample>
void SampleLoop(benchmark::State& state, Sample sample) {
    for (auto _ : state) {
        float sum = 0;
        for (int x = 0; x < 64; ++x)
            for (int z = 0; z < 64; ++z) sum += sample(x * 0.37f, 3.1f, z * 0.41f);
        // Without a use of the sum the compiler could drop the whole sampling loop.
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * 64 * 64);
}

void BM_Noise_Baseline(benchmark::State& state) {
    SampleLoop(state, [](float x, float y, float z) {
        // Forces the coordinate to be computed even though the constant sampler ignores it;
        // otherwise the baseline loop could be folded away.
        benchmark::DoNotOptimize(x);
        return Constant(x, y, z);
    });
}

void BM_Noise_Sample(benchmark::State& state) {
    vg::SimplexNoise3D noise("ABCDEFGH");
    SampleLoop(state, [&](float x, float y, float z) { return noise.Noise(x, y, z); });
}

void BM_Noise_Density(benchmark::State& state) {
    vg::SimplexNoise3D noise("ABCDEFGH");
    SampleLoop(state, [&](float x, float y, float z) { return float(noise.GetDensity({x, y, z})); });
}

// The generators' path for caves: a column of points at once.
void BM_Noise_Densities(benchmark::State& state) {
    vg::SimplexNoise3D noise("ABCDEFGH");
    // The same 4096 points, in the same order, as SampleLoop visits. They are prepared before
    // timing, so this figure leaves out the cost of computing coordinates, which the single-point
    // benchmarks include.
    std::vector<engine::Vector3> points;
    for (int x = 0; x < 64; ++x)
        for (int z = 0; z < 64; ++z) points.emplace_back(x * 0.37f, 3.1f, z * 0.41f);
    std::vector<int> out(points.size());
    for (auto _ : state) {
        noise.GetDensities(points.data(), points.size(), out.data());
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * 64 * 64);
}

// Runs one generator over the shared world, with configure setting its fields after the seed and
// before the first run. Each iteration repeats the same seed, so the iterations can be compared.
template <class G>
void Generation(benchmark::State& state, const std::function<void(G&)>& configure) {
    auto& f = Shared();
    // A static in a template exists once per generator type, so each type measures its own fill
    // baseline, on its first run.
    static double fillBaseline = Median([&] { f.world->Fill(BlockType::Air, 255); });
    auto* g = engine::Entity::Create("Generator")->template AddComponent<G>();
    g->_seed = "benchmark";
    configure(*g);
    double total = 0, worst = 0;
    int steps = 0;
    for (auto _ : state) {
        auto a = Clock::now();
        // The worst step is kept over all iterations, while the step count is overwritten and ends
        // up as that of the last one.
        worst = std::max(worst, f.RunToEnd(g->CreateWorldFromSeed(*f.world), &steps));
        total += Seconds(a, Clock::now());
    }
    const double perWorld = total / double(state.iterations());
    state.counters["world_ms"] = perWorld * 1000;
    state.counters["worst_step_ms"] = worst * 1000;
    state.counters["steps"] = steps;
    state.counters["baseline_ms"] = fillBaseline * 1000;
    state.counters["vs_baseline"] = perWorld / fillBaseline;
    // The runtime is shared, so a generator left behind would stay in it during later benchmarks.
    // g must not be used after this.
    engine::Runtime::Get().DestroyImmediate(&g->GetEntity());
}

void BM_Generate_FlatLand(benchmark::State& state) {
    Generation<vg::FlatLandTerrainGenerator>(
        state, [](auto& g) { g._terrainCurve = engine::AnimationCurve::EaseInOut(0, 0.4f, 1, 0.8f); });
}
void BM_Generate_Isle(benchmark::State& state) {
    Generation<vg::IsleTerrainGenerator>(state, [](auto& g) {
        g._waterHeight = 8;
        g._dirtHeight = 12;
        g._terrainHeight = 16;
    });
}
void BM_Generate_Plane(benchmark::State& state) {
    Generation<vg::PlaneTerrainGenerator>(state, [](auto& g) { g._dirtHeight = 8; });
}
void BM_Generate_SquareBlock(benchmark::State& state) {
    Generation<vg::SquareBlockTerrainGenerator>(state, [](auto& g) { g._dirtHeight = 12; });
}
void BM_Generate_AR(benchmark::State& state) {
    Generation<vg::ARBlockTerrainGenerator>(state, [](auto&) {});
}

// Trees drawn into a lit, meshed world until every touched chunk is lit and rebuilt.
void BM_Props_LitAndMeshed(benchmark::State& state) {
    auto& f = Shared();
    World& w = *f.world;
    auto* g = engine::Entity::Create("Generator")->AddComponent<vg::FlatLandTerrainGenerator>();
    g->_seed = "trees!!!";
    // The curve gives 0.8 over its whole range, unlike the easing from 0.4 to 0.8 in the flat land
    // generation benchmark.
    g->_terrainCurve = engine::AnimationCurve::Constant(0, 1, 0.8f);
    std::vector<vg::ChunkObject*> objects;
    for (int x = 0; x < 24; ++x)
        for (int y = 0; y < 8; ++y)
            for (int z = 0; z < 24; ++z) {
                // One entity per chunk, with the mesh, collider and renderer components wired to
                // its chunk object by hand. The list is filled with x outermost and z innermost,
                // and prepare walks it in that same order.
                auto* e = engine::Entity::Create("Chunk");
                auto* o = e->AddComponent<vg::ChunkObject>();
                o->chunkMesh = e->AddComponent<engine::MeshFilter>();
                o->chunkCollider = e->AddComponent<vg::MeshColliderData>();
                o->chunkRenderer = e->AddComponent<engine::MeshRenderer>();
                objects.push_back(o);
            }
    // Restores the starting point of an iteration: terrain generated again from the seed, then
    // heights, then light, and meshes last, so that they are built from the finished light. The
    // running index pairs each chunk with its object, so these loops must nest like the ones that
    // filled the list.
    auto prepare = [&] {
        f.RunToEnd(g->CreateWorldFromSeed(w));
        ChunkRenderer::ForceUpdateHeightMap(w);
        ChunkRenderer::ForceLightningFloodArea(w);
        size_t i = 0;
        for (int x = 0; x < 24; ++x)
            for (int y = 0; y < 8; ++y)
                for (int z = 0; z < 24; ++z) w.CreateChunkMesh(x, y, z, *objects[i++], true);
    };
    // The baseline relights and renders a world that already exists, so it has to be generated and
    // meshed once beforehand.
    prepare();
    const double baseline = Median(
        [&] {
            ChunkRenderer::ForceUpdateHeightMap(w);
            ChunkRenderer::ForceLightningFloodArea(w);
            for (auto* o : objects) ChunkRenderer::Render(*o->GetChunk(), *o, true);
        },
        3);
    double total = 0, worst = 0, drawWorst = 0;
    size_t trees = 0;
    for (auto _ : state) {
        // Pausing keeps the preparation out of the library's own time; the counters come from the
        // separate clock started after it.
        state.PauseTiming();
        prepare();
        state.ResumeTiming();
        auto a = Clock::now();
        drawWorst = std::max(drawWorst, f.RunToEnd(g->DrawProps(w)));
        // Drawing ends before its consequences do, so frames continue until no light pass is
        // running and no chunk is being rebuilt. These frames go into their own worst value, apart
        // from those of drawing.
        while (World::LightningRunning() || vg::ChunkObject::Building() > 0) {
            auto b = Clock::now();
            f.rt.Step(1.0f / 30);
            worst = std::max(worst, Seconds(b, Clock::now()));
        }
        total += Seconds(a, Clock::now());
        trees = g->Prop(vg::VoxelProp::PropType::Tree)->Position().size();
    }
    const double per = total / double(state.iterations());
    state.counters["lit_and_meshed_ms"] = per * 1000;
    state.counters["draw_worst_step_ms"] = drawWorst * 1000;
    state.counters["rebuild_worst_step_ms"] = worst * 1000;
    state.counters["trees"] = double(trees);
    state.counters["baseline_ms"] = baseline * 1000;
    state.counters["vs_baseline"] = per / baseline;
    for (auto* o : objects) engine::Runtime::Get().DestroyImmediate(&o->GetEntity());
    engine::Runtime::Get().DestroyImmediate(&g->GetEntity());
}

// One fountain step while N fresh sources spread (the first four steps averaged).
void BM_Fountain_Step(benchmark::State& state) {
    auto& f = Shared();
    World& w = *f.world;
    const int sources = int(state.range(0));
    auto* c = engine::Entity::Create("Fountains")->AddComponent<vg::WaterFountainFluidController>();
    // Empties the world and lays two solid layers at y 0 and 1, which makes y 2 the first free
    // row, where the fountains are placed.
    auto floor = [&] {
        w.Fill(BlockType::Air, 255);
        for (int x = 0; x < 192; ++x)
            for (int z = 0; z < 192; ++z)
                for (int y = 0; y < 2; ++y) w.Get(x, y, z).SetType(BlockType::Block_001);
    };
    floor();
    // Measured before any source is queued here. A single idle step is very short, so the median
    // is taken over 51 runs.
    const double baseline = Median([&] { c->Step(); }, 51);
    double total = 0;
    for (auto _ : state) {
        state.PauseTiming();
        floor();
        for (int i = 0; i < sources; ++i) {
            // Places sources 16 cells apart in rows of 12: source 13 lands at x 24, z 24 and
            // source 99 at x 56, z 136. The largest x is 8 + 11 x 16 = 184, inside the 192 cells;
            // 144 sources would fill the grid.
            const int x = 8 + (i % 12) * 16, z = 8 + (i / 12) * 16;
            w.Get(x, 2, z).SetType(BlockType::WaterFountainMax);
            // The cell already has its fountain type when it is handed to the controller.
            c->ProcessWaterFountain(w.Get(x, 2, z));
        }
        state.ResumeTiming();
        auto a = Clock::now();
        for (int s = 0; s < 4; ++s) c->Step();
        // Adds the average of the four steps, so the counters are per step, while the time the
        // library prints covers all four.
        total += Seconds(a, Clock::now()) / 4;
    }
    const double per = total / double(state.iterations());
    state.counters["step_us"] = per * 1e6;
    state.counters["baseline_us"] = baseline * 1e6;
    state.counters["vs_baseline"] = per / baseline;
    engine::Runtime::Get().DestroyImmediate(&c->GetEntity());
}

}  // namespace

BENCHMARK(BM_Noise_Baseline);
BENCHMARK(BM_Noise_Sample);
BENCHMARK(BM_Noise_Density);
BENCHMARK(BM_Noise_Densities);
// Generating a world is slow enough that the iteration count is fixed here; the noise benchmarks
// leave it to the library.
BENCHMARK(BM_Generate_FlatLand)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Generate_Isle)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Generate_Plane)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Generate_SquareBlock)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Generate_AR)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Props_LitAndMeshed)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_Fountain_Step)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
