/*
 * Advances a capsule character one fixed step at a time against the physics world. Simulate drives
 * it: a requested turn, push-out from overlaps, a requested move, the ground probe, then the
 * controller's rotation and velocity, and last the move that velocity asks for. The stages share
 * the transient pose, the base velocity and the grounding report, so their order matters: the
 * probe's result decides whether the later move may climb steps. Queries go through one filter and
 * stops keep a skin gap, which the next cast relies on. The transform is output for drawing, read
 * back only on create and enable.
 */
#include "engine/physics/motor/KinematicCharacterMotor.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternions.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/motor/ICharacterController.h"
#include "engine/physics/motor/KinematicCharacterSystem.h"

namespace engine {
namespace {

// The gap kept between the capsule and everything it touches: casts that start touching are not
// hits, so resting exactly on a surface would let the next cast pass through it.
constexpr float kSkin = 0.01f;
// Ground this close under the capsule counts as touched while airborne.
constexpr float kGroundContactDistance = 0.03f;
// How far past an obstruction a step attempt reaches when the move itself is shorter.
constexpr float kMinStepForward = 0.05f;
// Lengths and speeds up to this count as zero, and plane tests use it as slack against rounding.
constexpr float kTiny = 1e-6f;

// Gives exactly Vector3(0) for a vector that is too short or not finite (a NaN length fails the
// comparison), so callers can test for failure with ==.
Vector3 SafeNormalize(const Vector3& v) {
    float len = glm::length(v);
    return len > kTiny && std::isfinite(len) ? v / len : Vector3(0);
}

// The normal must have unit length, otherwise the wrong amount is removed. A zero normal gives v
// back unchanged.
Vector3 ProjectOnPlane(const Vector3& v, const Vector3& normal) {
    return v - normal * glm::dot(v, normal);
}

bool Finite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// How far along a cast to go so the gap left to the hit surface is the skin, measured along
// its normal (a shallow approach needs more back-off than a head-on one).
float TravelTo(const RaycastHit& hit, const Vector3& direction, float distance) {
    // Head-on, a hit at 1.0 allows 0.99 of travel; at 60 degrees from the normal the cosine is
    // 0.5, the back-off doubles to 0.02 and travel is 0.98. The floor of 0.05 caps the back-off at
    // 0.2 for grazing hits. The clamp below means a capsule already inside the gap stays put
    // instead of moving backwards.
    float approach = std::max(-glm::dot(direction, hit.normal), 0.05f);
    return std::clamp(hit.distance - kSkin / approach, 0.0f, distance);
}

}  // namespace

// ---------------------------------------------------------------- lifecycle

void KinematicCharacterMotor::OnCreate() {
    CapsuleCollider* capsule = GetEntity().GetComponent<CapsuleCollider>();
    if (!capsule) capsule = GetEntity().AddComponent<CapsuleCollider>();
    _capsule = capsule;
    ApplyCapsuleDimensions();
    _transientPosition = _initialTickPosition = GetTransform().Position();
    _transientRotation = _initialTickRotation = GetTransform().Rotation();
}

void KinematicCharacterMotor::OnEnable() {
    ApplyCapsuleDimensions();
    // Someone may have moved the entity while the motor was off.
    _transientPosition = _initialTickPosition = GetTransform().Position();
    _transientRotation = _initialTickRotation = GetTransform().Rotation();
    // With no current runtime the motor stays unregistered, and then moves only if someone calls
    // Simulate directly.
    if (Runtime* runtime = Runtime::Current()) {
        auto system = KinematicCharacterSystem::InstallShared(*runtime);
        system->Register(*this);
        // Held weakly, so a motor that is still enabled does not keep the system alive.
        _system = system;
    }
}

// May run twice in a row, since OnDestroy calls it as well: after the reset the lock fails and
// nothing is unregistered again.
void KinematicCharacterMotor::OnDisable() {
    if (auto system = _system.lock()) system->Unregister(*this);
    _system.reset();
}

void KinematicCharacterMotor::OnDestroy() {
    OnDisable();
}

void KinematicCharacterMotor::ApplyCapsuleDimensions() {
    CapsuleCollider* capsule = _capsule.Get();
    if (!capsule) return;
    // The limits are written back to the public fields because casts read those, not the collider.
    // The radius goes first since the height depends on it: radius 0.5 with height 0.6 becomes
    // height 1.0, a sphere.
    CapsuleRadius = std::max(CapsuleRadius, 0.01f);
    CapsuleHeight = std::max(CapsuleHeight, CapsuleRadius * 2);
    capsule->radius = CapsuleRadius;
    capsule->height = CapsuleHeight;
    capsule->direction = 1;
    capsule->center = Vector3(0, CapsuleYOffset, 0);
}

// ---------------------------------------------------------------- pose

void KinematicCharacterMotor::SetPosition(const Vector3& position, bool bypassInterpolation) {
    // A position that is not finite is ignored and leaves a pending move in place. No collision
    // test is made here; an overlap at the new place is dealt with by ResolveOverlaps in the next
    // update.
    if (!Finite(position)) return;
    _transientPosition = position;
    // Drops a pending MoveCharacter request, which would otherwise carry the character off to the
    // older target in the next update.
    _movePositionDirty = false;
    if (bypassInterpolation) {
        _initialTickPosition = position;
        GetTransform().SetPosition(position);
    }
}

void KinematicCharacterMotor::SetRotation(const Quaternion& rotation, bool bypassInterpolation) {
    Quaternion r = glm::normalize(rotation);
    if (!std::isfinite(r.w)) return;
    _transientRotation = r;
    _moveRotationDirty = false;
    if (bypassInterpolation) {
        _initialTickRotation = r;
        GetTransform().SetRotation(r);
    }
}

void KinematicCharacterMotor::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation,
                                                     bool bypassInterpolation) {
    SetPosition(position, bypassInterpolation);
    SetRotation(rotation, bypassInterpolation);
}

