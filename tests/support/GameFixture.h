#pragma once
// The real game for play-throughs: the start-up scene, the shell and the player scene as the
// executable registers them, started into a world by its id, stepped frame by frame and touched
// through scripted input. Header only: just the tests that link the whole game include it.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "assets/AssetBundleCache.h"
#include "assets/BuiltInAssetTypes.h"
#include "backend/VelkoApi.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageWriter.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/storage/DataFolders.h"
#include "engine/storage/Settings.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "scenes/ShellScenes.h"
#include "scenes/ShellServices.h"
#include "scenes/player/PlayerScene.h"
#include "scenes/startup/DevWorldLauncher.h"
#include "scenes/startup/StartupScenes.h"
#include "services/UserStatistics.h"
#include "tests/support/GlDriverSanitizers.h"
#include "tests/support/StepUntil.h"
#include "tests/support/TempFolder.h"
#include "world/ChunkObject.h"
#include "world/World.h"
#include "world/controller/VoxelWorldController.h"
#include "world/data/WorldDataAssetTypes.h"

namespace vgtest {

// `Base` is ::testing::Test or a ::testing::TestWithParam<...>.
// The test's data folder (screenshots go there too) is kept after the run. The test needs
// VG_TEST_EMBEDDED_DIR, the packed bundles of the content build.
template <class Base = ::testing::Test>
class GameFixture : public Base {
protected:
    static constexpr float kStep = 1 / 30.f;
    static constexpr int kWidth = 1280, kHeight = 720;

    static void SetUpTestSuite() {
        vg::RegisterBuiltInAssetTypes();
        vg::RegisterWorldDataAssetTypes();
        setenv("SDL_VIDEODRIVER", "offscreen", 1);  // never a real window from a test
        window = std::make_unique<engine::Window>();
        engine::WindowOptions o;
        o.width = kWidth;
        o.height = kHeight;
        o.resizable = false;
        window->Open(o);
        KeepGlDriverLoaded();
    }
    static void TearDownTestSuite() { window.reset(); }

    void SetUp() override {
        _folder.emplace("game", true);
        _dir = _folder->Path();
        engine::DataFolders::SetPersistentDataPath(_dir);
        engine::DataFolders::SetEmbeddedDataPath(VG_TEST_EMBEDDED_DIR);
        engine::Settings::UseFolder(_dir);
        // A player who has seen this version's what's-new notice, so that it covers no world;
        // the notice's own tests forget the mark.
        vg::UserStatistics::SetWhatsNewSeen(vg::PlayerScene::WhatsNewVersion);
        // The account client keeps its storage of the data folder it was made in.
        vg::VelkoApi::ReleaseInstance();
        vg::ShellServices::Install();
        // The listener's volume lives in the process: a game muted for an ad in an earlier test
        // starts this one as a fresh start does, heard.
        engine::AudioListener::SetVolume(1);
    }
    void TearDown() override {
        vg::DevWorldLauncher::RequestedWorldId().clear();
        vg::ShellServices::Uninstall();
        vg::VelkoApi::ReleaseInstance();
        vg::AssetBundleCache::UnloadAll();
        engine::Settings::UseFolder("");
        engine::DataFolders::ResetToDefaults();
        engine::Shader::ClearGlobals();
        engine::RenderSettings::Reset();
    }

    // Registers the game's scenes on `rt` and loads the start-up scene with the intent to enter
    // `worldId`, on a screen of `width` by `height`.
    static void Start(engine::Runtime& rt, const std::string& worldId, int width = kWidth,
                      int height = kHeight) {
        engine::Screen::Reset();
        engine::Screen::SetSize(width, height);
        engine::Camera::SetScreenPixelSize(width, height);
        engine::Input::Install(rt);
        engine::UiSystem::Install(rt);
        vg::ShellScenes::Register(rt);
        vg::StartupScenes::Register(rt);
        vg::PlayerScene::Register(rt);
        vg::DevWorldLauncher::RequestedWorldId() = worldId;
        // The frames are not drawn (Screenshot draws one), but their cameras still tell what they
        // see, as the game's frames do.
        frames = std::make_unique<engine::Renderer>();
        frames->SetScreenSize(width, height);
        frames->Install(rt);
        rt.LoadScene(vg::StartupScenes::StartupScene);
    }
    static void Stop(engine::Runtime& rt) {
        // No reply outlives the game that asked for it: step until every request is answered
        // (an answer may ask again) and the game has taken the answers.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        for (int quiet = 0; quiet < 3 && std::chrono::steady_clock::now() < deadline;) {
            rt.Step(kStep);
            quiet = engine::HttpClient::Shared().ActiveTransfers() == 0 ? quiet + 1 : 0;
            if (quiet == 0) std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        rt.RemoveSystem("Render");
        frames.reset();
        engine::UiSystem::Uninstall(rt);
        engine::Input::Reset();
        engine::Screen::Reset();
    }

