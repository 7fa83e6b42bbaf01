#pragma once
// The horizontal half of a way of moving; called from inside the character motor's update.

#include "engine/math/Math.h"
#include "gameplay/motor/PlayerCharacterInputs.h"
#include "vocabulary/BlockType.h"

namespace engine {
class KinematicCharacterMotor;
}

namespace vg {

class IHorizontalMovement {
public:
    virtual ~IHorizontalMovement() = default;
    virtual float GetGroundMaxSpeed() = 0;
    virtual void GetHorizontalVelocity(engine::Vector3& currentVelocity,
                                       const engine::Vector3& moveInputVector, float deltaTime) = 0;
    virtual void AfterCharacterUpdate(float deltaTime) = 0;
    virtual void ReceivedInput(const PlayerCharacterInputs& inputs) = 0;
    // Binds the motor whose grounding state it reads; null unbinds.
    virtual void Init(engine::KinematicCharacterMotor* motor) = 0;
    virtual void ChangeVelocityForBlockType(BlockType blockType) = 0;
};

}  // namespace vg
