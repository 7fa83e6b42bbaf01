#include "engine/platform/desktop/Application.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/storage/DataFolders.h"

namespace engine {
namespace {
constexpr float kMinFrameSeconds = 1e-4f;
constexpr float kMaxFrameSeconds = 1.0f / 3.0f;
constexpr int kBackgroundFrameRate = 10;
}  // namespace

Application::Application(ApplicationOptions options) : _options(std::move(options)) {}

Application::~Application() {
    _pump.reset();
    _runtime.RemoveSystem("Render");
    _renderer.DetachContext(false);
    _window.Close();
}

bool Application::Start() {
    if (!_options.dataDir.empty()) DataFolders::SetPersistentDataPath(_options.dataDir);
    if (!_options.embeddedDir.empty()) DataFolders::SetEmbeddedDataPath(_options.embeddedDir);

    WindowOptions wo;
    wo.width = _options.width;
    wo.height = _options.height;
    // Without any window the game still runs its frames; it only draws nothing.
    const bool opened = _window.Open(wo);
    if (!opened) Log::Warning("Application: no window; running without drawing");
    if (_window.HasContext() && !_renderer.AttachContext())
        Log::Error("Application: the GL context does not answer");
    _renderer.SetScreenSize(Screen::Width(), Screen::Height());

    _pump = std::make_unique<EventPump>(_runtime, &_window);
    _pump->onResize = [this](int w, int h) { _renderer.SetScreenSize(w, h); };
    _pump->onPause = [this] { _renderer.SetSuspended(true); };
    _pump->onResume = [this] {
        if (_window.EnsureContext()) _renderer.RecreateGpuResources();
        _renderer.SetSuspended(false);
    };
    _pump->Install();  // before input, so this frame's events are applied this frame
    Input::Install(_runtime);
    _renderer.Install(_runtime);
    return opened;
}

int Application::Run() {
    using Clock = std::chrono::steady_clock;
    const long frames = _options.frames;
    const bool wantShot = !_options.screenshotPath.empty();
    bool shotTaken = false, shotFailed = false;
    auto last = Clock::now();
    for (long f = 0; frames < 0 || f < frames; ++f) {
        const auto start = Clock::now();
        // Never a zero frame time (readers divide by it), and a long stall (a debugger, the app
        // in the background) counts as one slow frame rather than a jump.
        const int target = Time::TargetFrameRate();
        float dt = f == 0 ? 1.0f / static_cast<float>(target > 0 ? target : 60)
                          : std::chrono::duration<float>(start - last).count();
        dt = std::clamp(dt, kMinFrameSeconds, kMaxFrameSeconds);
        last = start;
        _runtime.Step(dt);

        const bool lastFrame = _runtime.QuitRequested() || (frames >= 0 && f + 1 == frames);
        const bool atFrame = _options.screenshotFrame > 0 && f + 1 == _options.screenshotFrame;
        if (wantShot && !shotTaken && (atFrame || lastFrame)) {
            shotTaken = true;
            if (_renderer.SaveScreenshot(_options.screenshotPath))
                Log::Debug(fmt::format("Application: screenshot written to {}", _options.screenshotPath));
            else {
                shotFailed = true;
                Log::Error(
                    fmt::format("Application: cannot write the screenshot {}", _options.screenshotPath));
            }
        }
        if (!_renderer.Suspended()) _window.Swap();
        if (_runtime.QuitRequested()) break;

        // In the background the game keeps ticking slowly (routines, saves) without drawing.
        const int fps = _renderer.Suspended() ? kBackgroundFrameRate : Time::TargetFrameRate();
        if (fps > 0) std::this_thread::sleep_until(start + std::chrono::microseconds(1000000 / fps));
    }
    if (wantShot && !shotTaken) {
        // No frame ran (--frames 0): there is nothing to show, which is a failure to report.
        Log::Error("Application: no frame was drawn, so no screenshot was written");
        shotFailed = true;
    }
    return shotFailed ? 1 : 0;
}

}  // namespace engine
