/*
 * Translates held keys into the virtual axes and buttons that the on-screen controls also use.
 * Each frame polls the keys and forwards only changes of the buttons, with one remembered flag per
 * button. Disabling the component or the game input goes through ReleaseAll, so nothing pressed
 * here stays down.
 */
#include "gameplay/input/KeyboardControls.h"

#include <cmath>
#include <initializer_list>

#include "engine/input/Input.h"
#include "engine/input/VirtualInput.h"
#include "vocabulary/bus/MessageBroadcaster.h"

namespace vg {

using engine::Input;
using engine::KeyCode;
using engine::VirtualInput;

namespace {

// Alternative keys count once: D together with the right arrow still gives 1, not 2.
bool AnyHeld(std::initializer_list<KeyCode> keys) {
    for (KeyCode k : keys)
        if (Input::GetKey(k)) return true;
    return false;
}

}  // namespace

void KeyboardControls::OnCreate() {
    MessageBroadcaster::Instance().Subscribe<ChangeGameInputStateMessage>(this);
}

void KeyboardControls::OnDestroy() {
    MessageBroadcaster::Instance().Unsubscribe<ChangeGameInputStateMessage>(this);
}

void KeyboardControls::OnDisable() {
    ReleaseAll();
}

void KeyboardControls::OnMessageReceived(const ChangeGameInputStateMessage& message) {
    // Releases first, because OnFrame returns early once input is off and would not send them.
    if (!message.Enabled) ReleaseAll();
    _inputEnabled = message.Enabled;
}

// Sends only edges, and wasHeld is the caller's memory of the last state. An idle key therefore
// does not keep releasing a button that a touch control holds down.
void KeyboardControls::Relay(const std::string& button, bool held, bool& wasHeld) {
    if (held && !wasHeld) VirtualInput::SetButtonDown(button);
    if (!held && wasHeld) VirtualInput::SetButtonUp(button);
    wasHeld = held;
}

void KeyboardControls::ReleaseAll() {
    // The axes are zeroed only if the keys were steering, which leaves a joystick's values alone.
    if (_steering) {
        VirtualInput::SetAxisZero(_horizontalAxis);
        VirtualInput::SetAxisZero(_verticalAxis);
        _steering = false;
    }
    Relay(_jump, false, _jumpHeld);
    Relay(_flyUp, false, _flyUpHeld);
    Relay(_flyDown, false, _flyDownHeld);
    Relay(_flyEnable, false, _flyEnableHeld);
    Relay(_jumpEnable, false, _jumpEnableHeld);
}

void KeyboardControls::OnFrame() {
    if (!_inputEnabled) return;
    float right =
        float(AnyHeld({KeyCode::D, KeyCode::RightArrow})) - float(AnyHeld({KeyCode::A, KeyCode::LeftArrow}));
    float forward =
        float(AnyHeld({KeyCode::W, KeyCode::UpArrow})) - float(AnyHeld({KeyCode::S, KeyCode::DownArrow}));
    const bool steer = right != 0 || forward != 0;
    // The old flag allows one more pass after the last key is let go, which writes 0 to both axes;
    // after that the axes are left untouched.
    if (steer || _steering) {
        // Two keys at once push the stick diagonally, still to its rim and not beyond.
        const float length = std::hypot(right, forward);
        // W and D give (1, 1) with length 1.414, scaled to about 0.707 each.
        if (length > 1) right /= length, forward /= length;
        VirtualInput::SetAxis(_horizontalAxis, right);
        VirtualInput::SetAxis(_verticalAxis, forward);
    }
    _steering = steer;
    const bool space = Input::GetKey(KeyCode::Space);
    // Space drives both Jump and the climb button; DualInput reads the first, while FlyInput reads
    // the second and clears its jump request.
    Relay(_jump, space, _jumpHeld);
    // In flight the space bar climbs and shift sinks, as the two fly buttons do.
    Relay(_flyUp, space || Input::GetKey(KeyCode::E), _flyUpHeld);
    Relay(_flyDown, AnyHeld({KeyCode::LeftShift, KeyCode::RightShift, KeyCode::Q}), _flyDownHeld);
    Relay(_flyEnable, Input::GetKey(KeyCode::F), _flyEnableHeld);
    Relay(_jumpEnable, Input::GetKey(KeyCode::G), _jumpEnableHeld);
}

}  // namespace vg