// Only the target is stored, and a later call replaces it. Simulate works out the displacement
// from wherever the character is by then, so obstacles can stop it short.
void KinematicCharacterMotor::MoveCharacter(const Vector3& toPosition) {
    if (!Finite(toPosition)) return;
    _movePositionDirty = true;
    _movePositionTarget = toPosition;
}

void KinematicCharacterMotor::RotateCharacter(const Quaternion& toRotation) {
    Quaternion r = glm::normalize(toRotation);
    if (!std::isfinite(r.w)) return;
    _moveRotationDirty = true;
    _moveRotationTarget = r;
}

// Follows the simulated rotation, not world up, so slopes, steps and probing are all relative to
// the character. Within one update the ground probe uses the rotation from before UpdateRotation
// and the velocity move the one after it.
Vector3 KinematicCharacterMotor::Up() const {
    return _transientRotation * Vector3(0, 1, 0);
}
Vector3 KinematicCharacterMotor::CharacterUp() const {
    return Up();
}
Vector3 KinematicCharacterMotor::CharacterForward() const {
    return _transientRotation * Vector3(0, 0, 1);
}
Vector3 KinematicCharacterMotor::CharacterRight() const {
    return _transientRotation * Vector3(1, 0, 0);
}

void KinematicCharacterMotor::CapsuleEnds(const Vector3& position, const Quaternion& rotation,
                                          Vector3& bottom, Vector3& top) const {
    Vector3 up = rotation * Vector3(0, 1, 0);
    Vector3 center = position + up * CapsuleYOffset;
    // With the default height 2, radius 0.5 and offset 1, the half length is 0.5 and the ends lie
    // 0.5 and 1.5 above the position, so the lowest point of the capsule is at the feet. The max
    // keeps the ends from swapping when the height is less than the diameter.
    float half = std::max(0.0f, CapsuleHeight * 0.5f - CapsuleRadius);
    bottom = center - up * half;
    top = center + up * half;
}

// Writes only the transform. The simulated poses stay as they are, so drawing can run any number
// of times between updates.
void KinematicCharacterMotor::ApplyInterpolation(float alpha) {
    alpha = std::clamp(alpha, 0.0f, 1.0f);
    Transform& t = GetTransform();
    t.SetPosition(glm::mix(_initialTickPosition, _transientPosition, alpha));
    t.SetRotation(Slerp(_initialTickRotation, _transientRotation, alpha));
}

void KinematicCharacterMotor::SetBaseVelocity(const Vector3& velocity) {
    _baseVelocity = Finite(velocity) ? velocity : Vector3(0);
}

// ---------------------------------------------------------------- ground helpers

void KinematicCharacterMotor::ForceUnground(float seconds) {
    // The flag covers the next update even when seconds is 0; the timer covers the ones after it.
    _mustUnground = true;
    _mustUngroundTime = std::isfinite(seconds) ? std::max(seconds, 0.0f) : 0.0f;
}

