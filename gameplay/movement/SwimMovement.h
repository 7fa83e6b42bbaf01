/*
 * Serves the horizontal and the vertical movement interface from one object, so both axes share a
 * single motor binding, one block resistance and one jump state. The velocity methods take the
 * velocity by reference and change the caller's value. The derived getters multiply a base by its
 * tuning factor on each call, so a changed field counts from the next read. Init binds the motor
 * that Motor() hands out.
 */
#pragma once
// Movement in water, both axes: slow walking on the bottom, drifting that water damps, a capped
// sinking speed and a stroke for every jump press.

#include <array>
#include <limits>

#include "gameplay/motor/IDualAxisMovement.h"
#include "gameplay/motor/IVerticalMovement.h"
#include "gameplay/movement/DefaultVerticalMovement.h"
#include "gameplay/movement/JumpHandlers.h"
#include "gameplay/movement/KinematicMotorView.h"

namespace vg {

class SwimMovement : public IDualAxisMovement {
public:
    using WeightType = DefaultVerticalMovement::WeightType;
    // Indexed by the numeric value of CharacterWeightType: gravity along y is -15, -30 or -45 with
    // the default BaseGravity.
    static constexpr std::array<float, 3> WeightMultiplier{0.5f, 1.0f, 1.5f};

    unsigned MaxJumpAmount = 1;
    float DragMultiplier = 1;
    float JumpSpeedMultiplier = 1;
    float _fallingFactor = 12;
    WeightType CharacterWeightType = WeightType::Normal;
    float MaxGroundSpeedMultiplier = 0.6f;
    float MaxAirSpeedMultiplier = 1;
    float GroundMovementSharpnessMultiplier = 1;
    float AirAccelerationMultiplier = 1;
    float MaxFallingSpeed = 7;
    float WaterResistance = 10;

    engine::Vector3 BaseGravity{0, -30, 0};
    static constexpr float BaseDrag = 0.1f;
    static constexpr float BaseJumpSpeed = 10;
    static constexpr float BaseMaxStableMoveSpeed = 6;
    float BaseMaxAirMoveSpeed = 12;
    float BaseAirAccelerationSpeed = 5;
    float BaseStableMovementSharpness = 15;
    float JumpPreGroundingGraceTime = 0;
    float JumpPostGroundingGraceTime = 0;
    bool AllowJumpingWhenSliding = true;

    float MaxStableMoveSpeed() const {
        // With the defaults this is 0.6 * 6 / 1 = 3.6. The resistance is a divisor, so it must
        // never become zero.
        return MaxGroundSpeedMultiplier * BaseMaxStableMoveSpeed / _blockTypeResistance;
    }
    float StableMovementSharpness() const {
        return BaseStableMovementSharpness * GroundMovementSharpnessMultiplier;
    }
    float MaxAirMoveSpeed() const { return BaseMaxAirMoveSpeed * MaxAirSpeedMultiplier; }
    float Drag() const { return DragMultiplier * BaseDrag; }
    float JumpSpeed() const { return JumpSpeedMultiplier * BaseJumpSpeed; }
    // The enum value is used as an index unchecked, so a weight type added to the enum needs an
    // entry in WeightMultiplier too.
    engine::Vector3 Gravity() const { return BaseGravity * WeightMultiplier[size_t(CharacterWeightType)]; }
    float AirAccelerationSpeed() const { return BaseAirAccelerationSpeed * AirAccelerationMultiplier; }
    MovementMotor* Motor() const { return _motor.Get(); }

    // Horizontal.
    float GetGroundMaxSpeed() override { return MaxGroundSpeedMultiplier * BaseMaxStableMoveSpeed; }
    void GetHorizontalVelocity(engine::Vector3& v, const engine::Vector3& input, float dt) override;
    // The argument is ignored: whatever the block type, resistance becomes 5 and the default
    // MaxStableMoveSpeed drops from 3.6 to 0.72.
    void ChangeVelocityForBlockType(BlockType) override { _blockTypeResistance = 5; }
    // Vertical.
    void GetVerticalVelocity(engine::Vector3& v, const engine::Vector3& input, float dt) override;
    void RegisterEvent(IJumpListener* callback) override { _jumped.Add(callback); }
    void UnregisterEvent(IJumpListener* callback) override { _jumped.Remove(callback); }
    void SetIsAbleToJump(bool isAble) override { _isAbleToJump = isAble; }
    float GetFallingFactor() override { return _fallingFactor; }
    float GetJumpSpeedMultiplier() override { return JumpSpeedMultiplier; }
    size_t JumpHandlerCount() const { return _jumped.Count(); }
    // Both.
    void AfterCharacterUpdate(float dt) override;
    void ReceivedInput(const PlayerCharacterInputs& inputs) override;
    void Init(engine::KinematicCharacterMotor* motor) override { _motor.Bind(motor); }
    void Init(MovementMotor* motor) { _motor.Bind(motor); }

private:
    MotorBinding _motor;
    float _blockTypeResistance = 1;
    bool _jumpRequested = false;
    bool _jumpedThisFrame = false;
    // Infinity exceeds every finite grace time, so before the first press no request can look
    // recent.
    float _timeSinceJumpRequested = std::numeric_limits<float>::infinity();
    JumpHandlers _jumped;
    bool _isAbleToJump = true;
};

}  // namespace vg
