/*
 * Scales base speeds by tunable multipliers and feeds them to two static rules, one for ground and
 * one for air. The rules take the motor and all limits as arguments, so another movement can use
 * them with its own numbers. Init must bind a motor before velocities change, and the block type
 * last reported slows ground movement until the next report.
 */
#pragma once
// Walking and air control. A configuration asset: one object shared by its users.

#include "gameplay/motor/IHorizontalMovement.h"
#include "gameplay/movement/KinematicMotorView.h"

namespace vg {

class DefaultHorizontalMovement : public IHorizontalMovement {
public:
    float MaxGroundSpeedMultiplier = 1;
    float MaxAirSpeedMultiplier = 1;
    float AirAccelerationMultiplier = 1;
    float GroundMovementSharpnessMultiplier = 1;

    static constexpr float BaseMaxStableMoveSpeed = 6;
    float BaseMaxAirMoveSpeed = 6;
    float BaseAirAccelerationSpeed = 5;
    float BaseStableMovementSharpness = 15;

    float MaxStableMoveSpeed() const {
        // Water has resistance 3, so the default 1 * 6 / 3 gives 2 on the ground; air speed is not
        // divided.
        return MaxGroundSpeedMultiplier * BaseMaxStableMoveSpeed / _blockTypeResistance;
    }
    float MaxAirMoveSpeed() const { return BaseMaxAirMoveSpeed * MaxAirSpeedMultiplier; }
    float AirAccelerationSpeed() const { return BaseAirAccelerationSpeed * AirAccelerationMultiplier; }
    float StableMovementSharpness() const {
        return BaseStableMovementSharpness * GroundMovementSharpnessMultiplier;
    }
    MovementMotor* Motor() const { return _motor.Get(); }

    // Ignores block resistance, so it still reports 6 where MaxStableMoveSpeed gives 2.
    float GetGroundMaxSpeed() override { return MaxGroundSpeedMultiplier * BaseMaxStableMoveSpeed; }
    void GetHorizontalVelocity(engine::Vector3& v, const engine::Vector3& input, float dt) override;
    void AfterCharacterUpdate(float) override {}
    void ReceivedInput(const PlayerCharacterInputs&) override {}
    void Init(engine::KinematicCharacterMotor* motor) override { _motor.Bind(motor); }
    void Init(MovementMotor* motor) { _motor.Bind(motor); }
    void ChangeVelocityForBlockType(BlockType blockType) override;

    // The shared ground and air rules, also used by the swim movement.
    static void GroundVelocity(MovementMotor& motor, engine::Vector3& v, const engine::Vector3& input,
                               float dt, float maxSpeed, float sharpness);
    // Changes v in place and returns early on zero input, so momentum in the air is kept.
    static void AirVelocity(MovementMotor& motor, engine::Vector3& v, const engine::Vector3& input, float dt,
                            float maxAirSpeed, float acceleration);

private:
    // A divisor, so it must stay above zero.
    float _blockTypeResistance = 1;
    MotorBinding _motor;
};

}  // namespace vg
