/*
 * Adds vertical flight to the ground input, reusing its stick shaping and camera heading. Button
 * edges set or clear two latches, which are copied into the record and then become the vertical
 * part of the move vector.
 */
#include "gameplay/input/FlyInput.h"

#include "engine/input/VirtualInput.h"

namespace vg {

using engine::VirtualInput;

void FlyInput::PreparePlayerInput() {
    if (VirtualInput::GetButtonDown("FlyUp")) _flyUp = true;
    if (VirtualInput::GetButtonUp("FlyUp")) _flyUp = false;
    if (VirtualInput::GetButtonDown("FlyDown")) _flyDown = true;
    // Release is tested after press, so a button that does both within one frame ends up released.
    if (VirtualInput::GetButtonUp("FlyDown")) _flyDown = false;
    _input.MoveAxisForward = VirtualInput::GetAxis("JoystickVertical");
    _input.MoveAxisRight = VirtualInput::GetAxis("JoystickHorizontal");
    _input.CameraRotation = CameraRotation();
    _input.JumpDown = false;
    _input.FlyUp = _flyUp;
    _input.FlyDown = _flyDown;
}

void FlyInput::PrepareBlockedInput() {
    DualInput::PrepareBlockedInput();
}

void FlyInput::HandleInput(engine::Vector3& moveVector, engine::Vector3& lookVector) {
    engine::Vector3 shaped, planar;
    MoveVectors(shaped, planar, moveVector);
    // Ascending wins when both are held. The vertical part is overwritten without rescaling, so
    // (1, 0, 0) becomes (1, 1, 0).
    if (_input.FlyUp)
        moveVector.y = 1;
    else if (_input.FlyDown)
        moveVector.y = -1;
    LookVector(shaped, planar, moveVector, lookVector);
}

}  // namespace vg
