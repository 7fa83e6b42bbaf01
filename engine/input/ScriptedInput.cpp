/*
 * Records events per frame and replays them through the Input injectors. The Frame builders append
 * events and return the frame so calls can be chained. The constructor registers Play as a frame
 * source, so each BeginFrame plays one frame of the script and moves the counter on.
 */
#include "engine/input/ScriptedInput.h"

#include "engine/input/Input.h"

namespace engine {

ScriptedInput::Frame& ScriptedInput::Frame::KeyDown(KeyCode key) {
    _events.push_back({Event::Kind::Key, key, true});
    return *this;
}

ScriptedInput::Frame& ScriptedInput::Frame::KeyUp(KeyCode key) {
    _events.push_back({Event::Kind::Key, key, false});
    return *this;
}

ScriptedInput::Frame& ScriptedInput::Frame::Touch(int fingerId, TouchPhase phase, Vector2 position) {
    _events.push_back({Event::Kind::Touch, KeyCode::None, false, fingerId, phase, position});
    return *this;
}

ScriptedInput::Frame& ScriptedInput::Frame::MouseDown(Vector2 position, int button) {
    // For mouse buttons the id field carries the button number, and Play does not read the phase.
    _events.push_back({Event::Kind::MouseButton, KeyCode::None, true, button, TouchPhase::Began, position});
    return *this;
}

ScriptedInput::Frame& ScriptedInput::Frame::MouseUp(Vector2 position, int button) {
    _events.push_back({Event::Kind::MouseButton, KeyCode::None, false, button, TouchPhase::Began, position});
    return *this;
}

ScriptedInput::Frame& ScriptedInput::Frame::MouseMove(Vector2 position) {
    _events.push_back({Event::Kind::MouseMove, KeyCode::None, false, 0, TouchPhase::Began, position});
    return *this;
}

ScriptedInput::ScriptedInput() : _sourceId(Input::AddFrameSource([this] { Play(); })) {}

// The source captured this object, so it has to be gone before the object is.
ScriptedInput::~ScriptedInput() {
    Input::RemoveFrameSource(_sourceId);
}

ScriptedInput::Frame& ScriptedInput::At(size_t index) {
    // Skipped indices become empty frames: At(3) on a new script makes frames 0 to 3. Growing may
    // move the frames, so references from earlier calls do not outlast it.
    if (index >= _frames.size()) _frames.resize(index + 1);
    return _frames[index];
}

void ScriptedInput::Play() {
    if (_played >= _frames.size()) {
        // Counting goes on past the end so that Next() picks the upcoming frame: with 2 frames
        // scripted and 5 played, it returns frame 5.
        ++_played;
        return;
    }
    for (const Frame::Event& e : _frames[_played]._events) {
        switch (e.kind) {
            case Frame::Event::Kind::Key:
                Input::InjectKey(e.key, e.down);
                break;
            case Frame::Event::Kind::Touch:
                Input::InjectTouch(e.id, e.phase, e.position);
                break;
            case Frame::Event::Kind::MouseButton:
                Input::InjectMouseButton(e.id, e.down, e.position);
                break;
            case Frame::Event::Kind::MouseMove:
                Input::InjectMouseMove(e.position);
                break;
        }
    }
    ++_played;
}

}  // namespace engine
