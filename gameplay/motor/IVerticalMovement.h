#pragma once
// The vertical half of a way of moving (gravity, jumps); called from inside the motor's update.

#include "engine/math/Math.h"
#include "gameplay/motor/IJumpListener.h"
#include "gameplay/motor/PlayerCharacterInputs.h"

namespace engine {
class KinematicCharacterMotor;
}

namespace vg {

class IVerticalMovement {
public:
    virtual ~IVerticalMovement() = default;
    virtual void GetVerticalVelocity(engine::Vector3& currentVelocity, const engine::Vector3& moveInputVector,
                                     float deltaTime) = 0;
    virtual void AfterCharacterUpdate(float deltaTime) = 0;
    virtual void ReceivedInput(const PlayerCharacterInputs& inputs) = 0;
    // Listeners are called after each jump; registering one twice keeps it once.
    virtual void RegisterEvent(IJumpListener* callback) = 0;
    virtual void UnregisterEvent(IJumpListener* callback) = 0;
    virtual void Init(engine::KinematicCharacterMotor* motor) = 0;
    virtual void SetIsAbleToJump(bool isAble) = 0;
    virtual float GetFallingFactor() = 0;
    virtual float GetJumpSpeedMultiplier() = 0;
};

}  // namespace vg
