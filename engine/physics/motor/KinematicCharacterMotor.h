#pragma once
// A kinematic capsule character: collide-and-slide movement, ground probing and snapping,
// step climbing, forced ungrounding and overlap recovery on the physics world's queries.
// It decides nothing about how the character wants to move: every update it asks its
// CharacterController (see ICharacterController.h for the call order).
//
// Updates run in fixed steps (KinematicCharacterSystem); the simulated pose is the transient
// one, and the entity's transform is drawn between the last two simulated poses.
// Needs a CapsuleCollider on its entity (added when missing); its own capsule is never a hit.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/QueryFilter.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/motor/CharacterGroundingReport.h"

namespace engine {

class CapsuleCollider;
class Collider;
class ICharacterController;
class KinematicCharacterSystem;

class KinematicCharacterMotor : public Component {
public:
    // --- configured ---
    // The receiver of the update callbacks; not owned (usually a component on the same entity).
    ICharacterController* CharacterController = nullptr;
    float CapsuleRadius = 0.5f;
    float CapsuleHeight = 2;
    // Height of the capsule's centre above the entity's position (its feet).
    float CapsuleYOffset = 1;
    // Steeper ground than this (degrees from up) is found but not stood on.
    float MaxStableSlopeAngle = 60;
    // The highest ledge the character walks up onto; 0 turns stepping off.
    float MaxStepHeight = 0.5f;
    // Standing on an edge counts as stable while the character's axis is at most this far past it.
    float MaxStableDistanceFromLedge = 0.5f;
    // Extra reach of the ground probe while standing, beyond the capsule's radius and the step height.
    float GroundDetectionExtraDistance = 0;
    // Layers the capsule collides with.
    int CollidableLayers = LayerMask::DefaultRaycastLayers;
    int MaxMovementIterations = 5;
    int MaxDecollisionIterations = 3;
    // Draw the entity between simulated poses; off puts it on the transient pose after each update.
    bool Interpolate = true;

    // --- pose ---
    // Places the character at once. Bypassing interpolation also moves the drawn pose there
    // (respawns, teleports); otherwise the drawing glides there over the next update.
    void SetPosition(const Vector3& position, bool bypassInterpolation = true);
    void SetRotation(const Quaternion& rotation, bool bypassInterpolation = true);
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation,
                                bool bypassInterpolation = true);
    // Moves (with collisions) / turns to this pose in the next update, on top of its velocity.
    void MoveCharacter(const Vector3& toPosition);
    void RotateCharacter(const Quaternion& toRotation);
    const Vector3& TransientPosition() const { return _transientPosition; }
    const Quaternion& TransientRotation() const { return _transientRotation; }
    // The pose at the start of the last update: drawing runs from it to the transient pose.
    const Vector3& InitialTickPosition() const { return _initialTickPosition; }
    const Quaternion& InitialTickRotation() const { return _initialTickRotation; }

    Vector3 CharacterUp() const;
    Vector3 CharacterForward() const;
    Vector3 CharacterRight() const;

    // --- velocity ---
    // The character's velocity; the motor keeps it between updates and the controller changes it
    // in UpdateVelocity. Collisions take away the part that runs into what was hit.
    Vector3 Velocity() const { return _baseVelocity; }
    const Vector3& BaseVelocity() const { return _baseVelocity; }
    // A velocity that is not finite is taken as zero.
    void SetBaseVelocity(const Vector3& velocity);

    // --- ground ---
    const CharacterGroundingReport& GroundingStatus() const { return _groundingStatus; }
    const CharacterGroundingReport& LastGroundingStatus() const { return _lastGroundingStatus; }
    // No ground probing or snapping for this long from now (and at least in the next update);
    // a later call replaces the time left.
    void ForceUnground(float seconds = 0.1f);
    bool MustUnground() const;
    bool IsStableOnNormal(const Vector3& normal) const;
    // The direction laid along the surface: normalize(surfaceNormal x (direction x CharacterUp)).
    // Zero when that is degenerate (a zero direction, or one along up).
    Vector3 GetDirectionTangentToSurface(const Vector3& direction, const Vector3& surfaceNormal) const;

    // One update of dt seconds (the fixed step). The system calls it; tests may too.
    void Simulate(float deltaTime);
    // Puts the entity's drawn pose between the initial tick and transient poses (0..1).
    void ApplyInterpolation(float alpha);

    CapsuleCollider* Capsule() const { return _capsule.Get(); }
    // Endpoints (end-sphere centres) of the capsule at a pose.
    void CapsuleEnds(const Vector3& position, const Quaternion& rotation, Vector3& bottom,
                     Vector3& top) const;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool CastCapsule(const Vector3& position, const Vector3& direction, float distance,
                     RaycastHit& hit) const;
    bool IsColliderValid(const Collider& collider) const;
    void ApplyCapsuleDimensions();
    void ResolveOverlaps();
    void ProbeGround();
    void MoveWithCollisions(const Vector3& movement, bool adjustVelocity);
    bool TryStep(const Vector3& horizontalDirection, float horizontalDistance, float& movedHorizontally);
    // Whether a hit at this pose can be stood on (the controller has the last word); the normal
    // of the surface under the contact comes back in surfaceNormal.
    bool EvaluateStability(const RaycastHit& hit, const Vector3& atPosition, Vector3& surfaceNormal);
    Vector3 SurfaceNormalAt(const RaycastHit& hit) const;
    QueryFilter Filter() const;
    Vector3 Up() const;

    std::weak_ptr<KinematicCharacterSystem> _system;

    Ref<CapsuleCollider> _capsule;
    Vector3 _transientPosition{0};
    Quaternion _transientRotation{1, 0, 0, 0};
    Vector3 _initialTickPosition{0};
    Quaternion _initialTickRotation{1, 0, 0, 0};
    Vector3 _baseVelocity{0};
    CharacterGroundingReport _groundingStatus;
    CharacterGroundingReport _lastGroundingStatus;
    bool _mustUnground = false;
    float _mustUngroundTime = 0;
    bool _movePositionDirty = false;
    Vector3 _movePositionTarget{0};
    bool _moveRotationDirty = false;
    Quaternion _moveRotationTarget{1, 0, 0, 0};
};

}  // namespace engine
