// Opening each content world: the time from entering the player scene to the loading screen's
// fade, beside the baseline of the world core's full relight and mesh of the same world (both
// in this run). Each reports `vs_baseline`, the opening divided by the baseline. Beside them: a
// frame of an opened world without drawing, and unloading an opened world's scene.
//
// Every iteration opens the world afresh from the content (its save file deleted first), so a
// generated world is generated each time and a built-in one is read from its map.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/navigation/NavigationManager.h"
#include "assets/BuiltInAssetTypes.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/storage/DataFolders.h"
#include "engine/storage/Settings.h"
#include "engine/ui/UiSystem.h"
#include "scenes/ShellScenes.h"
#include "scenes/ShellServices.h"
#include "scenes/player/PlayerScene.h"
#include "scenes/startup/DevWorldLauncher.h"
#include "scenes/startup/StartupScenes.h"
#include "world/ChunkObject.h"
#include "world/ChunkRenderer.h"
#include "world/World.h"
#include "world/WorldSaveFileController.h"
#include "world/controller/VoxelWorldController.h"
#include "world/data/WorldDataAssetTypes.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Opening {
    double openSeconds = 0;
    double baselineSeconds = 0;
    double frameSeconds = 0;       // a frame after opening, without drawing (median)
    double emptyFrameSeconds = 0;  // a frame of the same runtime with no world (median)
    double tearDownSeconds = 0;    // unloading the player scene
    size_t entities = 0;           // the player scene's entities before it is unloaded
    size_t chunks = 0;
    bool ok = false;
};

double MedianFrame(engine::Runtime& rt, int frames) {
    std::vector<double> t;
    for (int i = 0; i < frames; ++i) {
        const auto a = Clock::now();
        rt.Step(1 / 30.f);
        t.push_back(std::chrono::duration<double>(Clock::now() - a).count());
    }
    std::sort(t.begin(), t.end());
    return t[t.size() / 2];
}

size_t CountEntities(const engine::Entity& entity) {
    size_t n = 1;
    for (const auto& child : entity.Children()) n += CountEntities(*child);
    return n;
}

size_t CountEntities(const engine::Scene& scene) {
    size_t n = 0;
    for (const auto& root : scene.Roots()) n += CountEntities(*root);
    return n;
}

enum class After { Nothing, Frames, TearDown };

Opening OpenWorld(const std::string& worldId, After after = After::Nothing) {
    Opening result;
    const auto data = std::filesystem::temp_directory_path() / "vg-bench-world-controller";
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    engine::DataFolders::SetPersistentDataPath(data.string());
    engine::DataFolders::SetEmbeddedDataPath(VG_BENCH_EMBEDDED_DIR);
    engine::Settings::UseFolder(data.string());

    engine::Runtime rt;
    engine::UiSystem::Install(rt);
    vg::ShellScenes::Register(rt);
    vg::StartupScenes::Register(rt);
    vg::PlayerScene::Register(rt);
    vg::DevWorldLauncher::RequestedWorldId() = worldId;
    Clock::time_point entered{};
    rt.onSceneLoaded = [&](const std::string& name) {
        if (name == vg::PlayerScene::SceneName) entered = Clock::now();
    };
    rt.LoadScene(vg::StartupScenes::StartupScene);
    vg::VoxelWorldController* controller = nullptr;
    for (int frame = 0; frame < 20000; ++frame) {
        rt.Step(1 / 30.f);
        if (!controller) controller = rt.FindObjectOfType<vg::VoxelWorldController>();
        if (controller && controller->FinishedWorldLoad()) break;
        if (controller && controller->Refused()) break;
    }
    if (controller && controller->FinishedWorldLoad()) {
        result.openSeconds = std::chrono::duration<double>(Clock::now() - entered).count();
        // The baseline: the world core alone relights the whole world and meshes every chunk.
        vg::World& world = *controller->GetWorld();
        const auto start = Clock::now();
        vg::ChunkRenderer::ForceUpdateHeightMap(world);
        vg::ChunkRenderer::ForceLightningFloodArea(world);
        for (auto* object : rt.FindObjectsOfType<vg::ChunkObject>())
            vg::ChunkRenderer::Render(*object->GetChunk(), *object, true);
        result.baselineSeconds = std::chrono::duration<double>(Clock::now() - start).count();
        result.ok = true;
        if (after == After::TearDown) {
            for (int i = 0; i < 10; ++i) rt.Step(1 / 30.f);
            if (engine::Scene* scene = rt.GetSceneByName(vg::PlayerScene::SceneName)) {
                result.entities = CountEntities(*scene);
                // Between frames the unload happens at once.
                const auto start = Clock::now();
                rt.UnloadScene(vg::PlayerScene::SceneName);
                result.tearDownSeconds = std::chrono::duration<double>(Clock::now() - start).count();
            }
        }
        if (after == After::Frames) {
            result.chunks = rt.FindObjectsOfType<vg::ChunkObject>().size();
            // Let the rebuilds the baseline's relight asked for settle first.
            for (int i = 0; i < 10; ++i) rt.Step(1 / 30.f);
            result.frameSeconds = MedianFrame(rt, 60);
        }
    }
    vg::DevWorldLauncher::RequestedWorldId().clear();
    engine::UiSystem::Uninstall(rt);
    return result;
}