bool KinematicCharacterMotor::MustUnground() const {
    return _mustUnground || _mustUngroundTime > 0;
}

bool KinematicCharacterMotor::IsStableOnNormal(const Vector3& normal) const {
    Vector3 n = SafeNormalize(normal);
    if (n == Vector3(0)) return false;
    // Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN and
    // flat ground would fail the test. The limit itself still counts as stable.
    float cosAngle = std::clamp(glm::dot(n, Up()), -1.0f, 1.0f);
    return std::acos(cosAngle) * kRad2Deg <= MaxStableSlopeAngle;
}

Vector3 KinematicCharacterMotor::GetDirectionTangentToSurface(const Vector3& direction,
                                                              const Vector3& surfaceNormal) const {
    // The inner cross product is the sideways axis of the heading, and the result is perpendicular
    // to it and to the normal. Seen from above the heading is therefore kept, where a plain
    // projection onto a slope crossed at an angle would veer.
    return SafeNormalize(glm::cross(surfaceNormal, glm::cross(direction, Up())));
}

// ---------------------------------------------------------------- queries

QueryFilter KinematicCharacterMotor::Filter() const {
    // The filter holds a pointer to this motor, so it must not outlive it; each query builds its
    // own.
    return QueryFilter(CollidableLayers, QueryTriggerInteraction::Ignore,
                       [this](const Collider& c) { return IsColliderValid(c); });
}

// Rejects every collider on the motor's own entity, not just the capsule, before asking the
// controller. Without a controller, all others count.
bool KinematicCharacterMotor::IsColliderValid(const Collider& collider) const {
    if (&collider == _capsule.Get()) return false;
    if (&collider.GetEntity() == &GetEntity()) return false;
    return !CharacterController || CharacterController->IsColliderValidForCollisions(collider);
}

// The direction must have unit length, as distance is measured along it. A distance that is zero,
// negative or NaN finds nothing, and hit is written only when the result is true.
bool KinematicCharacterMotor::CastCapsule(const Vector3& position, const Vector3& direction, float distance,
                                          RaycastHit& hit) const {
    if (!(distance > 0)) return false;
    Vector3 bottom, top;
    CapsuleEnds(position, _transientRotation, bottom, top);
    auto found = Physics::CapsuleCast(bottom, top, CapsuleRadius, direction, distance, Filter());
    if (!found || !found->collider) return false;
    hit = *found;
    return true;
}

Vector3 KinematicCharacterMotor::SurfaceNormalAt(const RaycastHit& hit) const {
    // The contact normal of a rounded capsule on an edge leans; the face under the contact says
    // whether this is a ledge of walkable ground. Look straight down, just inside the contact.
    Vector3 up = Up();
    Vector3 inward = SafeNormalize(ProjectOnPlane(-hit.normal, up));
    // The ray starts 0.02 into the face and 0.05 above the contact and is 0.1 long, so it ends
    // 0.05 below it. A miss or another collider there falls back to the contact normal.
    Vector3 origin = hit.point + inward * (kSkin * 2) + up * 0.05f;
    auto ray = Physics::Raycast(origin, -up, 0.1f, Filter());
    if (ray && ray->collider == hit.collider) return ray->normal;
    return hit.normal;
}

bool KinematicCharacterMotor::EvaluateStability(const RaycastHit& hit, const Vector3& atPosition,
                                                Vector3& surfaceNormal) {
    surfaceNormal = hit.normal;
    bool stable = IsStableOnNormal(hit.normal);
    // Only surfaces facing upward get this second look; walls and ceilings cannot be ledges.
    if (!stable && glm::dot(hit.normal, Up()) > 0) {
        Vector3 surface = SurfaceNormalAt(hit);
        if (IsStableOnNormal(surface)) {
            // Sideways distance from the capsule's axis to the contact. With a limit of 0.2, a
            // contact 0.15 out is stood on and one 0.3 out is not.
            Vector3 axisToHit = ProjectOnPlane(hit.point - atPosition, Up());
            if (glm::length(axisToHit) <= MaxStableDistanceFromLedge + kSkin) {
                stable = true;
                surfaceNormal = surface;
            }
        }
    }
    HitStabilityReport report;
    report.IsStable = stable;
    // The controller receives the verdict reached so far and may overturn it. The surface normal
    // is not recomputed if it does.
    if (CharacterController)
        CharacterController->ProcessHitStabilityReport(*hit.collider, hit.normal, hit.point, atPosition,
                                                       _transientRotation, report);
    return report.IsStable;
}

