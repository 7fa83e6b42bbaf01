#pragma once
// Process-wide input state: keys, touches, the mouse (as touch 0 on desktop).
//
// The platform layer injects events at any time on the main thread; they are applied at the
// next BeginFrame, so every reader sees the same state for the whole frame. A key or finger
// changes at most once per frame: a press and release that arrive together show as a press in
// this frame and a release in the next, so a quick tap is never lost.
// Main thread only.

#include <functional>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Math.h"

namespace engine {

class Runtime;

class Input {
public:
    // Clears all input state and adds the per-frame step (phase Input) to the runtime. Event
    // pumps that should feed the same frame run before it: add them first, or as frame sources.
    static void Install(Runtime& runtime);
    // Forgets keys, touches, queued events, frame sources and the virtual registry.
    static void Reset();
    // Applies what arrived since the last frame; called once at the start of every frame.
    static void BeginFrame();

    // Frame sources run at the start of BeginFrame and may inject events for that frame.
    static int AddFrameSource(std::function<void()> source);
    static void RemoveFrameSource(int id);

    // --- event injection ---
    static void InjectKey(KeyCode key, bool down);
    static void InjectTouch(int fingerId, TouchPhase phase, Vector2 position);
    // Buttons 0 (left), 1 (right), 2 (middle). With mouse-as-touch on, the left button plays
    // touch 0: down begins it, moves while held move it, up ends it.
    static void InjectMouseButton(int button, bool down, Vector2 position);
    static void InjectMouseMove(Vector2 position);
    static void SetMouseAsTouch(bool enabled);
    static bool MouseAsTouch();

    // --- reading (state of the current frame) ---
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);  // pressed in this frame
    static bool GetKeyUp(KeyCode key);    // released in this frame
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 MousePosition();

    // Off: while a finger is down, the touches of other fingers are dropped. On by default.
    static void SetMultiTouchEnabled(bool enabled);
    static bool MultiTouchEnabled();

    static int TouchCount();
    // Throws std::out_of_range outside [0, TouchCount()).
    static Touch GetTouch(int index);
    static const std::vector<Touch>& Touches();
};

}  // namespace engine
