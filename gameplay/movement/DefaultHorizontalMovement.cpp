/*
 * Steers the planar part of the velocity from the input vector. GetHorizontalVelocity asks the
 * bound motor whether the ground is stable, then blends quickly towards a target along the slope
 * or accelerates gradually in the air. Until Init binds a motor, velocity passes through
 * unchanged.
 */
#include "gameplay/movement/DefaultHorizontalMovement.h"

#include <cmath>

#include "gameplay/movement/MovementMotor.h"
#include "world/Block.h"

namespace vg {

using engine::Vector3;

void DefaultHorizontalMovement::GroundVelocity(MovementMotor& motor, Vector3& v, const Vector3& input,
                                               float dt, float maxSpeed, float sharpness) {
    MotorGroundingStatus g = motor.GroundingStatus();
    // Measured before v is overwritten, so turning the velocity along the slope keeps its speed.
    float speed = glm::length(v);
    v = motor.GetDirectionTangentToSurface(v, g.GroundNormal) * speed;
    Vector3 inputRight = glm::cross(input, motor.CharacterUp());
    Vector3 target =
        VectorOps::SafeNormalize(glm::cross(g.GroundNormal, inputRight)) * glm::length(input) * maxSpeed;
    // Exponential blend: sharpness 15 and dt 0.02 close 1 - exp(-0.3), about 26% of the gap, and
    // smaller steps add up to the same result.
    v = VectorOps::Lerp(v, target, 1 - std::exp(-sharpness * dt));
}

void DefaultHorizontalMovement::AirVelocity(MovementMotor& motor, Vector3& v, const Vector3& input, float dt,
                                            float maxAirSpeed, float acceleration) {
    if (!(glm::dot(input, input) > 0)) return;
    MotorGroundingStatus g = motor.GroundingStatus();
    Vector3 target = input * maxAirSpeed;
    if (g.FoundAnyGround) {
        Vector3 up = motor.CharacterUp();
        // The horizontal part of the ground normal; removing it from the target stops input from
        // driving the character into a slope too steep to stand on.
        Vector3 obstruction = VectorOps::SafeNormalize(glm::cross(glm::cross(up, g.GroundNormal), up));
        target = VectorOps::ProjectOnPlane(target, obstruction);
    }
    // Dropping the vertical difference leaves falling and jumping speed alone.
    Vector3 diff = VectorOps::ProjectOnPlane(target - v, Vector3(0, -1, 0));
    v += diff * acceleration * dt;
}

void DefaultHorizontalMovement::GetHorizontalVelocity(Vector3& v, const Vector3& input, float dt) {
    MovementMotor* motor = _motor.Get();
    if (!motor) return;
    if (motor->GroundingStatus().IsStableOnGround)
        GroundVelocity(*motor, v, input, dt, MaxStableMoveSpeed(), StableMovementSharpness());
    else
        AirVelocity(*motor, v, input, dt, MaxAirMoveSpeed(), AirAccelerationSpeed());
}

void DefaultHorizontalMovement::ChangeVelocityForBlockType(BlockType blockType) {
    _blockTypeResistance = Block::IsWater(blockType) ? 3.0f : 1.0f;
}

}  // namespace vg