// ---------------------------------------------------------------- the update

void KinematicCharacterMotor::Simulate(float deltaTime) {
    // A zero, negative or NaN step does nothing at all: no callbacks run and the timers do not
    // advance.
    if (!(deltaTime > 0) || !_capsule.Get()) return;
    // The end of the last update becomes the start of this one for drawing, so this must precede
    // anything that moves or turns the character.
    _initialTickPosition = _transientPosition;
    _initialTickRotation = _transientRotation;
    if (!Interpolate) GetTransform().SetPosition(_transientPosition);

    if (CharacterController) CharacterController->BeforeCharacterUpdate(deltaTime);

    // Turning comes before overlap recovery, so that whatever the turned capsule now cuts into is
    // resolved in the same update.
    if (_moveRotationDirty) {
        _transientRotation = _moveRotationTarget;
        _moveRotationDirty = false;
    }
    ResolveOverlaps();
    if (_movePositionDirty) {
        _movePositionDirty = false;
        // The displacement is taken after overlap recovery may have shifted the character.
        // Velocity is left alone, because this move does not come from it. Grounding is still that
        // of the previous update here.
        MoveWithCollisions(_movePositionTarget - _transientPosition, false);
    }

    // Probing after the requested move lets PostGroundingUpdate and the two callbacks that follow
    // see the ground at the place the character has reached.
    ProbeGround();
    if (CharacterController) CharacterController->PostGroundingUpdate(deltaTime);

    if (CharacterController) {
        // The controller edits a copy, so a rotation that is not finite is discarded and the
        // previous one stays.
        Quaternion rotation = _transientRotation;
        CharacterController->UpdateRotation(rotation, deltaTime);
        Quaternion r = glm::normalize(rotation);
        if (std::isfinite(r.w) && std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.z))
            _transientRotation = r;

        Vector3 velocity = _baseVelocity;
        CharacterController->UpdateVelocity(velocity, deltaTime);
        _baseVelocity = Finite(velocity) ? velocity : Vector3(0);
    }

    // Standing still on stable ground, nothing moves: no creeping down through repeated snapping.
    if (glm::length(_baseVelocity) > kTiny) MoveWithCollisions(_baseVelocity * deltaTime, true);

    if (CharacterController) CharacterController->AfterCharacterUpdate(deltaTime);

    // Cleared only after the probe and the move have consulted it. A jump that asks for 0.1 s in
    // UpdateVelocity, with a 0.02 s step, has 0.08 s left after this, which keeps the next probe
    // from snapping it back down.
    _mustUnground = false;
    _mustUngroundTime = std::max(0.0f, _mustUngroundTime - deltaTime);
    if (!Interpolate) ApplyInterpolation(1);
}

void KinematicCharacterMotor::ResolveOverlaps() {
    CapsuleCollider* capsule = _capsule.Get();
    // Touching counts too: casts that start in contact see nothing, so anything closer than half
    // the skin is pushed back to that distance. The capsule is widened only while penetrations are
    // measured (that reads the shape directly, without syncing the collision world).
    const float widened = CapsuleRadius + kSkin * 0.5f;
    // Being pushed out of one collider can push the capsule into another, hence the repeated
    // passes. They end at the first pass that moves nothing, or when the count runs out, even if
    // some overlap remains.
    for (int iteration = 0; iteration < MaxDecollisionIterations; ++iteration) {
        Vector3 bottom, top;
        CapsuleEnds(_transientPosition, _transientRotation, bottom, top);
        std::vector<Collider*> overlaps = Physics::OverlapCapsule(bottom, top, widened, Filter());
        bool moved = false;
        for (Collider* other : overlaps) {
            if (!other || other->isTrigger) continue;
            Transform& ot = other->GetTransform();
            capsule->radius = widened;
            // Half a skin more at each end, matching the wider radius. Both sizes are restored
            // right after the measurement, before the controller is called.
            capsule->height = CapsuleHeight + kSkin;
            auto pen = Physics::ComputePenetration(*capsule, _transientPosition, _transientRotation, *other,
                                                   ot.Position(), ot.Rotation());
            capsule->radius = CapsuleRadius;
            capsule->height = CapsuleHeight;
            if (!pen || !(pen->distance > 0) || !Finite(pen->direction)) continue;
            // The extra tenth of the skin ends the loop: a capsule exactly touching measures 0.005
            // deep, is moved 0.006, and the next pass finds it outside the widened radius.
            _transientPosition += pen->direction * (pen->distance + kSkin * 0.1f);
            // Velocity into what pushed us out goes away, as it would on a hit.
            float into = glm::dot(_baseVelocity, pen->direction);
            if (into < 0) _baseVelocity -= pen->direction * into;
            moved = true;
            if (CharacterController) CharacterController->OnDiscreteCollisionDetected(*other);
        }
        if (!moved) break;
    }
}

