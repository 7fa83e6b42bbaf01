/*
 * Connects the character motor to interchangeable movement strategies and to the events raised
 * from them. SetInputs stores the move and look vectors, which the motor's callbacks later read to
 * compute rotation and velocity. InitMovementControllers picks the ground, flying or swimming pair
 * and moves the jump listener along with it; entering or leaving water runs it again with the
 * stored movements. The _jumped flag ties the events together: OnJump sets it, OnLanded clears it,
 * and the top of a jump is reported only while it is set.
 */
#include "gameplay/motor/MotorInterface.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/math/Quaternions.h"
#include "engine/physics/Collider.h"
#include "engine/physics/motor/KinematicCharacterMotor.h"

namespace vg {
namespace {

using engine::Quaternion;
using engine::Vector3;

constexpr float kTiny = 1e-6f;

// Zero stays zero: a degenerate direction must not turn into NaNs that poison the motor.
Vector3 SafeNormalize(const Vector3& v) {
    // A NaN or infinite length fails this test too and gives zero.
    float len = glm::length(v);
    return len > kTiny && std::isfinite(len) ? v / len : Vector3(0);
}

// Spherical interpolation between two directions, by angle, keeping the length blend.
Vector3 SlerpDirection(const Vector3& from, const Vector3& to, float t, const Vector3& up) {
    Vector3 a = SafeNormalize(from), b = SafeNormalize(to);
    // Without a direction at one end there is no angle to turn through, so the vectors are blended
    // linearly.
    if (a == Vector3(0) || b == Vector3(0)) return glm::mix(from, to, t);
    float lengthBlend = glm::mix(glm::length(from), glm::length(to), t);
    float cosAngle = std::clamp(glm::dot(a, b), -1.0f, 1.0f);
    float angle = std::acos(cosAngle);
    // For nearly equal directions the cross product is too short to give a reliable axis, and a
    // linear blend is close enough.
    if (angle < 1e-4f) return SafeNormalize(glm::mix(a, b, t)) * lengthBlend;
    Vector3 axis = glm::cross(a, b);
    if (glm::length(axis) < kTiny) {
        // Opposite directions: turn about the character's up, so it turns round instead of over.
        axis = up - a * glm::dot(up, a);
        // If the direction lies along up, the projection leaves nothing, so X and then Z are
        // tried; it cannot be parallel to both.
        if (glm::length(axis) < kTiny) axis = glm::cross(a, Vector3(1, 0, 0));
        if (glm::length(axis) < kTiny) axis = glm::cross(a, Vector3(0, 0, 1));
    }
    axis = glm::normalize(axis);
    // Halfway from (0,0,1) to (1,0,0) this gives about (0.71,0,0.71) with length 1, where a linear
    // blend would shrink to 0.71.
    return glm::angleAxis(angle * t, axis) * a * lengthBlend;
}

}  // namespace

void MotorInterface::BindMotor() {
    // A motor that is already configured is kept; the entity is searched only when there is none.
    if (!_motor) _motor = GetEntity().GetComponent<engine::KinematicCharacterMotor>();
    if (auto* motor = _motor.Get()) motor->CharacterController = this;
}

void MotorInterface::Init(std::shared_ptr<IHorizontalMovement> horizontal,
                          std::shared_ptr<IVerticalMovement> vertical, std::shared_ptr<IDualAxisMovement> fly,
                          std::shared_ptr<IDualAxisMovement> swim,
                          std::shared_ptr<ICharacterInput> playerInput) {
    BindMotor();
    // A null input keeps the present one, so the movements can be replaced alone.
    if (playerInput) _playerInput = std::move(playerInput);
    InitMovementControllers(std::move(horizontal), std::move(vertical), std::move(fly), std::move(swim),
                            false, false);
}

void MotorInterface::InitMovementControllers(std::shared_ptr<IHorizontalMovement> horizontal,
                                             std::shared_ptr<IVerticalMovement> vertical,
                                             std::shared_ptr<IDualAxisMovement> fly,
                                             std::shared_ptr<IDualAxisMovement> swim, bool isFlying,
                                             bool isSwimming) {
    // The listener must come off before the members below are replaced, while the old movement can
    // still be reached.
    if (_verticalMovement) _verticalMovement->UnregisterEvent(this);
    // The setters may have swapped the vertical movement since OnJump was registered: take it
    // off that one too, so no movement is left holding this listener.
    if (_jumpSource && _jumpSource != _verticalMovement) _jumpSource->UnregisterEvent(this);
    _jumpSource.reset();
    engine::KinematicCharacterMotor* motor = Motor();
    if (vertical) vertical->Init(motor);
    if (horizontal) horizontal->Init(motor);
    _flyMovement = std::move(fly);
    _swimMovement = std::move(swim);
    // The ground pair is remembered even when swimming or flying is chosen, so that leaving the
    // water can bring it back.
    _originalHorizontalMovement = horizontal;
    _originalVerticalMovement = vertical;
    if (_flyMovement) _flyMovement->Init(motor);
    if (_swimMovement) _swimMovement->Init(motor);

    // Swimming wins when both flags are set, and a mode whose movement is missing falls through to
    // the next, ending at the ground pair.
    if (_swimMovement && isSwimming) {
        _horizontalMovement = _swimMovement;
        _verticalMovement = _swimMovement;
    } else if (isFlying && _flyMovement) {
        _horizontalMovement = _flyMovement;
        _verticalMovement = _flyMovement;
    } else {
        _horizontalMovement = std::move(horizontal);
        _verticalMovement = std::move(vertical);
    }
    if (_verticalMovement) {
        _verticalMovement->UnregisterEvent(this);
        _verticalMovement->RegisterEvent(this);
        _jumpSource = _verticalMovement;
    }
}

void MotorInterface::SetInputs() {
    if (!_playerInput) return;
    // This comes first because it fills the vectors used by UpdateRotation and UpdateVelocity; the
    // movements then receive the input record.
    _playerInput->HandleInput(_moveInputVector, _lookInputVector);
    const PlayerCharacterInputs& input = _playerInput->Input();
    if (_verticalMovement) _verticalMovement->ReceivedInput(input);
    if (_horizontalMovement) _horizontalMovement->ReceivedInput(input);
}

void MotorInterface::SetVerticalMovement(std::shared_ptr<IVerticalMovement> vertical) {
    // The remembered original is not changed, so leaving the water replaces a movement set here.
    _verticalMovement = std::move(vertical);
}

void MotorInterface::SetHorizontalMovement(std::shared_ptr<IHorizontalMovement> horizontal) {
    _horizontalMovement = std::move(horizontal);
}

void MotorInterface::ResetCharacterMovement() {
    if (auto* motor = Motor()) motor->SetBaseVelocity(Vector3(0));
}

void MotorInterface::SetCharacterPosition(const Vector3& position) {
    if (auto* motor = Motor()) motor->SetPosition(position, true);
}

void MotorInterface::SetCharacterRotation(const Quaternion& rotation) {
    if (auto* motor = Motor()) motor->SetRotation(rotation, true);
}

void MotorInterface::AddVelocity(const Vector3& velocity) {
    // Leaving the ground first keeps the motor from holding the character to the floor against an
    // upward push. The velocity itself waits for the next UpdateVelocity, and several pushes
    // before then add up.
    if (auto* motor = Motor()) motor->ForceUnground(0.1f);
    _internalVelocityAdd += velocity;
}

void MotorInterface::OnEnterWater() {
    engine::Log::Debug("OnEnterWater");
    InitMovementControllers(_originalHorizontalMovement, _originalVerticalMovement, _flyMovement,
                            _swimMovement, false, true);
}

void MotorInterface::OnLeaveWater() {
    engine::Log::Debug("OnLeaveWater");
    // Flying is passed as false, so a character that flew into the water comes out with the ground
    // pair.
    InitMovementControllers(_originalHorizontalMovement, _originalVerticalMovement, _flyMovement,
                            _swimMovement, false, false);
}

void MotorInterface::OnJump() {
    // The first jump raises JumpCallback alone; each further jump before landing raises
    // DoubleJumpCallback and then JumpCallback.
    if (_jumped) DoubleJumpCallback.Raise();
    JumpCallback.Raise();
    _jumped = true;
}

void MotorInterface::OnLanded() {
    // Cleared before the event, so a jump started by a Landed listener counts as a first jump.
    _jumped = false;
    Landed.Raise();
}

// ---------------------------------------------------------------- motor callbacks

void MotorInterface::UpdateRotation(Quaternion& currentRotation, float deltaTime) {
    engine::KinematicCharacterMotor* motor = Motor();
    if (!motor) return;
    if (glm::length(_lookInputVector) > kTiny && OrientationSharpness > 0) {
        // Exponential smoothing makes the turn independent of the step length: sharpness 10 over
        // 0.02 s covers about 18% of the remaining angle, and two steps of 0.01 s cover the same.
        float t = 1 - std::exp(-OrientationSharpness * deltaTime);
        Vector3 forward = SafeNormalize(
            SlerpDirection(motor->CharacterForward(), _lookInputVector, t, motor->CharacterUp()));
        if (forward != Vector3(0)) currentRotation = engine::LookRotation(forward, motor->CharacterUp());
    }
    if (OrientTowardsGravity) {
        Vector3 wantedUp = SafeNormalize(-Gravity);
        if (wantedUp != Vector3(0)) {
            Vector3 currentUp = currentRotation * Vector3(0, 1, 0);
            // Multiplying on the left applies the tilt in world space, after the facing chosen
            // above.
            currentRotation = engine::FromToRotation(currentUp, wantedUp) * currentRotation;
        }
    }
}

void MotorInterface::UpdateVelocity(Vector3& currentVelocity, float deltaTime) {
    engine::KinematicCharacterMotor* motor = Motor();
    // The vertical movement works on the velocity the horizontal one leaves; when swimming or
    // flying, one object receives both calls.
    if (_horizontalMovement)
        _horizontalMovement->GetHorizontalVelocity(currentVelocity, _moveInputVector, deltaTime);
    if (_verticalMovement)
        _verticalMovement->GetVerticalVelocity(currentVelocity, _moveInputVector, deltaTime);
    // This is raised on every update that meets the condition, not once per fall. With a factor of
    // 5, a vertical speed of -6 raises it and -5 does not.
    if (motor && _verticalMovement && !motor->GroundingStatus().IsStableOnGround &&
        currentVelocity.y < -_verticalMovement->GetFallingFactor())
        Falling.Raise();
    // Added last so that neither movement can overwrite the push, then cleared so that it acts
    // once.
    if (_internalVelocityAdd != Vector3(0)) {
        currentVelocity += _internalVelocityAdd;
        _internalVelocityAdd = Vector3(0);
    }
}

void MotorInterface::BeforeCharacterUpdate(float) {}

void MotorInterface::PostGroundingUpdate(float) {
    engine::KinematicCharacterMotor* motor = Motor();
    if (!motor) return;
    bool stable = motor->GroundingStatus().IsStableOnGround;
    bool wasStable = motor->LastGroundingStatus().IsStableOnGround;
    // Only a change between the last two grounding states counts, so standing still or staying in
    // the air reports nothing.
    if (stable && !wasStable)
        OnLanded();
    else if (!stable && wasStable)
        OnLeaveStableGround();
}

void MotorInterface::AfterCharacterUpdate(float deltaTime) {
    engine::KinematicCharacterMotor* motor = Motor();
    if (_verticalMovement) _verticalMovement->AfterCharacterUpdate(deltaTime);
    if (!motor) return;
    float ySpeed = motor->Velocity().y;
    // A change from 2 to -0.1 marks the top, and the next step starts from -0.1, so it is reported
    // once. The _jumped test leaves out rises that did not come from a jump.
    if (ySpeed <= 0 && _lastYSpeed > 0 && _jumped) TopOfJump.Raise();
    _lastYSpeed = ySpeed;
}

bool MotorInterface::IsColliderValidForCollisions(const engine::Collider& collider) {
    // Colliders are compared by identity, so an empty reference in the list excludes nothing.
    return std::none_of(IgnoredColliders.begin(), IgnoredColliders.end(),
                        [&](const engine::Ref<engine::Collider>& c) { return c.Get() == &collider; });
}

void MotorInterface::OnGroundHit(const engine::Collider&, const Vector3&, const Vector3&,
                                 engine::HitStabilityReport&) {}
void MotorInterface::OnMovementHit(const engine::Collider&, const Vector3&, const Vector3&,
                                   engine::HitStabilityReport&) {}
void MotorInterface::ProcessHitStabilityReport(const engine::Collider&, const Vector3&, const Vector3&,
                                               const Vector3&, const Quaternion&,
                                               engine::HitStabilityReport&) {}
void MotorInterface::OnDiscreteCollisionDetected(const engine::Collider&) {}

void MotorInterface::OnDestroy() {
    // Movements are shared assets that outlive the character: leave none holding this listener.
    if (_verticalMovement) _verticalMovement->UnregisterEvent(this);
    // Covers a movement that was registered and then swapped out through SetVerticalMovement.
    if (_jumpSource) _jumpSource->UnregisterEvent(this);
    _jumpSource.reset();
    // The motor is released only if it still points here, so a controller bound to it later stays
    // in place.
    if (auto* motor = Motor(); motor && motor->CharacterController == this)
        motor->CharacterController = nullptr;
}

}  // namespace vg
