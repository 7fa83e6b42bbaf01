#pragma once
// The HUD's action buttons. They only press and release named virtual buttons (or set axes); the
// world controller shows and hides the panels.

#include <string>

#include "engine/core/Component.h"
#include "world/controller/IButtonHandler.h"

namespace vg {

// The jump panel of a character that can fly; showing it releases its enable button.
class JumpButtonHandler : public engine::Component, public IButtonHandler {
public:
    std::string _name = "Jump";
    std::string _jumpEnabled = "JumpEnable";

    void TurnOn() override;
    void TurnOff() override;
    void SetDownState();
    void SetUpState();
    void SetAxisPositiveState();
    void SetAxisNeutralState();
    void SetAxisNegativeState();
};

// The jump button alone: characters that cannot fly, and any character in water.
class OnlyJumpButtonHandler : public engine::Component, public IButtonHandler {
public:
    std::string _name = "Jump";

    void TurnOn() override;
    void TurnOff() override;
    void SetDownState();
    void SetUpState();
    void SetAxisPositiveState();
    void SetAxisNeutralState();
    void SetAxisNegativeState();
};

// The fly panel: ascend and descend, and the button that enables flight.
class FlyButtonHandler : public engine::Component, public IButtonHandler {
public:
    std::string _flyUp = "FlyUp";
    std::string _flyDown = "FlyDown";
    std::string _flyEnable = "FlyEnable";

    void TurnOn() override;
    void TurnOff() override;
    void SetAscendDownState();
    void SetAscendUpState();
    void SetDescendDownState();
    void SetDescendUpState();
};

}  // namespace vg
