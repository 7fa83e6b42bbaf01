/*
 * Serves as both the horizontal and the vertical movement, with no gravity, drag or jumps.
 * ResetParameters prepares a flight, and the thrust then runs down inside GetVerticalVelocity
 * until input takes over.
 */
#pragma once
// Flight, both axes: a short upward thrust at the start, then ascend and descend at a fixed
// speed and direct horizontal speed.

#include "gameplay/motor/IDualAxisMovement.h"
#include "gameplay/motor/IVerticalMovement.h"
#include "gameplay/movement/KinematicMotorView.h"

namespace vg {

class FlyMovement : public IDualAxisMovement {
public:
    float SpeedMultiplier = 1;
    static constexpr float BaseMoveSpeed = 6;

    // Call it at the start of each flight. It also captures SpeedMultiplier, so a later change to
    // that field has no effect until the next call; a multiplier of 2 gives speed 12.
    void ResetParameters(bool initialThrust) {
        _thrustSpeed = 5;
        _initialThrust = initialThrust;
        _maxStableMoveSpeed = SpeedMultiplier * BaseMoveSpeed;
    }
    bool InInitialThrust() const { return _initialThrust; }
    float ThrustSpeed() const { return _thrustSpeed; }
    MovementMotor* Motor() const { return _motor.Get(); }

    float GetGroundMaxSpeed() override { return 0; }
    void GetHorizontalVelocity(engine::Vector3& v, const engine::Vector3& input, float dt) override;
    void ChangeVelocityForBlockType(BlockType) override {}
    void GetVerticalVelocity(engine::Vector3& v, const engine::Vector3& input, float dt) override;
    // Listeners are dropped because flight raises no jump event.
    void RegisterEvent(IJumpListener*) override {}
    void UnregisterEvent(IJumpListener*) override {}
    void SetIsAbleToJump(bool) override {}
    float GetFallingFactor() override { return 0.5f; }
    float GetJumpSpeedMultiplier() override { return 1; }
    void AfterCharacterUpdate(float) override {}
    void ReceivedInput(const PlayerCharacterInputs&) override {}
    void Init(engine::KinematicCharacterMotor* motor) override { _motor.Bind(motor); }
    void Init(MovementMotor* motor) { _motor.Bind(motor); }

private:
    MotorBinding _motor;
    float _maxStableMoveSpeed = 6;
    // Starts true, so a first flight without ResetParameters still begins with the thrust.
    bool _initialThrust = true;
    float _thrustSpeed = 5;
};

}  // namespace vg