void KinematicCharacterMotor::ProbeGround() {
    // Saved before anything is overwritten; the probe's reach and the landing test below depend on
    // the previous state.
    _lastGroundingStatus = _groundingStatus;
    CharacterGroundingReport report;
    Vector3 up = Up();
    report.GroundNormal = up;
    // Reports no ground, with up as the normal, so the character counts as airborne for the rest
    // of the update.
    if (MustUnground()) {
        report.SnappingPrevented = true;
        _groundingStatus = report;
        return;
    }

    // Standing, the probe reaches down far enough to follow a step down; airborne, it only
    // notices ground the capsule is about to touch.
    const bool wasStable = _lastGroundingStatus.IsStableOnGround;
    // With the default sizes this is 0.51 standing and 0.03 airborne, and the cast adds the skin
    // to either.
    float reach = wasStable ? std::max(CapsuleRadius, MaxStepHeight) + GroundDetectionExtraDistance + kSkin
                            : kGroundContactDistance;
    RaycastHit hit;
    if (CastCapsule(_transientPosition, -up, reach + kSkin, hit)) {
        Vector3 surfaceNormal;
        bool stable = EvaluateStability(hit, _transientPosition, surfaceNormal);
        bool touching = hit.distance <= kGroundContactDistance + kSkin;
        // Ground out of contact counts only if it can be stood on. Standing, a walkable floor 0.3
        // below is snapped to, while a too steep one at that depth is ignored and the character
        // becomes airborne.
        if (touching || stable) {
            HitStabilityReport groundReport;
            groundReport.IsStable = stable;
            if (CharacterController)
                CharacterController->OnGroundHit(*hit.collider, hit.normal, hit.point, groundReport);
            report.FoundAnyGround = true;
            report.IsStableOnGround = stable;
            report.GroundNormal = stable ? SafeNormalize(surfaceNormal) : hit.normal;
            if (report.GroundNormal == Vector3(0)) report.GroundNormal = up;
            report.GroundPoint = hit.point;
            report.GroundCollider = hit.collider;
            if (stable) {
                // Snap down onto the ground, keeping the skin gap.
                float drop = TravelTo(hit, -up, reach + kSkin);
                if (drop > 0) _transientPosition -= up * drop;
                // Velocity into the ground is gone once standing on it.
                float into = glm::dot(_baseVelocity, report.GroundNormal);
                // Done only on landing: falling at (3, -10, 0) onto flat ground leaves (3, 0, 0).
                if (into < 0 && !wasStable) _baseVelocity -= report.GroundNormal * into;
            }
        }
    }
    _groundingStatus = report;
}

