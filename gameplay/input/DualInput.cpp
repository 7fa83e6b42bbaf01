/*
 * Turns virtual axes and buttons into an input record, and that record into a move and a look
 * vector. One of the two Prepare methods for the player fills _input, and HandleInput then reads
 * it, so HandleInput without a fresh Prepare works on the previous record. Camera turning takes a
 * separate path straight to the orbit camera.
 */
#include "gameplay/input/DualInput.h"

#include "engine/core/Time.h"
#include "engine/input/VirtualInput.h"
#include "engine/math/Quaternions.h"
#include "engine/physics/motor/KinematicCharacterMotor.h"
#include "gameplay/camera/OrbitCamera.h"
#include "gameplay/movement/VectorOps.h"

namespace vg {

using engine::Quaternion;
using engine::Vector3;
using engine::VirtualInput;

// The curve is copied, but motor and camera are kept as plain pointers and must stay alive while
// this input uses them. The character transform is ignored.
void DualInput::Init(engine::KinematicCharacterMotor* motor, OrbitCamera* camera, engine::Transform*,
                     const engine::AnimationCurve* curve) {
    _motor = motor;
    _camera = camera;
    if (curve)
        _curve = *curve;
    else
        _curve.reset();
}

// Without a camera the identity rotation makes stick forward mean world +Z.
Quaternion DualInput::CameraRotation() const {
    return _camera ? _camera->CameraTransform().Rotation() : engine::kIdentityRotation;
}

void DualInput::PrepareCameraInput() {
    Vector3 rotation(VirtualInput::GetAxis("Mouse X") * MouseSensitivity,
                     VirtualInput::GetAxis("Mouse Y") * MouseSensitivity, 0);
    if (_camera) _camera->UpdateCameraPosition(engine::Time::DeltaTime(), rotation);
}

void DualInput::PreparePlayerInput() {
    _input.MoveAxisForward = VirtualInput::GetAxis("JoystickVertical");
    _input.MoveAxisRight = VirtualInput::GetAxis("JoystickHorizontal");
    _input.CameraRotation = CameraRotation();
    _input.JumpDown = VirtualInput::GetButtonDown("Jump");
    _input.FlyUp = _input.FlyDown = false;
}

void DualInput::PrepareBlockedInput() {
    _input.MoveAxisForward = _input.MoveAxisRight = 0;
    // The rotation is still refreshed while input is blocked, so the planar heading keeps
    // following the camera.
    _input.CameraRotation = CameraRotation();
    _input.JumpDown = _input.FlyUp = _input.FlyDown = false;
}

void DualInput::MoveVectors(Vector3& shaped, Vector3& planar, Vector3& moveVector) const {
    const Vector3 up(0, 1, 0);
    Vector3 raw(_input.MoveAxisRight, 0, _input.MoveAxisForward);
    shaped = raw;
    float length = glm::length(raw);
    if (_curve && length > 0) {
        float limit = _curve->Evaluate(length);
        // The curve can only shorten the stick: with length 1 and a limit of 0.8, (0, 0, 1)
        // becomes (0, 0, 0.8), while a limit above the length changes nothing.
        if (length > limit) shaped = limit > 0 ? raw * (limit / length) : Vector3(0);
    }
    planar =
        VectorOps::SafeNormalize(VectorOps::ProjectOnPlane(_input.CameraRotation * Vector3(0, 0, 1), up));
    // A camera looking straight down has forward (0, -1, 0), which projects to zero; its up vector
    // then supplies the heading.
    if (glm::dot(planar, planar) == 0)
        planar = VectorOps::SafeNormalize(VectorOps::ProjectOnPlane(_input.CameraRotation * up, up));
    Vector3 characterUp = _motor ? _motor->CharacterUp() : up;
    moveVector = engine::LookRotation(planar, characterUp) * shaped;
}

void DualInput::LookVector(const Vector3& shaped, const Vector3& planar, const Vector3& moveVector,
                           Vector3& lookVector) const {
    if (_lookWhereCameraIsLooking) {
        lookVector = planar;
        return;
    }
    // With no movement lookVector keeps the caller's value.
    if (glm::dot(moveVector, moveVector) > 0) {
        float angle = VectorOps::Angle(Vector3(0, 0, 1), shaped);
        // The angle carries no sign, so the side comes from x: stick right gives 90 degrees, stick
        // left 360 - 90 = 270.
        Quaternion turn = engine::AngleAxis(shaped.x > 0 ? angle : 360 - angle, Vector3(0, 1, 0));
        lookVector = turn * planar;
    }
}

void DualInput::HandleInput(Vector3& moveVector, Vector3& lookVector) {
    Vector3 shaped, planar;
    MoveVectors(shaped, planar, moveVector);
    LookVector(shaped, planar, moveVector, lookVector);
}

}  // namespace vg
