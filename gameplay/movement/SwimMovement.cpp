/*
 * Moves a character in water by reusing the walking rules with its own speeds and adding a capped
 * sink rate. Jumps act as swim strokes: there is no jump count, so each request fires as long as
 * jumping is enabled. ReceivedInput stores the request and GetVerticalVelocity spends it.
 */
#include "gameplay/movement/SwimMovement.h"

#include <algorithm>

#include "gameplay/movement/DefaultHorizontalMovement.h"
#include "gameplay/movement/MovementMotor.h"

namespace vg {

using engine::Vector3;

void SwimMovement::GetHorizontalVelocity(Vector3& v, const Vector3& input, float dt) {
    MovementMotor* motor = _motor.Get();
    if (!motor) return;
    if (motor->GroundingStatus().IsStableOnGround) {
        DefaultHorizontalMovement::GroundVelocity(*motor, v, input, dt, MaxStableMoveSpeed(),
                                                  StableMovementSharpness());
    } else if (!(glm::dot(input, input) > 0)) {
        // Water damps the drift once per update, whatever the step length.
        v.x /= WaterResistance;
        // The y component is left to GetVerticalVelocity.
        v.z /= WaterResistance;
    } else {
        DefaultHorizontalMovement::AirVelocity(*motor, v, input, dt, MaxAirMoveSpeed(),
                                               AirAccelerationSpeed());
    }
}

void SwimMovement::ReceivedInput(const PlayerCharacterInputs& inputs) {
    if (inputs.JumpDown) {
        _timeSinceJumpRequested = 0;
        _jumpRequested = true;
    }
}

void SwimMovement::GetVerticalVelocity(Vector3& v, const Vector3&, float dt) {
    MovementMotor* motor = _motor.Get();
    if (!motor) return;
    MotorGroundingStatus g = motor->GroundingStatus();
    if (!g.IsStableOnGround) {
        v += Gravity() * dt;
        v *= 1.0f / (1.0f + Drag() * dt);
        // Caps only downward speed: with a limit of 2, -5 becomes -2, while rising is untouched.
        v.y = std::max(v.y, -MaxFallingSpeed);
    }
    _jumpedThisFrame = false;
    // Runs before the early return, so a request also ages while jumping is disabled.
    _timeSinceJumpRequested += dt;
    if (!_jumpRequested || !_isAbleToJump) return;
    Vector3 up = motor->CharacterUp();
    bool grounded = AllowJumpingWhenSliding ? g.FoundAnyGround : g.IsStableOnGround;
    motor->ForceUnground(0.1f);
    // A stroke in open water is half as strong again as a push off the ground.
    float speed = grounded ? JumpSpeed() : JumpSpeed() * 1.5f;
    // Cancels the current vertical speed first, so strokes do not stack.
    v += up * speed - VectorOps::Project(v, up);
    _jumpRequested = false;
    _jumpedThisFrame = true;
    _jumped.Fire();
}

void SwimMovement::AfterCharacterUpdate(float) {
    // With a motor bound, only requests held back by disabled jumping get this far.
    if (_jumpRequested && _timeSinceJumpRequested > JumpPreGroundingGraceTime) _jumpRequested = false;
}

}  // namespace vg
