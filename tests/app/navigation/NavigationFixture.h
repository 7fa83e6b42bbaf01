/*
 * Gives navigation tests a running shell and the means to wait for it and to see what it did.
 * SetUp installs the services and recorders first and creates the navigation root last, then fills
 * nav and windows from it. Tests make a request on nav, call Settle, and read the stacks, loaded
 * scenes, analytics or log. A derived fixture must call this SetUp before using nav and this
 * TearDown after its own clean-up.
 */
#pragma once
// A runtime with the navigation root of the shell, its scenes and templates, a 1280 x 720 screen
// and the recorded analytics and log lines.

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "app/navigation/NavigationManager.h"
#include "app/navigation/SceneBundles.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/UiSystem.h"
#include "scenes/ShellScenes.h"
#include "tests/support/RecordingAnalytics.h"

namespace vg::testing {

class NavigationFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Screen::Reset();
        engine::Screen::SetSize(1280, 720);
        engine::Input::Install(rt);
        engine::UiSystem::Install(rt);
        ShellScenes::Register(rt);
        analytics = InstallRecordingAnalytics();
        SceneBundles::Installed() = {};
        // Hooked before the root is created, so lines logged while it starts are kept too. The
        // lock guards _log when lines come in from another thread.
        _hook =
            engine::Log::AddHook([this](const std::string& line, const std::string&, engine::LogType type) {
                std::lock_guard lock(_logMutex);
                _log.push_back({type, line});
            });
        rt.onSceneLoaded = [this](const std::string& name) { loadedScenes.push_back(name); };
        rt.Instantiate(ShellScenes::NavigationRoot);
        nav = NavigationManager::Instance();
        ASSERT_NE(nav, nullptr);
        windows = nav->_windowNavigationController.Get();
    }
    void TearDown() override {
        // The hook captures this fixture, so it must go before the fixture does.
        engine::Log::RemoveHook(_hook);
        SceneBundles::Installed() = {};
        engine::UiSystem::Uninstall(rt);
        engine::Input::Reset();
        engine::Screen::Reset();
    }

    void Frame() { rt.Step(1 / 60.f); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    // Steps until no navigation runs (at least one frame); fails after ten seconds of frames.
    int Settle() {
        int frames = 0;
        // The step comes before the test because a request may still be waiting for its first
        // frame.
        do {
            Frame();
            ++frames;
        } while (nav->IsNavigating() && frames < 600);
        EXPECT_FALSE(nav->IsNavigating()) << "navigation never ended";
        // Two further frames let work left over from the navigation run; they are not part of the
        // returned count.
        Frames(2);
        return frames;
    }

    RecordedEvents analytics;

    bool BlockerOn() const { return nav->_clickBlocker->ActiveSelf(); }

    // Writes each screen event as name and sequence, such as "TestScene#1", so a test can compare
    // order and numbering at once.
    std::vector<std::string> ScreenEvents() const {
        std::vector<std::string> out;
        for (auto& e : *analytics)
            if (e.name == "screen") out.push_back(e.Get("screenName") + "#" + e.Get("sequence"));
        return out;
    }
    // The type must match exactly, while the text may stand anywhere in the line.
    bool Logged(engine::LogType type, const std::string& part) {
        std::lock_guard lock(_logMutex);
        for (auto& [t, line] : _log)
            if (t == type && line.find(part) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> LogLines() {
        std::lock_guard lock(_logMutex);
        std::vector<std::string> out;
        for (auto& entry : _log) out.push_back(entry.second);
        return out;
    }

    engine::Runtime rt;
    NavigationManager* nav = nullptr;
    WindowNavigationController* windows = nullptr;
    std::vector<std::string> loadedScenes;

private:
    int _hook = 0;
    std::mutex _logMutex;
    std::vector<std::pair<engine::LogType, std::string>> _log;
};

}  // namespace vg::testing