    // Steps until the world has finished loading (the loader and the relight take real time,
    // so the limit is a wall-clock one); null when it never did.
    static vg::VoxelWorldController* WaitForWorld(engine::Runtime& rt) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        while (std::chrono::steady_clock::now() < deadline) {
            rt.Step(kStep);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            auto* controller = rt.FindObjectOfType<vg::VoxelWorldController>();
            // Opened, and the rebuilds that follow it (the trees' chunks, spread over frames
            // by their time budget) done, so every collider is in place whatever the
            // machine's speed.
            if (controller && controller->FinishedWorldLoad() && ChunksSettled()) return controller;
        }
        return nullptr;
    }
    // Frames, with short pauses for the worker threads, until no chunk is being rebuilt and no
    // lighting pass runs: after an edit the colliders then match the world however busy the
    // machine is.
    static bool WaitForChunks(engine::Runtime& rt) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!ChunksSettled()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            rt.Step(kStep);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return true;
    }
    static bool ChunksSettled() { return !vg::World::LightningRunning() && vg::ChunkObject::Building() == 0; }
public:
    // The stepping and touching helpers, for the helpers of tests as well.
    // Steps (calling `each` before every frame) until `done` holds, at most `frames` frames.
    // A frame that starts with a request still on its way is not counted: the budget is the
    // game's own frames, however long the machine takes to answer (up to a wall-clock limit).
    static bool StepUntil(engine::Runtime& rt, int frames, const std::function<bool()>& done,
                          const std::function<void()>& each = {}) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        for (int counted = 0; counted < frames;) {
            if (done()) return true;
            if (each) each();
            const bool waiting = engine::HttpClient::Shared().ActiveTransfers() > 0;
            rt.Step(kStep);
            if (!waiting) {
                ++counted;
            } else if (std::chrono::steady_clock::now() > deadline) {
                break;
            } else {
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
        }
        return done();
    }
    static void Run(engine::Runtime& rt, int frames) { RunFrames(rt, kStep, frames); }
    // Game seconds, in whole frames.
    static int Frames(float seconds) { return int(seconds / kStep + 0.999f); }

    static engine::Vector2 ScreenCentre(engine::Component& widget) {
        auto& rect = static_cast<engine::RectTransform&>(widget.GetEntity().GetTransform());
        return rect.WorldRect().Center();
    }
    // A finger down and up at `at`, one frame each.
    static void Tap(engine::Runtime& rt, engine::Vector2 at) {
        engine::Input::InjectTouch(0, engine::TouchPhase::Began, at);
        rt.Step(kStep);
        engine::Input::InjectTouch(0, engine::TouchPhase::Ended, at);
        rt.Step(kStep);
    }
    // A finger held at `at` for `frames` frames (`each` runs after each of them), then lifted.
    static void Hold(engine::Runtime& rt, engine::Vector2 at, int frames, const std::function<void(int)>& each = {}) {
        engine::Input::InjectTouch(0, engine::TouchPhase::Began, at);
        rt.Step(kStep);
        for (int i = 0; i < frames; ++i) {
            engine::Input::InjectTouch(0, engine::TouchPhase::Stationary, at);
            rt.Step(kStep);
            if (each) each(i);
        }
        engine::Input::InjectTouch(0, engine::TouchPhase::Ended, at);
        rt.Step(kStep);
    }

protected:
    // Renders the frame the runtime holds and writes it to `name` in the test's data folder.
    void Screenshot(engine::Runtime& rt, const std::string& name) {
        engine::Renderer renderer;
        ASSERT_TRUE(window->HasContext()) << "no GLES context from the offscreen driver";
        ASSERT_TRUE(renderer.AttachContext());
        renderer.SetScreenSize(kWidth, kHeight);
        renderer.RenderFrame(rt);
        engine::Texture2D frame = renderer.ReadScreenPixels();
        const std::string path = _dir + "/" + name;
        EXPECT_TRUE(engine::ImageWriter::WritePng(path, frame)) << path;
        std::printf("screenshot: %s\n", path.c_str());
        renderer.DetachContext(false);
    }

    static inline std::unique_ptr<engine::Window> window;
    static inline std::unique_ptr<engine::Renderer> frames;
    std::string _dir;

private:
    std::optional<TempFolder> _folder;
};

}  // namespace vgtest
