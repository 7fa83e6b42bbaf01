#pragma once
// An input object: reads the controls every frame and gives the motor interface world-space
// move and look vectors and the frame's input record.

#include "engine/math/Math.h"
#include "gameplay/motor/PlayerCharacterInputs.h"

namespace engine {
class AnimationCurve;
class KinematicCharacterMotor;
class Transform;
}  // namespace engine

namespace vg {

class OrbitCamera;

class ICharacterInput {
public:
    virtual ~ICharacterInput() = default;
    virtual bool LookWhereCameraIsLooking() const = 0;
    virtual void SetLookWhereCameraIsLooking(bool look) = 0;
    virtual const PlayerCharacterInputs& Input() const = 0;
    virtual void Init(engine::KinematicCharacterMotor* motor, OrbitCamera* camera,
                      engine::Transform* character, const engine::AnimationCurve* curve) = 0;
    virtual void PrepareCameraInput() = 0;
    virtual void PreparePlayerInput() = 0;
    virtual void PrepareBlockedInput() = 0;
    virtual void HandleInput(engine::Vector3& moveVector, engine::Vector3& lookVector) = 0;
};

}  // namespace vg