void KinematicCharacterMotor::MoveWithCollisions(const Vector3& movement, bool adjustVelocity) {
    Vector3 remaining = movement;
    Vector3 up = Up();
    // Normals met so far in this move; a slide must not lead back into one of them.
    std::vector<Vector3> planes;
    // Each pass goes up to one hit and redirects what is left. Movement still left after the last
    // pass is dropped.
    for (int iteration = 0; iteration < MaxMovementIterations; ++iteration) {
        float distance = glm::length(remaining);
        if (!(distance > kTiny)) break;
        Vector3 direction = remaining / distance;
        RaycastHit hit;
        // Looks a skin further than the move, so a surface just past its end still gets its gap.
        if (!CastCapsule(_transientPosition, direction, distance + kSkin, hit)) {
            _transientPosition += remaining;
            break;
        }
        float travel = TravelTo(hit, direction, distance);
        _transientPosition += direction * travel;
        remaining = direction * (distance - travel);

        Vector3 surfaceNormal;
        bool stableHit = EvaluateStability(hit, _transientPosition, surfaceNormal);
        HitStabilityReport report;
        report.IsStable = stableHit;
        if (CharacterController)
            CharacterController->OnMovementHit(*hit.collider, hit.normal, hit.point, report);
        // OnMovementHit can change the verdict for this hit, which decides below between stepping
        // and sliding.
        stableHit = report.IsStable;

        // A forced unground switches off stepping and wall flattening, so a jump is not treated as
        // walking.
        const bool grounded = _groundingStatus.IsStableOnGround && !MustUnground();
        Vector3 horizontal = ProjectOnPlane(remaining, up);
        if (!stableHit && grounded && MaxStepHeight > 0 && glm::dot(hit.normal, up) < 0.99f) {
            // Try to walk up onto what stopped us.
            Vector3 stepDirection = SafeNormalize(ProjectOnPlane(direction, up));
            float moved = 0;
            if (stepDirection != Vector3(0) &&
                TryStep(stepDirection, std::max(glm::length(horizontal), kMinStepForward), moved)) {
                float left = std::max(0.0f, glm::length(horizontal) - moved);
                remaining = stepDirection * left;
                // The step has put the character on another level, so the surfaces met below no
                // longer restrict it. What is left continues horizontally.
                planes.clear();
                continue;
            }
        }

        Vector3 normal = hit.normal;
        if (grounded && !stableHit) {
            // Walls stop walking without lifting the character or pressing it into the ground.
            Vector3 flat = SafeNormalize(ProjectOnPlane(normal, up));
            // Against a 70 degree slope the normal (0.94, 0.34, 0) becomes (1, 0, 0), so walking
            // into it does not slide up its face.
            if (flat != Vector3(0)) normal = flat;
        }
        Vector3 slide = ProjectOnPlane(remaining, normal);
        for (const Vector3& previous : planes) {
            if (glm::dot(slide, previous) < -kTiny) {
                // Caught in a crease between two surfaces: follow the crease, or stop.
                Vector3 crease = SafeNormalize(glm::cross(previous, normal));
                // The crease's sign does not matter, as it enters twice. Between two upright walls
                // it is vertical, so a level move has nothing along it and stops; parallel normals
                // give a zero crease and also stop.
                slide = crease * glm::dot(remaining, crease);
                if (glm::dot(slide, previous) < -kTiny || glm::dot(slide, normal) < -kTiny)
                    slide = Vector3(0);
                break;
            }
        }
        remaining = slide;
        planes.push_back(normal);
        if (adjustVelocity) {
            float into = glm::dot(_baseVelocity, normal);
            if (into < 0) _baseVelocity -= normal * into;
        }
    }
}

// Tries the step as three casts, up, forward and down, from a copy of the position. The character
// is moved only once all tests pass, so after a failure the caller can slide from where it was.
bool KinematicCharacterMotor::TryStep(const Vector3& horizontalDirection, float horizontalDistance,
                                      float& movedHorizontally) {
    const Vector3 up = Up();
    RaycastHit hit;
    // Up by a little more than the step height, so a step of exactly that height is cleared.
    float rise = MaxStepHeight + kSkin * 2;
    // A low ceiling shortens the rise, and with it the highest step that can be reached.
    if (CastCapsule(_transientPosition, up, rise + kSkin, hit)) rise = TravelTo(hit, up, rise);
    if (rise <= kSkin) return false;
    Vector3 raised = _transientPosition + up * rise;

    float forward = horizontalDistance;
    if (CastCapsule(raised, horizontalDirection, horizontalDistance + kSkin, hit))
        forward = TravelTo(hit, horizontalDirection, horizontalDistance);
    // Still blocked at the raised height: the obstruction is taller than the step allows.
    if (forward < kSkin * 2) return false;
    Vector3 ahead = raised + horizontalDirection * forward;

    if (!CastCapsule(ahead, -up, rise + kSkin, hit)) return false;  // a drop, not a step
    float down = TravelTo(hit, -up, rise + kSkin);
    // For a ledge of 0.3 at the default step height: the rise is 0.52, starting 0.01 above the
    // floor, so the ledge is 0.23 below. Keeping the skin, the capsule goes down 0.22 and the
    // height is 0.3.
    float height = rise - down;
    if (height <= kSkin || height > MaxStepHeight + kSkin * 2) return false;
    Vector3 landing = ahead - up * down;
    Vector3 surfaceNormal;
    // Judged at the landing position, not the current one, since the distance to a ledge is
    // measured from there. The controller can refuse the step here.
    if (!EvaluateStability(hit, landing, surfaceNormal)) return false;

    _transientPosition = landing;
    movedHorizontally = forward;
    return true;
}

}  // namespace engine
