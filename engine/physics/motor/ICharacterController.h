#pragma once
// What a character motor asks of the object that decides how the character moves. In each
// update the motor calls, in order: BeforeCharacterUpdate; its ground probe (OnGroundHit,
// ProcessHitStabilityReport), then PostGroundingUpdate; UpdateRotation; UpdateVelocity; its
// movement with collisions (OnMovementHit, ProcessHitStabilityReport); AfterCharacterUpdate.
// IsColliderValidForCollisions filters every query; OnDiscreteCollisionDetected reports
// colliders the capsule was found overlapping and was pushed out of.

#include "engine/math/Math.h"
#include "engine/physics/motor/CharacterGroundingReport.h"

namespace engine {

class Collider;

class ICharacterController {
public:
    virtual ~ICharacterController() = default;

    virtual void UpdateRotation(Quaternion& currentRotation, float deltaTime) = 0;
    virtual void UpdateVelocity(Vector3& currentVelocity, float deltaTime) = 0;
    virtual void BeforeCharacterUpdate(float deltaTime) = 0;
    virtual void PostGroundingUpdate(float deltaTime) = 0;
    virtual void AfterCharacterUpdate(float deltaTime) = 0;
    virtual bool IsColliderValidForCollisions(const Collider& collider) = 0;
    virtual void OnGroundHit(const Collider& hitCollider, const Vector3& hitNormal, const Vector3& hitPoint,
                             HitStabilityReport& hitStabilityReport) = 0;
    virtual void OnMovementHit(const Collider& hitCollider, const Vector3& hitNormal, const Vector3& hitPoint,
                               HitStabilityReport& hitStabilityReport) = 0;
    virtual void ProcessHitStabilityReport(const Collider& hitCollider, const Vector3& hitNormal,
                                           const Vector3& hitPoint, const Vector3& atCharacterPosition,
                                           const Quaternion& atCharacterRotation,
                                           HitStabilityReport& hitStabilityReport) = 0;
    virtual void OnDiscreteCollisionDetected(const Collider& hitCollider) = 0;
};

}  // namespace engine
