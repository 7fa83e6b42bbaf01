#pragma once
// How NPCs find their way: turning toward a heading, probing ahead for obstacles, and the
// wandering about a home position that both wanderer kinds share.

#include <functional>
#include <optional>

#include "engine/math/Math.h"
#include "engine/math/SeededRandom.h"

namespace engine {
class Entity;
}  // namespace engine

namespace vg {

struct NpcSteering {
    // The yaw (degrees about the vertical axis, 0 along +z) of the direction from `from` to `to`
    // on the horizontal plane.
    static float YawTowards(const engine::Vector3& from, const engine::Vector3& to);
    static engine::Quaternion Heading(float yawDegrees);
    // Turns the entity from its rotation toward target by spherical interpolation with factor.
    static void TurnToward(engine::Entity& npc, const engine::Quaternion& target, float factor);
    // Three forward probes from lineOfSight (the NPC's own space) shifted sideways by +radius,
    // -radius and 0, each reaching `distance`; the NPC's own colliders and triggers are never
    // hits. The first that hits gives an absolute heading in degrees: x + z of
    // normal x (distance - hit distance) x 20. None when nothing is ahead.
    static std::optional<float> AvoidObstacle(const engine::Entity& npc, const engine::Vector3& lineOfSight,
                                              float radius, float distance);
};

// Wandering about home: walks forward, turns from obstacles, re-aims at home while outside its
// area and otherwise changes its heading a little every interval.
class WanderSteering {
public:
    float _speed = 5;
    float _angularSpeed = 2;
    float _headingUpdateInterval = 2;
    float _maxHeadingChange = 30;
    float _avoidObstacleDistance = 5;
    // Half-extents in x and z around home.
    engine::Vector2 _wanderArea{5, 5};
    engine::Vector3 _lineOfSight{0, 0.5f, 0};
    engine::Quaternion _targetRotation{1, 0, 0, 0};
    bool _turnArround = false;
    float _newHeadingUpdateTime = 0;

    // Strictly inside the rectangle around home (height ignored; the border is outside).
    bool InsideWanderArea(const engine::Vector3& position, const engine::Vector3& home) const;
    // One frame of wandering for the NPC's entity.
    void WanderStep(engine::Entity& npc, const engine::Vector3& home, float radius,
                    engine::SeededRandom& random,
                    const std::function<bool(const engine::Vector3&)>& simpleMove);
};

}  // namespace vg
