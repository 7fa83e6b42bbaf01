/*
 * Collects key, touch and mouse events as they are injected and turns them into one steady state
 * per frame. The Inject functions only append to a pending list. BeginFrame runs the frame
 * sources, clears last frame's edges and finished touches, then replays the events held back
 * earlier, followed by the pending ones. The getters read the single shared state that results.
 * Mouse buttons travel as key codes, and button 0 can also drive finger 0 through the same queue.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/Runtime.h"
#include "engine/input/VirtualInput.h"

namespace engine {
namespace {

// One queued change; kind decides which fields count. Key uses key and down, Touch uses fingerId,
// phase and position, and MousePosition uses position alone.
struct InputEvent {
    enum class Kind { Key, Touch, MousePosition } kind = Kind::Key;
    KeyCode key = KeyCode::None;
    bool down = false;
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position{0, 0};
};

// held lasts until the opposite event is applied, while pressed and released are edges that live
// for one frame.
struct InputState {
    std::array<bool, kKeyCodeCount> held{};
    std::array<bool, kKeyCodeCount> pressed{};
    std::array<bool, kKeyCodeCount> released{};
    std::vector<Touch> touches;
    Vector2 mousePosition{0, 0};
    bool mouseAsTouch = true;
    bool multiTouch = true;
    bool mouseTouchHeld = false;  // as injected, ahead of the applied state
    std::vector<InputEvent> pending;
    std::vector<InputEvent> carried;  // held back from the last frame, applied first
    std::vector<std::pair<int, std::function<void()>>> sources;
    int nextSourceId = 1;
};

InputState& State() {
    static InputState state;
    return state;
}

// The cast to an unsigned type turns a negative code into a huge one, so a single comparison
// rejects both ends of the range.
size_t Index(KeyCode key) {
    auto i = static_cast<size_t>(key);
    if (i >= kKeyCodeCount) throw std::out_of_range("unknown key code " + std::to_string(i));
    return i;
}

KeyCode MouseKey(int button) {
    switch (button) {
        case 0:
            return KeyCode::Mouse0;
        case 1:
            return KeyCode::Mouse1;
        case 2:
            return KeyCode::Mouse2;
        default:
            return KeyCode::None;
    }
}

// The pointer goes into the touches vector, so it is good only until a touch is added or erased.
Touch* FindTouch(int fingerId) {
    auto& touches = State().touches;
    auto it =
        std::find_if(touches.begin(), touches.end(), [&](const Touch& t) { return t.fingerId == fingerId; });
    return it == touches.end() ? nullptr : &*it;
}

bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

void Input::Install(Runtime& runtime) {
    // The reset also drops frame sources, so sources must be added after Install.
    Reset();
    runtime.AddSystem(FramePhase::Input, "engine.input", [] { BeginFrame(); });
}

void Input::Reset() {
    // Replacing the whole state also brings back the defaults, with mouse-as-touch and multi-touch
    // on.
    State() = InputState{};
    VirtualInput::Reset();
}

int Input::AddFrameSource(std::function<void()> source) {
    InputState& s = State();
    int id = s.nextSourceId++;
    s.sources.emplace_back(id, std::move(source));
    return id;
}

void Input::RemoveFrameSource(int id) {
    std::erase_if(State().sources, [id](const auto& s) { return s.first == id; });
}

void Input::BeginFrame() {
    InputState& s = State();
    auto sources = s.sources;  // a source may remove itself
    // Sources run before pending is read below, which is what puts their events into this frame.
    // Because the loop walks a copy, a source removed by an earlier one still runs this once.
    for (auto& source : sources) source.second();

    s.pressed.fill(false);
    s.released.fill(false);
    // A finished touch stays readable for the whole frame in which it ended and is dropped only
    // here, at the start of the next.
    std::erase_if(s.touches, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    // A finger without events in this frame reads as Stationary with no movement; the replay below
    // overrides that.
    for (Touch& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {0, 0};
    }

    // Held-back events are older than the pending ones, so they go first to keep each key and
    // finger in order.
    std::vector<InputEvent> events = std::move(s.carried);
    events.insert(events.end(), s.pending.begin(), s.pending.end());
    // Emptied explicitly because a moved-from vector has no guaranteed content, and the loop below
    // refills it.
    s.carried.clear();
    s.pending.clear();

    // Keys and fingers that already changed this frame, or have an event held back: later
    // events for them wait, in order, for the next frame.
    std::vector<int> changedKeys, heldKeys, changedFingers, heldFingers;
    for (const InputEvent& e : events) {
        switch (e.kind) {
            case InputEvent::Kind::MousePosition:
                s.mousePosition = e.position;
                break;
            case InputEvent::Kind::Key: {
                int k = static_cast<int>(e.key);
                // For a key that is up, down-up-down in one batch takes three frames: the first
                // down applies now and the other two wait; next frame the up applies and the last
                // down waits again.
                if (Contains(changedKeys, k) || Contains(heldKeys, k)) {
                    s.carried.push_back(e);
                    heldKeys.push_back(k);
                    break;
                }
                size_t i = Index(e.key);
                // Since a repeat does not mark the key as changed, a real change later in the
                // batch can still apply in this frame.
                if (e.down == s.held[i]) break;  // a repeat changes nothing
                s.held[i] = e.down;
                (e.down ? s.pressed : s.released)[i] = true;
                changedKeys.push_back(k);
                break;
            }
            case InputEvent::Kind::Touch: {
                // Once one event of a finger waits, its later ones must wait too, or an end could
                // overtake its begin.
                if (Contains(heldFingers, e.fingerId)) {
                    s.carried.push_back(e);
                    break;
                }
                Touch* t = FindTouch(e.fingerId);
                bool changed = Contains(changedFingers, e.fingerId);
                bool begun = e.phase == TouchPhase::Began;
                if (!t && !begun) break;  // never began: nothing to move or end
                // Without multi-touch a second finger never reaches the game, nor do its moves.
                if (begun && !t && !s.multiTouch && !s.touches.empty()) break;
                // A touch that began or ended in this frame keeps that phase for the frame.
                if (changed && (begun || t->phase != TouchPhase::Moved)) {
                    // Moves merge, but Began is kept apart. With Began, Moved, Ended in one batch,
                    // this frame shows Began and the other two wait; the next frame applies both
                    // and shows Ended, with the move included in deltaPosition.
                    s.carried.push_back(e);
                    heldFingers.push_back(e.fingerId);
                    break;
                }
                if (begun) {
                    // A finger that begins again while still listed restarts in its old slot, so
                    // the other touches keep their indices.
                    if (!t) {
                        s.touches.push_back(Touch{e.fingerId, TouchPhase::Began, e.position, {0, 0}});
                    } else {
                        *t = Touch{e.fingerId, TouchPhase::Began, e.position, {0, 0}};
                    }
                } else {
                    // Added up rather than assigned, so several moves in a frame count together:
                    // from x 10 to 12 to 15 gives a delta of 5.
                    t->deltaPosition += e.position - t->position;
                    t->position = e.position;
                    // A Stationary event that brings a new position still counts as a move.
                    if (e.phase == TouchPhase::Stationary) {
                        if (t->deltaPosition != Vector2{0, 0}) t->phase = TouchPhase::Moved;
                    } else {
                        t->phase = e.phase;
                    }
                }
                if (!changed) changedFingers.push_back(e.fingerId);
                break;
            }
        }
    }
}

void Input::InjectKey(KeyCode key, bool down) {
    // Called only for its range check, so a bad code throws at the injecting caller and not
    // halfway through BeginFrame.
    Index(key);
    InputEvent e;
    e.kind = InputEvent::Kind::Key;
    e.key = key;
    e.down = down;
    State().pending.push_back(e);
}

void Input::InjectTouch(int fingerId, TouchPhase phase, Vector2 position) {
    InputEvent e;
    e.kind = InputEvent::Kind::Touch;
    e.fingerId = fingerId;
    e.phase = phase;
    e.position = position;
    State().pending.push_back(e);
}

void Input::InjectMouseButton(int button, bool down, Vector2 position) {
    // The position is queued ahead of the button, so a frame that shows the click also has the
    // place of the click.
    InjectMouseMove(position);
    KeyCode key = MouseKey(button);
    if (key == KeyCode::None) return;
    InjectKey(key, down);
    InputState& s = State();
    // A repeated down or up matches the flag and stops here, so the touch begins and ends once per
    // press.
    if (button != 0 || !s.mouseAsTouch || down == s.mouseTouchHeld) return;
    // Updated at injection, not in BeginFrame, so that a down, move and up arriving in one batch
    // queue Began, Moved and Ended.
    s.mouseTouchHeld = down;
    InjectTouch(0, down ? TouchPhase::Began : TouchPhase::Ended, position);
}

void Input::InjectMouseMove(Vector2 position) {
    InputEvent e;
    e.kind = InputEvent::Kind::MousePosition;
    e.position = position;
    InputState& s = State();
    s.pending.push_back(e);
    if (s.mouseAsTouch && s.mouseTouchHeld) InjectTouch(0, TouchPhase::Moved, position);
}

void Input::SetMouseAsTouch(bool enabled) {
    InputState& s = State();
    if (s.mouseAsTouch == enabled) return;
    // Turning it off mid-drag ends the mouse's touch rather than leaving it stuck.
    if (!enabled && s.mouseTouchHeld) InjectTouch(0, TouchPhase::Canceled, s.mousePosition);
    // With the flag cleared, the later release of the button does not queue a second end for the
    // touch.
    s.mouseTouchHeld = false;
    s.mouseAsTouch = enabled;
}

bool Input::MouseAsTouch() {
    return State().mouseAsTouch;
}

bool Input::GetKey(KeyCode key) {
    return State().held[Index(key)];
}
bool Input::GetKeyDown(KeyCode key) {
    return State().pressed[Index(key)];
}
bool Input::GetKeyUp(KeyCode key) {
    return State().released[Index(key)];
}

// Buttons outside 0 to 2 read as not pressed instead of throwing.
bool Input::GetMouseButton(int button) {
    KeyCode key = MouseKey(button);
    return key != KeyCode::None && GetKey(key);
}
bool Input::GetMouseButtonDown(int button) {
    KeyCode key = MouseKey(button);
    return key != KeyCode::None && GetKeyDown(key);
}
bool Input::GetMouseButtonUp(int button) {
    KeyCode key = MouseKey(button);
    return key != KeyCode::None && GetKeyUp(key);
}

Vector2 Input::MousePosition() {
    return State().mousePosition;
}

// Affects events applied from now on; fingers already listed go on being tracked.
void Input::SetMultiTouchEnabled(bool enabled) {
    State().multiTouch = enabled;
}

bool Input::MultiTouchEnabled() {
    return State().multiTouch;
}

int Input::TouchCount() {
    return static_cast<int>(State().touches.size());
}

Touch Input::GetTouch(int index) {
    auto& touches = State().touches;
    if (index < 0 || index >= static_cast<int>(touches.size()))
        throw std::out_of_range("touch index " + std::to_string(index) + " out of range");
    return touches[static_cast<size_t>(index)];
}

// Gives the live list, which the next BeginFrame changes; GetTouch returns a copy that can be
// kept.
const std::vector<Touch>& Input::Touches() {
    return State().touches;
}

}  // namespace engine
