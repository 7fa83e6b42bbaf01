#pragma once
// The real game for live checks: the start-up scene, the shell and the player scene as the
// executable registers them, entered into the meadow, stepped frame by frame and touched
// through scripted input.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "assets/AssetBundleCache.h"
#include "assets/BuiltInAssetTypes.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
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
#include "tests/engine/render/GlDriverSanitizers.h"
#include "world/controller/VoxelWorldController.h"
#include "world/data/WorldDataAssetTypes.h"

namespace live {

constexpr float kStep = 1 / 30.f;
constexpr int kWidth = 1280, kHeight = 720;

class LiveGame : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        vg::RegisterBuiltInAssetTypes();
        vg::RegisterWorldDataAssetTypes();
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        window = std::make_unique<engine::Window>();
        engine::WindowOptions o;
        o.width = kWidth;
        o.height = kHeight;
        o.resizable = false;
        window->Open(o);
        enginetest::KeepGlDriverLoaded();
    }
    static void TearDownTestSuite() { window.reset(); }

    void SetUp() override {
        const char* tmp = std::getenv("VG_TEST_TMP");
        _dir = (std::filesystem::path(tmp ? tmp : "/tmp") / "live").string();
        std::filesystem::remove_all(_dir);
        std::filesystem::create_directories(_dir);
        engine::DataFolders::SetPersistentDataPath(_dir);
        engine::DataFolders::SetEmbeddedDataPath(VG_TEST_EMBEDDED_DIR);
        engine::Settings::UseFolder(_dir);
        vg::ShellServices::Install();
        engine::Screen::Reset();
        engine::Screen::SetSize(kWidth, kHeight);
        engine::Camera::SetScreenPixelSize(kWidth, kHeight);
        engine::Input::Install(rt);
        engine::UiSystem::Install(rt);
        vg::ShellScenes::Register(rt);
        vg::StartupScenes::Register(rt);
        vg::PlayerScene::Register(rt);
        vg::DevWorldLauncher::RequestedWorldId() = "meadow";
        rt.LoadScene(vg::StartupScenes::StartupScene);
    }
    void TearDown() override {
        engine::UiSystem::Uninstall(rt);
        engine::Input::Reset();
        engine::Screen::Reset();
        vg::DevWorldLauncher::RequestedWorldId().clear();
        vg::ShellServices::Uninstall();
        vg::AssetBundleCache::UnloadAll();
        engine::Settings::UseFolder("");
        engine::DataFolders::ResetToDefaults();
        engine::Shader::ClearGlobals();
        engine::RenderSettings::Reset();
    }

    // Steps until the world has finished loading (the loader and the relight take real time,
    // so the limit is a wall-clock one); null when it never did.
    vg::VoxelWorldController* WaitForWorld() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        while (std::chrono::steady_clock::now() < deadline) {
            rt.Step(kStep);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            auto* controller = rt.FindObjectOfType<vg::VoxelWorldController>();
            if (controller && controller->FinishedWorldLoad()) return controller;
        }
        return nullptr;
    }
    // Steps (calling `each` before every frame) until `done` holds, at most `frames` frames.
    bool StepUntil(int frames, const std::function<bool()>& done, const std::function<void()>& each = {}) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            if (each) each();
            rt.Step(kStep);
        }
        return done();
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) rt.Step(kStep);
    }
    // Game seconds, in whole frames.
    static int Frames(float seconds) { return int(seconds / kStep + 0.999f); }
    static engine::Vector2 ScreenCentre(engine::Component& widget) {
        auto& rect = static_cast<engine::RectTransform&>(widget.GetEntity().GetTransform());
        return rect.WorldRect().Center();
    }
    void Tap(engine::Vector2 at) {
        engine::Input::InjectTouch(0, engine::TouchPhase::Began, at);
        rt.Step(kStep);
        engine::Input::InjectTouch(0, engine::TouchPhase::Ended, at);
        rt.Step(kStep);
    }

    static inline std::unique_ptr<engine::Window> window;
    engine::Runtime rt;
    std::string _dir;
};

}  // namespace live
