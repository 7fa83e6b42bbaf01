// The desktop loop, headless: window, frames, screenshot, exit code.

#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/platform/desktop/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "tests/support/GlDriverSanitizers.h"

namespace enginetest {
namespace {

using namespace engine;

// Counts its own updates, so a test can compare what the loop ran with the limit it was given.
struct FrameCounter : Component {
    int frames = 0;
    void OnFrame() override { ++frames; }
};

std::filesystem::path TempDir(const char* name) {
    const char* root = std::getenv("VG_TEST_TMP");
    auto dir = std::filesystem::path(root ? root : "/tmp") / "platform" / name;
    // A picture left by an earlier run would satisfy the exists check, so the folder is emptied
    // before use.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

class ApplicationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SDL reads this variable when its video part starts, so it has to be set before a test
        // calls Start. The last argument overwrites a value already in the environment.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        Time::SetTargetFrameRate(0);  // no pacing in tests
    }
    void TearDown() override {
        // The frame rate and the screen values are static and outlive the fixture, so they are set
        // again here for the tests that follow.
        Time::SetTargetFrameRate(60);
        Screen::Reset();
    }
};

TEST_F(ApplicationTest, RunsTheFrameCountAndWritesTheScreenshot) {
    auto dir = TempDir("shot");
    ApplicationOptions o;
    o.frames = 5;
    o.width = 96;
    o.height = 64;
    o.screenshotPath = (dir / "shot.png").string();
    Application app(o);
    ASSERT_TRUE(app.Start());
    vgtest::KeepGlDriverLoaded();
    EXPECT_TRUE(app.GetWindow().HasContext());
    EXPECT_EQ(Screen::Width(), 96);
    EXPECT_EQ(Screen::Height(), 64);
    EXPECT_GT(Screen::Dpi(), 0);
    Entity* e = Entity::Create("Camera");
    e->AddComponent<Camera>()->backgroundColor = {1, 0, 0, 1};
    auto* counter = e->AddComponent<FrameCounter>();
    EXPECT_EQ(app.Run(), 0);
    EXPECT_EQ(counter->frames, 5);
    ASSERT_TRUE(std::filesystem::exists(o.screenshotPath));
    EXPECT_GT(std::filesystem::file_size(o.screenshotPath), 0u);
}

TEST_F(ApplicationTest, QuitEndsTheLoopAndAScreenshotThatCannotBeWrittenFails) {
    ApplicationOptions o;
    o.width = o.height = 32;
    // The parent folder is missing, so the write fails. No frame limit is set either, which leaves
    // the quit request below as the way out of the loop.
    o.screenshotPath = "/nonexistent-folder/shot.png";
    Application app(o);
    ASSERT_TRUE(app.Start());
    vgtest::KeepGlDriverLoaded();
    struct Quitter : Component {
        int frames = 0;
        void OnFrame() override {
            // The request comes during the third update. That frame is finished and no fourth one
            // begins, which is why the count checked after Run is 3.
            if (++frames == 3) Runtime::Get().RequestQuit();
        }
    };
    auto* q = Entity::Create("Quitter")->AddComponent<Quitter>();
    EXPECT_EQ(app.Run(), 1) << "a failed screenshot is not a success";
    EXPECT_EQ(q->frames, 3);
}

TEST_F(ApplicationTest, ZeroFramesWithAScreenshotReportsFailure) {
    auto dir = TempDir("zero");
    ApplicationOptions o;
    // Zero is a real limit, unlike the default of -1, which means no limit. No frame runs, so
    // there is no picture to save, and a requested screenshot that was not made gives exit code 1.
    o.frames = 0;
    o.width = o.height = 32;
    o.screenshotPath = (dir / "none.png").string();
    Application app(o);
    ASSERT_TRUE(app.Start());
    vgtest::KeepGlDriverLoaded();
    EXPECT_EQ(app.Run(), 1);
    EXPECT_FALSE(std::filesystem::exists(o.screenshotPath));
}

TEST_F(ApplicationTest, WithoutAnyVideoTheFramesStillRunAndNothingIsDrawn) {
    // Replaces the "offscreen" value from SetUp with a driver SDL does not have, so Start returns
    // false. Run must still work after that, which keeps game logic going on a machine without
    // video.
    setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
    ApplicationOptions o;
    o.frames = 4;
    Application app(o);
    EXPECT_FALSE(app.Start());
    EXPECT_FALSE(app.GetRenderer().HasContext());
    auto* counter = Entity::Create("Counter")->AddComponent<FrameCounter>();
    EXPECT_EQ(app.Run(), 0);
    EXPECT_EQ(counter->frames, 4);
    // Updates and drawn frames are counted apart: four updates ran above while the renderer drew
    // none.
    EXPECT_EQ(app.GetRenderer().Stats().framesRendered, 0);
}

TEST_F(ApplicationTest, FirstFrameTimeIsNeverZero) {
    ApplicationOptions o;
    o.frames = 1;
    o.width = o.height = 32;
    Application app(o);
    ASSERT_TRUE(app.Start());
    vgtest::KeepGlDriverLoaded();
    struct DeltaProbe : Component {
        // Starts below zero so that the check also fails if OnFrame never runs.
        float delta = -1;
        void OnFrame() override { delta = Time::DeltaTime(); }
    };
    auto* probe = Entity::Create("Probe")->AddComponent<DeltaProbe>();
    app.Run();
    EXPECT_GT(probe->delta, 0);
}

TEST_F(ApplicationTest, BackgroundPausesDrawingAndTheForegroundResumesIt) {
    ApplicationOptions o;
    o.frames = 6;
    o.width = o.height = 32;
    Application app(o);
    ASSERT_TRUE(app.Start());
    vgtest::KeepGlDriverLoaded();
    // Frame 2 sends the app to the background through SDL's own queue, frame 4 brings it back.
    struct Lifecycle : Component {
        // Filled in by the test after AddComponent and before Run, because the first OnFrame
        // already reads through it.
        Renderer* renderer = nullptr;
        int frame = 0;
        std::vector<std::string> log;
        void OnFrame() override {
            ++frame;
            log.push_back(std::to_string(renderer->Stats().framesRendered));
            SDL_Event e{};
            // Type 0 means there is nothing to send in this frame. A pushed event waits in SDL's
            // queue and is seen by the loop in the next frame.
            e.type = frame == 2 ? SDL_APP_WILLENTERBACKGROUND : frame == 4 ? SDL_APP_DIDENTERFOREGROUND : 0;
            if (e.type) SDL_PushEvent(&e);
        }
        void OnApplicationPause(bool paused) override { log.push_back(paused ? "pause" : "resume"); }
    };
    auto* probe = Entity::Create("Probe")->AddComponent<Lifecycle>();
    probe->renderer = &app.GetRenderer();
    EXPECT_EQ(app.Run(), 0);
    // Numbers are frames drawn before each frame's updates: none drawn while in the background.
    EXPECT_EQ(probe->log, (std::vector<std::string>{"0", "1", "pause", "2", "2", "resume", "2", "3"}));
}

}  // namespace
}  // namespace enginetest
