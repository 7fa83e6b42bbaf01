/*
 * Steers an NPC one step at a time: WanderStep turns it toward a stored target rotation, moves it
 * along its new forward direction, probes for obstacles and then decides whether to pick another
 * heading. The target rotation and the heading timer live in WanderSteering and carry over between
 * steps, so a heading chosen in one step is turned to from the next. The NpcSteering functions
 * keep no state of their own.
 */
#include "gameplay/npc/NpcSteering.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Entity.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternions.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"

namespace vg {

using engine::Vector3;

namespace {

// Walks up the parent chain, so a collider on a child entity counts as part of the NPC too.
bool IsPartOf(const engine::Entity* e, const engine::Entity& root) {
    for (; e; e = e->Parent())
        if (e == &root) return true;
    return false;
}

}  // namespace

float NpcSteering::YawTowards(const Vector3& from, const Vector3& to) {
    const Vector3 d = to - from;
    if (d.x == 0 && d.z == 0) return 0;
    return glm::degrees(std::atan2(d.x, d.z));
}

engine::Quaternion NpcSteering::Heading(float yawDegrees) {
    return engine::QuaternionFromEuler({0, yawDegrees, 0});
}

void NpcSteering::TurnToward(engine::Entity& npc, const engine::Quaternion& target, float factor) {
    auto& t = npc.GetTransform();
    // The clamp stops a long frame from overshooting: angular speed 2 and a 0.6 s frame give 1.2,
    // which is cut to 1 and lands on the target.
    t.SetRotation(engine::Slerp(t.Rotation(), target, std::clamp(factor, 0.f, 1.f)));
}

std::optional<float> NpcSteering::AvoidObstacle(const engine::Entity& npc, const Vector3& lineOfSight,
                                                float radius, float distance) {
    const auto& t = npc.GetTransform();
    const Vector3 forward = t.Forward();
    // The side probes go first, so the centre one counts only when both of them miss.
    for (float offset : {radius, -radius, 0.f}) {
        const Vector3 origin = t.TransformPoint(lineOfSight + Vector3(offset, 0, 0));
        auto hits = engine::Physics::RaycastAll(origin, forward, distance,
                                                engine::QueryFilter(engine::LayerMask::DefaultRaycastLayers,
                                                                    engine::QueryTriggerInteraction::Ignore));
        const engine::RaycastHit* nearest = nullptr;
        for (const auto& h : hits)
            if (!IsPartOf(h.entity, npc) && (!nearest || h.distance < nearest->distance)) nearest = &h;
        if (!nearest) continue;
        // A wall hit at 3 of 5 units with normal (0, 0, -1) gives -1 x 2 x 20, a heading of -40
        // degrees.
        const Vector3 push = nearest->normal * (distance - nearest->distance) * 20.f;
        return push.x + push.z;
    }
    return std::nullopt;
}

bool WanderSteering::InsideWanderArea(const Vector3& p, const Vector3& home) const {
    return p.x > home.x - _wanderArea.x && p.x < home.x + _wanderArea.x && p.z > home.z - _wanderArea.y &&
           p.z < home.z + _wanderArea.y;
}

void WanderSteering::WanderStep(engine::Entity& npc, const Vector3& home, float radius,
                                engine::SeededRandom& random,
                                const std::function<bool(const Vector3&)>& simpleMove) {
    const float dt = engine::Time::DeltaTime();
    // Move.
    NpcSteering::TurnToward(npc, _targetRotation, _angularSpeed * dt);
    simpleMove(npc.GetTransform().Forward() * _speed);
    // Avoid obstacles.
    if (auto heading = NpcSteering::AvoidObstacle(npc, _lineOfSight, radius, _avoidObstacleDistance)) {
        _turnArround = true;
        _targetRotation = NpcSteering::Heading(*heading);
    } else {
        _turnArround = false;
    }
    // Heading.
    const Vector3 position = npc.GetTransform().Position();
    const bool inside = InsideWanderArea(position, home);
    // Outside the area the timer is filled up, so the interval test below passes and the NPC
    // re-aims at home in every step, even over an obstacle heading.
    if (!inside) _newHeadingUpdateTime = _headingUpdateInterval;
    _newHeadingUpdateTime += dt;
    if (_newHeadingUpdateTime < _headingUpdateInterval) return;
    _newHeadingUpdateTime = 0;
    if (!inside) {
        _targetRotation = NpcSteering::Heading(NpcSteering::YawTowards(position, home));
    } else if (!_turnArround) {
        // The change is measured from the yaw the NPC has now, not from the old target. An
        // obstacle heading is left alone, though the timer has restarted.
        const float yaw = engine::EulerFromQuaternion(npc.GetTransform().Rotation()).y;
        _targetRotation = NpcSteering::Heading(yaw + random.Range(-_maxHeadingChange, _maxHeadingChange));
    }
}

}  // namespace vg