void BM_OpenWorld(benchmark::State& state, const std::string& worldId) {
    double open = 0, baseline = 0;
    for (auto _ : state) {
        Opening o = OpenWorld(worldId);
        if (!o.ok) {
            state.SkipWithError(("world " + worldId + " did not open").c_str());
            return;
        }
        state.SetIterationTime(o.openSeconds);
        open += o.openSeconds;
        baseline += o.baselineSeconds;
    }
    const double n = double(state.iterations());
    state.counters["open_ms"] = open / n * 1000;
    state.counters["baseline_ms"] = baseline / n * 1000;
    state.counters["vs_baseline"] = baseline > 0 ? open / baseline : 0;
}

long PeakRssKb() {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

// A frame of the opened world without drawing, beside a frame of a runtime with the same systems
// and no world (both in this run): it should not grow with the world's chunks.
void BM_Frame(benchmark::State& state, const std::string& worldId) {
    double frame = 0, empty = 0;
    size_t chunks = 0;
    for (auto _ : state) {
        Opening o = OpenWorld(worldId, After::Frames);
        if (!o.ok) {
            state.SkipWithError(("world " + worldId + " did not open").c_str());
            return;
        }
        engine::Runtime rt;
        engine::UiSystem::Install(rt);
        o.emptyFrameSeconds = MedianFrame(rt, 60);
        engine::UiSystem::Uninstall(rt);
        state.SetIterationTime(o.frameSeconds);
        frame += o.frameSeconds;
        empty += o.emptyFrameSeconds;
        chunks = o.chunks;
    }
    const double n = double(state.iterations());
    state.counters["frame_ms"] = frame / n * 1000;
    state.counters["baseline_ms"] = empty / n * 1000;
    state.counters["chunks"] = double(chunks);
    // The process's peak so far: run one world alone (a filter) to read it for that world.
    state.counters["peak_rss_MB"] = double(PeakRssKb()) / 1e3;
}

// Unloading the opened world's player scene, beside creating and destroying as many plain
// entities in a scene of their own (both in this run): the time per entity should stay the same
// from a small world to a large one.
void BM_TearDown(benchmark::State& state, const std::string& worldId) {
    double tearDown = 0, baseline = 0;
    size_t entities = 0;
    for (auto _ : state) {
        Opening o = OpenWorld(worldId, After::TearDown);
        if (!o.ok || o.entities == 0) {
            state.SkipWithError(("world " + worldId + " did not open").c_str());
            return;
        }
        engine::Runtime rt;
        rt.RegisterScene("Plain", [n = o.entities](engine::Scene&) {
            engine::Entity* root = engine::Entity::Create("Root");
            for (size_t i = 1; i < n; ++i) engine::Entity::Create("Plain", root);
        });
        rt.LoadScene("Plain");
        const auto start = Clock::now();
        rt.UnloadScene("Plain");
        const double plain = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(o.tearDownSeconds);
        tearDown += o.tearDownSeconds;
        baseline += plain;
        entities = o.entities;
    }
    const double n = double(state.iterations());
    state.counters["teardown_ms"] = tearDown / n * 1000;
    state.counters["baseline_ms"] = baseline / n * 1000;
    state.counters["entities"] = double(entities);
    state.counters["us_per_entity"] = entities ? tearDown / n * 1e6 / double(entities) : 0;
    state.counters["vs_baseline"] = baseline > 0 ? tearDown / baseline : 0;
}

}  // namespace

int main(int argc, char** argv) {
    engine::Log::SetMinimumStderrType(engine::LogType::Error);
    vg::RegisterBuiltInAssetTypes();
    vg::RegisterWorldDataAssetTypes();
    vg::ShellServices::Install();
    for (const char* world : {"meadow", "isles", "flatland", "highlands"})
        benchmark::RegisterBenchmark((std::string("OpenWorld/") + world).c_str(), BM_OpenWorld,
                                     std::string(world))
            ->UseManualTime()
            ->Iterations(3)
            ->Unit(benchmark::kMillisecond);
    for (const char* world : {"flatland", "highlands"})
        benchmark::RegisterBenchmark((std::string("Frame/") + world).c_str(), BM_Frame, std::string(world))
            ->UseManualTime()
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    for (const char* world : {"flatland", "highlands"})
        benchmark::RegisterBenchmark((std::string("TearDown/") + world).c_str(), BM_TearDown, std::string(world))
            ->UseManualTime()
            ->Iterations(3)
            ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    vg::ShellServices::Uninstall();
    return 0;
}
