/*
 * Sets flight velocity directly instead of accelerating towards it, so the character stops as soon
 * as the input does.
 */
#include "gameplay/movement/FlyMovement.h"

#include "gameplay/movement/MovementMotor.h"

namespace vg {

using engine::Vector3;

void FlyMovement::GetVerticalVelocity(Vector3& v, const Vector3& input, float dt) {
    MovementMotor* motor = _motor.Get();
    if (!motor) return;
    // Stable ground would otherwise hold the character down.
    if (motor->GroundingStatus().IsStableOnGround) motor->ForceUnground(0.1f);
    float y;
    if (_initialThrust) {
        // Falls from 5 to 0 in about one second, during which vertical input is ignored.
        _thrustSpeed -= 5 * dt;
        if (_thrustSpeed <= 0) {
            _thrustSpeed = 0;
            _initialThrust = false;
        }
        y = _thrustSpeed;
    } else {
        y = input.y > 0 ? 5.0f : (input.y < 0 ? -5.0f : 0.0f);
    }
    v.y = y;
}

void FlyMovement::GetHorizontalVelocity(Vector3& v, const Vector3& input, float) {
    MovementMotor* motor = _motor.Get();
    if (!motor) return;
    Vector3 normal = motor->GroundingStatus().GroundNormal;
    Vector3 inputRight = glm::cross(input, motor->CharacterUp());
    // Overwrites the whole vector, so no earlier momentum survives.
    v = VectorOps::SafeNormalize(glm::cross(normal, inputRight)) * glm::length(input) * _maxStableMoveSpeed;
}

}  // namespace vg
