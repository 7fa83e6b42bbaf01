/*
 * Maps the HUD's action buttons onto named virtual buttons and axes, and shows or hides their
 * panels by activating the entity. Showing a panel also releases virtual buttons that could still
 * be down from the panel before it, since a button hidden in mid-press may not deliver its own
 * release.
 */
#include "gameplay/input/JumpButtonHandler.h"

#include "engine/core/Entity.h"
#include "engine/input/VirtualInput.h"

namespace vg {

using engine::VirtualInput;

void JumpButtonHandler::TurnOn() {
    // Must be tested before SetActive, which would hide the change. Calling TurnOn on a panel
    // already shown leaves the enable button alone.
    if (!GetEntity().ActiveSelf()) VirtualInput::SetButtonUp(_jumpEnabled);
    GetEntity().SetActive(true);
}
void JumpButtonHandler::TurnOff() {
    GetEntity().SetActive(false);
}
void JumpButtonHandler::SetDownState() {
    VirtualInput::SetButtonDown(_name);
}
void JumpButtonHandler::SetUpState() {
    VirtualInput::SetButtonUp(_name);
}
void JumpButtonHandler::SetAxisPositiveState() {
    // The axis calls reuse the button's name as the axis name.
    VirtualInput::SetAxisPositive(_name);
}
void JumpButtonHandler::SetAxisNeutralState() {
    VirtualInput::SetAxisZero(_name);
}
void JumpButtonHandler::SetAxisNegativeState() {
    VirtualInput::SetAxisNegative(_name);
}

void OnlyJumpButtonHandler::TurnOn() {
    GetEntity().SetActive(true);
}
void OnlyJumpButtonHandler::TurnOff() {
    GetEntity().SetActive(false);
}
void OnlyJumpButtonHandler::SetDownState() {
    VirtualInput::SetButtonDown(_name);
}
void OnlyJumpButtonHandler::SetUpState() {
    VirtualInput::SetButtonUp(_name);
}
void OnlyJumpButtonHandler::SetAxisPositiveState() {
    VirtualInput::SetAxisPositive(_name);
}
void OnlyJumpButtonHandler::SetAxisNeutralState() {
    VirtualInput::SetAxisZero(_name);
}
void OnlyJumpButtonHandler::SetAxisNegativeState() {
    VirtualInput::SetAxisNegative(_name);
}

void FlyButtonHandler::TurnOn() {
    // Ascend and descend are released on every call, even if the panel is already showing; the
    // enable button only when it was hidden.
    VirtualInput::SetButtonUp(_flyUp);
    VirtualInput::SetButtonUp(_flyDown);
    if (!GetEntity().ActiveSelf()) VirtualInput::SetButtonUp(_flyEnable);
    GetEntity().SetActive(true);
}
void FlyButtonHandler::TurnOff() {
    GetEntity().SetActive(false);
    // A finger still on ascend or descend when the panel goes would otherwise leave that virtual
    // button down.
    VirtualInput::SetButtonUp(_flyUp);
    VirtualInput::SetButtonUp(_flyDown);
}
void FlyButtonHandler::SetAscendDownState() {
    VirtualInput::SetButtonDown(_flyUp);
}
void FlyButtonHandler::SetAscendUpState() {
    VirtualInput::SetButtonUp(_flyUp);
}
void FlyButtonHandler::SetDescendDownState() {
    VirtualInput::SetButtonDown(_flyDown);
}
void FlyButtonHandler::SetDescendUpState() {
    VirtualInput::SetButtonUp(_flyDown);
}

}  // namespace vg
