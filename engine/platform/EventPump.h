#pragma once
// Turns SDL's events into the game's: application pause and resume, focus, low memory and quit
// go to the runtime's lifecycle; keys, mouse and touches go to Input (pixel positions, origin at
// the bottom-left). Main thread only.

#include <functional>

#include <SDL2/SDL_events.h>

#include "engine/input/KeyCode.h"

namespace engine {

class Runtime;
class Window;

class EventPump {
public:
    EventPump(Runtime& runtime, Window* window = nullptr) : _runtime(runtime), _window(window) {}
    ~EventPump();
    EventPump(const EventPump&) = delete;
    EventPump& operator=(const EventPump&) = delete;

    // Adds the pump (phase Input) to the runtime as "PlatformEvents". Install it before
    // Input::Install so what it injects is applied in the same frame.
    void Install();
    // Drains SDL's queue.
    void PumpAll();
    // Handles one event.
    void Handle(const SDL_Event& event);

    // The drawable's new size after the window changed.
    std::function<void(int width, int height)> onResize;
    // Before the game's pause calls, and after it came back to the foreground (before the resume
    // calls; the GL context may need rebuilding).
    std::function<void()> onPause;
    std::function<void()> onResume;

    bool Paused() const { return _paused; }
    bool Focused() const { return _focused; }

    static KeyCode TranslateKey(SDL_Keycode key);

private:
    Runtime& _runtime;
    Window* _window;
    bool _installed = false;
    bool _paused = false;
    bool _focused = true;
};

}  // namespace engine
