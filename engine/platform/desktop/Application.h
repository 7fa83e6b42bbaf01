#pragma once
// The desktop game loop: window, event pump, input and renderer around one runtime; frames paced
// to Time::TargetFrameRate; an optional screenshot; a clean exit.

#include <functional>
#include <memory>

#include "engine/core/Runtime.h"
#include "engine/platform/ApplicationOptions.h"
#include "engine/platform/EventPump.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"

namespace engine {

class Application {
public:
    explicit Application(ApplicationOptions options);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Applies the data folders, opens the window (headless where there is no display) and adds
    // platform events, input and rendering to the runtime. False when no window could be made;
    // the loop still runs then, drawing nothing.
    bool Start();
    // Runs frames until quit or the frame count; the process exit code (non-zero when a requested
    // screenshot could not be written).
    int Run();

    Runtime& GetRuntime() { return _runtime; }
    Renderer& GetRenderer() { return _renderer; }
    Window& GetWindow() { return _window; }
    const ApplicationOptions& Options() const { return _options; }

private:
    ApplicationOptions _options;
    Runtime _runtime;
    Window _window;
    Renderer _renderer;
    std::unique_ptr<EventPump> _pump;
};

}  // namespace engine
