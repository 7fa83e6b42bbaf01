/*
 * Moves a capsule by casting it against other entities' colliders and writes the resulting
 * position to the transform once at the end. A move first pushes the capsule out of contacts, then
 * repeats cast, advance and slide, trying a step up at walls, and finishes with a ground probe.
 * The grounded result carries over to the next call, where it permits steps and chooses between a
 * small push down and a growing fall. Stopping a small gap short of surfaces is what lets the next
 * cast see them.
 */
#include "engine/physics/motor/SimpleCharacterController.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternions.h"
#include "engine/physics/Physics.h"

namespace engine {
namespace {

constexpr float kSkin = 0.01f;  // casts that start touching are not hits: keep a gap
constexpr float kTiny = 1e-6f;
constexpr int kMaxIterations = 4;
constexpr float kGroundCheck = 0.05f;

bool Finite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

void SimpleCharacterController::OnCreate() {
    CapsuleCollider* capsule = GetEntity().GetComponent<CapsuleCollider>();
    if (!capsule) capsule = GetEntity().AddComponent<CapsuleCollider>();
    _capsule = capsule;
    ApplyDimensions();
}

void SimpleCharacterController::OnEnable() {
    ApplyDimensions();
}

void SimpleCharacterController::ApplyDimensions() {
    // Radius goes first because the height limit depends on it: radius 0.5 with height 0.6 gives
    // height 1, a sphere.
    radius = std::max(radius, 0.01f);
    height = std::max(height, radius * 2);
    if (CapsuleCollider* c = _capsule.Get()) {
        c->radius = radius;
        c->height = height;
        c->center = center;
        c->direction = 1;
    }
}

bool SimpleCharacterController::Cast(const Vector3& position, const Vector3& direction, float distance,
                                     Vector3& normal, float& hitDistance) const {
    if (!(distance > 0)) return false;
    // Half the straight part between the cap centres: height 2 and radius 0.5 give 0.5. With the
    // default center the caps then sit 0.5 and 1.5 above the position, so the capsule's bottom is
    // level with it.
    float half = std::max(0.0f, height * 0.5f - radius);
    Vector3 c = position + center;
    const Entity* self = &GetEntity();
    QueryFilter filter(collidableLayers, QueryTriggerInteraction::Ignore,
                       [self](const Collider& other) { return &other.GetEntity() != self; });
    auto hit = Physics::CapsuleCast(c - Vector3(0, half, 0), c + Vector3(0, half, 0), radius, direction,
                                    distance, filter);
    if (!hit) return false;
    normal = hit->normal;
    hitDistance = hit->distance;
    // TryStep reads this right after its downward cast; another hit in between would replace it.
    _lastHitPoint = hit->point;
    return true;
}

// Goes up, forward, then down, and writes position only on success, so a failed try leaves the
// caller where it was. With stepOffset 0.3 the rise is 0.32. From a gap of 0.01 above the floor, a
// flat ledge 0.2 high is met 0.13 below the raised capsule, so down is 0.12 and the net climb 0.2.
bool SimpleCharacterController::TryStep(Vector3& position, const Vector3& horizontal) const {
    float length = glm::length(horizontal);
    if (!(stepOffset > 0) || length < kTiny) return false;
    Vector3 dir = horizontal / length;
    Vector3 n;
    float d;
    float rise = stepOffset + kSkin * 2;
    if (Cast(position, {0, 1, 0}, rise + kSkin, n, d)) rise = std::max(0.0f, d - kSkin);
    Vector3 raised = position + Vector3(0, rise, 0);
    float forward = std::max(length, 0.05f);
    if (Cast(raised, dir, forward + kSkin, n, d)) forward = std::max(0.0f, d - kSkin);
    // Still blocked at the raised height: less than 0.02 of room ahead means a wall, not a ledge.
    if (forward < kSkin * 2) return false;
    Vector3 ahead = raised + dir * forward;
    if (!Cast(ahead, {0, -1, 0}, rise + kSkin, n, d)) return false;
    float down = std::max(0.0f, d - kSkin);
    if (rise - down <= kSkin) return false;
    // The rounded capsule lands on the ledge's edge with a leaning normal: judge the face under it.
    const Entity* self = &GetEntity();
    QueryFilter filter(collidableLayers, QueryTriggerInteraction::Ignore,
                       [self](const Collider& other) { return &other.GetEntity() != self; });
    // The hit normal leans away from the ledge, so its reversed horizontal part points onto it.
    // The ray starts 0.02 further in and 0.05 above the contact.
    Vector3 inward(-n.x, 0, -n.z);
    if (glm::length(inward) > kTiny) inward = glm::normalize(inward);
    auto face = Physics::Raycast(_lastHitPoint + inward * (kSkin * 2) + Vector3(0, 0.05f, 0), {0, -1, 0},
                                 0.1f, filter);
    if (!face || face->normal.y < std::cos(slopeLimit * kDeg2Rad)) return false;
    position = ahead - Vector3(0, down, 0);
    return true;
}

void SimpleCharacterController::Depenetrate(Vector3& position) {
    CapsuleCollider* capsule = _capsule.Get();
    if (!capsule) return;
    // Casts that start in contact see nothing: anything closer than half the skin (or inside the
    // capsule, as a block placed on it) pushes the capsule back out first.
    const float widened = radius + kSkin * 0.5f;
    // Uses the plain radius: widening adds 0.005 to the radius and 0.01 to the height, which
    // leaves the straight part unchanged.
    const float half = std::max(0.0f, height * 0.5f - radius);
    const Entity* self = &GetEntity();
    QueryFilter filter(collidableLayers, QueryTriggerInteraction::Ignore,
                       [self](const Collider& other) { return &other.GetEntity() != self; });
    for (int iteration = 0; iteration < 3; ++iteration) {
        Vector3 c = position + center;
        auto overlaps =
            Physics::OverlapCapsule(c - Vector3(0, half, 0), c + Vector3(0, half, 0), widened, filter);
        bool moved = false;
        for (Collider* other : overlaps) {
            Transform& ot = other->GetTransform();
            capsule->radius = widened;
            capsule->height = height + kSkin;
            auto pen = Physics::ComputePenetration(*capsule, position, kIdentityRotation, *other,
                                                   ot.Position(), ot.Rotation());
            // Restored before the test below, whose continue would otherwise leave the collider
            // widened.
            capsule->radius = radius;
            capsule->height = height;
            if (!pen || !(pen->distance > 0) || !Finite(pen->direction)) continue;
            position += pen->direction * (pen->distance + kSkin * 0.1f);
            moved = true;
        }
        if (!moved) break;
    }
}

uint8_t SimpleCharacterController::Move(const Vector3& motion) {
    Transform& t = GetTransform();
    const Vector3 start = t.Position();
    Vector3 position = start;
    _flags = CollisionNone;
    // Motion with a NaN or infinity ends here with no flags; position, velocity and the grounded
    // state stay as they were.
    if (!Finite(motion)) return _flags;
    Depenetrate(position);
    const float groundCos = std::cos(slopeLimit * kDeg2Rad);
    const bool wasGrounded = _grounded;
    Vector3 remaining = motion;
    std::vector<Vector3> planes;
    for (int i = 0; i < kMaxIterations; ++i) {
        float distance = glm::length(remaining);
        if (distance < kTiny) break;
        Vector3 dir = remaining / distance;
        Vector3 normal;
        float hitDistance;
        if (!Cast(position, dir, distance + kSkin, normal, hitDistance)) {
            position += remaining;
            break;
        }
        // Back off so the gap along the surface normal is the skin, however shallow the approach.
        float approach = std::max(-glm::dot(dir, normal), 0.05f);
        // Head-on (approach 1) this stops 0.01 before the hit; at approach 0.5 it stops 0.02
        // before it along the path, which is again 0.01 along the normal.
        float travel = std::clamp(hitDistance - kSkin / approach, 0.0f, distance);
        position += dir * travel;
        remaining = dir * (distance - travel);
        if (normal.y >= groundCos) {
            _flags |= CollisionBelow;
        } else if (normal.y <= -groundCos) {
            _flags |= CollisionAbove;
        } else {
            _flags |= CollisionSides;
            Vector3 horizontal(remaining.x, 0, remaining.z);
            if (wasGrounded && TryStep(position, horizontal)) {
                // The step has used up the horizontal motion, so just a downward remainder is kept
                // for the next pass.
                remaining = Vector3(0, std::min(0.0f, remaining.y), 0);
                continue;
            }
            if (wasGrounded) {
                // A wall while walking: slide along it without climbing it.
                Vector3 flat(normal.x, 0, normal.z);
                if (glm::length(flat) > kTiny) normal = glm::normalize(flat);
            }
        }
        Vector3 slide = remaining - normal * glm::dot(remaining, normal);
        for (const Vector3& previous : planes)
            if (glm::dot(slide, previous) < -kTiny) {
                // The slide would re-enter a surface met earlier, so motion is limited to the line
                // where both planes meet. Parallel planes have no such line; the zero slide then
                // ends the loop.
                Vector3 crease = glm::cross(previous, normal);
                float len = glm::length(crease);
                slide = len > kTiny ? crease / len * glm::dot(remaining, crease / len) : Vector3(0);
                break;
            }
        remaining = slide;
        planes.push_back(normal);
    }

    // Grounded when something walkable is right under the capsule.
    Vector3 normal;
    float hitDistance;
    _grounded = (_flags & CollisionBelow) != 0 ||
                (Cast(position, {0, -1, 0}, kGroundCheck, normal, hitDistance) && normal.y >= groundCos);
    // The motion.y test keeps an upward move, such as a jump's first frame, from being pulled back
    // to the ground.
    if (_grounded && wasGrounded && motion.y <= 0 && !(_flags & CollisionBelow)) {
        // Follow the ground down small ledges while walking.
        if (Cast(position, {0, -1, 0}, stepOffset + kSkin, normal, hitDistance) && normal.y >= groundCos)
            position.y -= std::max(0.0f, hitDistance - kSkin);
    }
    t.SetPosition(position);
    float dt = Time::DeltaTime();
    _velocity = dt > 0 ? (position - start) / dt : Vector3(0);
    return _flags;
}

// The fall speed grows per call: with gravity 9.81 and a 0.02 s frame it gains about 0.196 each
// time, and it returns to zero on the first call that starts grounded.
bool SimpleCharacterController::SimpleMove(const Vector3& speed) {
    float dt = Time::DeltaTime();
    if (!(dt > 0) || !Finite(speed)) return _grounded;
    if (_grounded)
        _fallSpeed = 0;
    else
        _fallSpeed += glm::length(gravity) * dt;
    Vector3 down = glm::length(gravity) > kTiny ? glm::normalize(gravity) : Vector3(0, -1, 0);
    // A small push down while grounded keeps the contact (and the grounded flag) on flat ground.
    Vector3 motion = Vector3(speed.x, 0, speed.z) * dt + down * (_grounded ? kSkin : _fallSpeed * dt);
    uint8_t flags = Move(motion);
    if (flags & CollisionAbove) _fallSpeed = std::max(_fallSpeed, 0.0f);
    return _grounded;
}

}  // namespace engine
