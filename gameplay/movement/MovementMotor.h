#pragma once
// What the movement configurations read from, and ask of, the character motor they are bound to.
// The motor (or an adapter over it) implements this; tests use a hand-set one.

#include "engine/math/Math.h"
#include "gameplay/movement/VectorOps.h"

namespace vg {

struct MotorGroundingStatus {
    bool FoundAnyGround = false;
    bool IsStableOnGround = false;
    engine::Vector3 GroundNormal{0, 1, 0};
};

class MovementMotor {
public:
    virtual ~MovementMotor() = default;
    virtual MotorGroundingStatus GroundingStatus() const = 0;
    virtual engine::Vector3 CharacterUp() const = 0;
    // Ground snapping is off for that time, so the character can leave the ground.
    virtual void ForceUnground(float seconds) = 0;
    // The direction laid along the surface: normalize(normal x (direction x up)).
    virtual engine::Vector3 GetDirectionTangentToSurface(const engine::Vector3& direction,
                                                         const engine::Vector3& surfaceNormal) const {
        return VectorOps::SafeNormalize(glm::cross(surfaceNormal, glm::cross(direction, CharacterUp())));
    }
};

}  // namespace vg
