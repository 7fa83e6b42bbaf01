/*
 * Applies gravity and drag off stable ground and turns a stored jump request into upward speed.
 * ReceivedInput records the request, GetVerticalVelocity spends it, and AfterCharacterUpdate
 * expires it and refreshes the ground state that the next update relies on.
 */
#include "gameplay/movement/DefaultVerticalMovement.h"

#include "gameplay/movement/MovementMotor.h"

namespace vg {

using engine::Vector3;

bool DefaultVerticalMovement::Grounded() const {
    MotorGroundingStatus g = _motor.Get()->GroundingStatus();
    return AllowJumpingWhenSliding ? g.FoundAnyGround : g.IsStableOnGround;
}

void DefaultVerticalMovement::ReceivedInput(const PlayerCharacterInputs& inputs) {
    if (inputs.JumpDown) {
        _timeSinceJumpRequested = 0;
        _jumpRequested = true;
    }
}

void DefaultVerticalMovement::GetVerticalVelocity(Vector3& v, const Vector3&, float dt) {
    MovementMotor* motor = _motor.Get();
    if (!motor) return;
    MotorGroundingStatus g = motor->GroundingStatus();
    if (!g.IsStableOnGround) {
        v += Gravity() * dt;
        // Dividing by 1 + drag * dt can shrink the velocity but never reverse it, even on a long
        // step.
        v *= 1.0f / (1.0f + Drag() * dt);
    }
    _jumpedThisFrame = false;
    _timeSinceJumpRequested += dt;
    if (!_jumpRequested || !_isAbleToJump) return;
    if (_currentJumpCount >= int(MaxJumpAmount)) return;

    Vector3 up = motor->CharacterUp();
    bool grounded = Grounded();
    // Even with zero grace, the first update after leaving the ground qualifies, because the timer
    // still reads 0.
    if (_currentJumpCount == 0 && (grounded || _timeSinceLastAbleToJump <= JumpPostGroundingGraceTime)) {
        motor->ForceUnground(0.1f);
        // Replaces the upward speed instead of adding to it: falling at 8 with jump speed 10 adds
        // 18 and ends at 10.
        v += up * JumpSpeed() - VectorOps::Project(v, up);
    } else if (grounded) {
        ++_currentJumpCount;
        return;
    } else {
        // On ground too steep to stand on, the jump pushes away from the surface.
        Vector3 direction = (g.FoundAnyGround && !g.IsStableOnGround) ? g.GroundNormal : up;
        motor->ForceUnground(0.1f);
        v += direction * JumpSpeed() * 1.5f - VectorOps::Project(v, up);
    }
    _jumpRequested = false;
    _jumpedThisFrame = true;
    _jumped.Fire();
    ++_currentJumpCount;
}

void DefaultVerticalMovement::AfterCharacterUpdate(float dt) {
    if (_jumpRequested && _timeSinceJumpRequested > JumpPreGroundingGraceTime) _jumpRequested = false;
    MovementMotor* motor = _motor.Get();
    if (!motor) return;
    if (Grounded()) {
        // The ground may still be reported in the update that jumped, and a reset then would
        // forget that jump.
        if (!_jumpedThisFrame) _currentJumpCount = 0;
        _timeSinceLastAbleToJump = 0;
    } else {
        _timeSinceLastAbleToJump += dt;
    }
}

}  // namespace vg
