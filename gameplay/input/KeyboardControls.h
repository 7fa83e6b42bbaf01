#pragma once
// The desktop keyboard as a second set of HUD controls: it writes the same virtual axes and
// buttons as the joystick and the buttons, so one person can walk with the keys while turning the
// camera with the mouse, and press jump while walking.

#include <string>

#include "engine/core/Component.h"
#include "engine/input/KeyCode.h"
#include "gameplay/player/ChangeGameInputStateMessage.h"
#include "vocabulary/bus/IMessageSubscriber.h"

namespace vg {

class KeyboardControls : public engine::Component, public IMessageSubscriber<ChangeGameInputStateMessage> {
public:
    // Names written; the defaults are those the character's inputs read.
    std::string _horizontalAxis = "JoystickHorizontal";
    std::string _verticalAxis = "JoystickVertical";
    std::string _jump = "Jump";
    std::string _flyUp = "FlyUp";
    std::string _flyDown = "FlyDown";
    std::string _flyEnable = "FlyEnable";
    std::string _jumpEnable = "JumpEnable";

    void OnCreate() override;
    void OnDestroy() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnMessageReceived(const ChangeGameInputStateMessage& message) override;

    bool InputEnabled() const { return _inputEnabled; }

private:
    // Presses the button while any of the keys is held, releases it once when they are all up.
    void Relay(const std::string& button, bool held, bool& wasHeld);
    void ReleaseAll();

    bool _inputEnabled = true;
    // The axes are written only while keys steer, so the on-screen stick keeps them otherwise.
    bool _steering = false;
    bool _jumpHeld = false, _flyUpHeld = false, _flyDownHeld = false;
    bool _flyEnableHeld = false, _jumpEnableHeld = false;
};

}  // namespace vg
