/*
 * Keeps a small jump state machine beside its tuning values: a pending request, a count of jumps
 * since the ground, and two timers compared with the grace times. Each motor update should run
 * GetVerticalVelocity before AfterCharacterUpdate, since the second reads the flag the first sets.
 * Listeners are told of a jump during the velocity step.
 */
#pragma once
// Gravity, drag and ground and air jumps. A configuration asset whose jump state lives in the
// object between uses.

#include <array>
#include <limits>

#include "gameplay/motor/IVerticalMovement.h"
#include "gameplay/movement/JumpHandlers.h"
#include "gameplay/movement/KinematicMotorView.h"

namespace vg {

class DefaultVerticalMovement : public IVerticalMovement {
public:
    // The order must match WeightMultiplier, which Gravity indexes by value: Heavy turns -30 into
    // -45.
    enum class WeightType { Light, Normal, Heavy };
    static constexpr std::array<float, 3> WeightMultiplier{0.5f, 1.0f, 1.5f};

    // Compared with the count before each jump: 0 disables jumping, and 2 allows one more in the
    // air after a ground jump.
    unsigned MaxJumpAmount = 1;
    float DragMultiplier = 1;
    float JumpSpeedMultiplier = 1;
    float _fallingFactor = 12;
    WeightType CharacterWeightType = WeightType::Normal;

    engine::Vector3 BaseGravity{0, -30, 0};
    static constexpr float BaseDrag = 0.1f;
    static constexpr float BaseJumpSpeed = 10;
    // Seconds an unused request stays alive, so a press just before landing still counts. At 0 it
    // is dropped at the end of the first update that could not use it.
    float JumpPreGroundingGraceTime = 0;
    float JumpPostGroundingGraceTime = 0;
    bool AllowJumpingWhenSliding = false;

    float Drag() const { return DragMultiplier * BaseDrag; }
    float JumpSpeed() const { return JumpSpeedMultiplier * BaseJumpSpeed; }
    engine::Vector3 Gravity() const { return BaseGravity * WeightMultiplier[size_t(CharacterWeightType)]; }
    MovementMotor* Motor() const { return _motor.Get(); }
    int CurrentJumpCount() const { return _currentJumpCount; }
    bool JumpRequested() const { return _jumpRequested; }
    bool JumpedThisFrame() const { return _jumpedThisFrame; }

    void GetVerticalVelocity(engine::Vector3& v, const engine::Vector3& input, float dt) override;
    void AfterCharacterUpdate(float dt) override;
    void ReceivedInput(const PlayerCharacterInputs& inputs) override;
    void RegisterEvent(IJumpListener* callback) override { _jumped.Add(callback); }
    void UnregisterEvent(IJumpListener* callback) override { _jumped.Remove(callback); }
    void Init(engine::KinematicCharacterMotor* motor) override { _motor.Bind(motor); }
    void Init(MovementMotor* motor) { _motor.Bind(motor); }
    // Blocks the jump but not the request, which keeps ageing and can expire meanwhile.
    void SetIsAbleToJump(bool isAble) override { _isAbleToJump = isAble; }
    float GetFallingFactor() override { return _fallingFactor; }
    float GetJumpSpeedMultiplier() override { return JumpSpeedMultiplier; }
    size_t JumpHandlerCount() const { return _jumped.Count(); }

private:
    bool Grounded() const;

    MotorBinding _motor;
    bool _jumpRequested = false;
    int _currentJumpCount = 0;
    // Valid from one velocity step to the next; it protects the count from the reset on the
    // ground.
    bool _jumpedThisFrame = false;
    // Infinity means no request yet; ReceivedInput restarts it at zero.
    float _timeSinceJumpRequested = std::numeric_limits<float>::infinity();
    float _timeSinceLastAbleToJump = 0;
    JumpHandlers _jumped;
    bool _isAbleToJump = true;
};

}  // namespace vg
