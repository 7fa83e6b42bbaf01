// One frame of the shipped meadow as the game draws it (its theme's materials and foliage, the
// sky dome, the HUD) at 1280x720 with far clip 70, on whatever GL the offscreen driver gives (the
// software one here), beside the same frame drawn the former way (the sky first, every world
// draw with the alpha-tested program) in the same run.
// Run: SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy build/<dir>/bench/render/bench_game_frame

#include <benchmark/benchmark.h>

#include <GLES3/gl3.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "assets/AssetBundleCache.h"
#include "assets/BuiltInAssetTypes.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/storage/DataFolders.h"
#include "engine/storage/Settings.h"
#include "engine/ui/UiSystem.h"
#include "scenes/ShellScenes.h"
#include "scenes/ShellServices.h"
#include "scenes/player/PlayerScene.h"
#include "scenes/startup/DevWorldLauncher.h"
#include "scenes/startup/StartupScenes.h"
#include "world/controller/VoxelWorldController.h"
#include "world/data/WorldDataAssetTypes.h"

namespace {

constexpr int kWidth = 1280, kHeight = 720;

// The game entered into the meadow once for every benchmark; null when it could not be.
struct Game {
    engine::Window window;
    engine::Runtime rt;
    engine::Renderer renderer;
    bool ready = false;

    Game() {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        vg::RegisterBuiltInAssetTypes();
        vg::RegisterWorldDataAssetTypes();
        engine::WindowOptions o;
        o.width = kWidth;
        o.height = kHeight;
        o.resizable = false;
        if (!window.Open(o) || !renderer.AttachContext()) return;
        const auto dir = std::filesystem::temp_directory_path() / "vg-bench-game-frame";
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        engine::DataFolders::SetPersistentDataPath(dir.string());
        engine::DataFolders::SetEmbeddedDataPath(VG_BENCH_EMBEDDED_DIR);
        engine::Settings::UseFolder(dir.string());
        vg::ShellServices::Install();
        engine::Screen::SetSize(kWidth, kHeight);
        renderer.SetScreenSize(kWidth, kHeight);
        engine::Input::Install(rt);
        engine::UiSystem::Install(rt);
        vg::ShellScenes::Register(rt);
        vg::StartupScenes::Register(rt);
        vg::PlayerScene::Register(rt);
        vg::DevWorldLauncher::RequestedWorldId() = "meadow";
        rt.LoadScene(vg::StartupScenes::StartupScene);
        // Opening takes real time (loader, relight); frames are stepped without drawing meanwhile.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        while (std::chrono::steady_clock::now() < deadline && !ready) {
            rt.Step(1 / 30.f);
            auto* controller = rt.FindObjectOfType<vg::VoxelWorldController>();
            ready = controller && controller->FinishedWorldLoad();
        }
        for (int i = 0; ready && i < 30; ++i) rt.Step(1 / 30.f);  // the player lands, the HUD settles
        engine::Camera* cam = engine::Camera::Main();
        if (!cam) ready = false;
        if (cam) cam->farClipPlane = 70;
    }
    ~Game() {
        engine::UiSystem::Uninstall(rt);
        vg::ShellServices::Uninstall();
        vg::AssetBundleCache::UnloadAll();
        engine::Settings::UseFolder("");
        engine::DataFolders::ResetToDefaults();
    }
};

Game& TheGame() {
    static Game game;
    return game;
}

void Frame(benchmark::State& state, bool reference) {
    Game& game = TheGame();
    if (!game.ready) {
        state.SkipWithError("the meadow did not open with a GL context");
        return;
    }
    game.renderer.referencePasses = reference;
    for (auto _ : state) {
        game.renderer.RenderFrame(game.rt);
        glFinish();  // the driver's work is the frame's cost
    }
    // VG_BENCH_SCREENSHOT=<file.png> keeps the frame to look at.
    if (const char* shot = std::getenv("VG_BENCH_SCREENSHOT"); shot && *shot && !reference)
        game.renderer.SaveScreenshot(shot);
    state.counters["drawCalls"] = static_cast<double>(game.renderer.Stats().drawCalls);
    game.renderer.referencePasses = false;
}

void BM_GameFrame_Reference(benchmark::State& state) {
    Frame(state, true);
}
void BM_GameFrame(benchmark::State& state) {
    Frame(state, false);
}

BENCHMARK(BM_GameFrame_Reference)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_GameFrame)->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace

BENCHMARK_MAIN();
