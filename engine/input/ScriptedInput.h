#pragma once
// Plays keys, touches and mouse events into Input frame by frame, for tests and demos.
// Frame 0 is the first frame that begins after the script is made; each frame's events are
// injected at the start of that frame, so readers see them in the same frame.

#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Math.h"

namespace engine {

class ScriptedInput {
public:
    class Frame {
    public:
        Frame& KeyDown(KeyCode key);
        Frame& KeyUp(KeyCode key);
        Frame& Touch(int fingerId, TouchPhase phase, Vector2 position);
        Frame& MouseDown(Vector2 position, int button = 0);
        Frame& MouseUp(Vector2 position, int button = 0);
        Frame& MouseMove(Vector2 position);

    private:
        friend class ScriptedInput;
        struct Event {
            enum class Kind { Key, Touch, MouseButton, MouseMove } kind;
            KeyCode key = KeyCode::None;
            bool down = false;
            int id = 0;
            TouchPhase phase = TouchPhase::Began;
            Vector2 position{0, 0};
        };
        std::vector<Event> _events;
    };

    ScriptedInput();
    ~ScriptedInput();
    ScriptedInput(const ScriptedInput&) = delete;
    ScriptedInput& operator=(const ScriptedInput&) = delete;

    // The events of frame `index` (counted from the first frame played).
    Frame& At(size_t index);
    // The frame after the last one scripted or played so far.
    Frame& Next() { return At(_frames.size() > _played ? _frames.size() : _played); }

    size_t FramesPlayed() const { return _played; }
    bool Done() const { return _played >= _frames.size(); }

private:
    void Play();

    std::vector<Frame> _frames;
    size_t _played = 0;
    int _sourceId = 0;
};

}  // namespace engine
