#pragma once
// The collision world of one runtime: the registered colliders, the layer collision matrix, the
// queries and the trigger pairs. It runs as the runtime's fixed-step system "engine.physics" and
// lives as long as that system does. Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/Math.h"
#include "engine/physics/QueryFilter.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;
class Runtime;

class PhysicsWorld : public std::enable_shared_from_this<PhysicsWorld> {
public:
    // Installs the world on the runtime, or returns the one already there.
    static PhysicsWorld& Install(Runtime& runtime);
    // The world of the current runtime, or null when none is installed.
    static PhysicsWorld* Get();
    static PhysicsWorld* Of(const Runtime& runtime);

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // What QueryTriggerInteraction::UseGlobal means.
    bool queriesHitTriggers = true;
    // Sync box, sphere and capsule colliders before every query. Mesh colliders are static: their
    // transform and mesh changes are read when they are enabled, on Rebuild(), in every fixed step
    // and on SyncTransforms() (syncing hundreds of chunk colliders per query costs more than the query).
    bool autoSyncTransforms = true;

    void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    bool GetIgnoreLayerCollision(int layerA, int layerB) const;

    // Copies every collider's entity transform (and changed shapes) into the collision world.
    void SyncTransforms();
    // One fixed step: sync, then trigger enter, stay and exit calls.
    void FixedStep();

    // Rays that start inside a box, sphere or capsule do not hit it; mesh triangles are hit from
    // both sides, with the normal facing the ray's origin.
    std::optional<RaycastHit> Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                                      const QueryFilter& filter);
    // One hit per collider, nearest first.
    std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                       const QueryFilter& filter);
    // Casts report the first touch along the way; colliders the shape overlaps where it starts
    // are skipped (OverlapSphere/OverlapCapsule and ComputePenetration find those).
    std::optional<RaycastHit> SphereCast(const Vector3& origin, float radius, const Vector3& direction,
                                         float maxDistance, const QueryFilter& filter);
    // A capsule between the centres of its two end spheres, swept along direction.
    std::optional<RaycastHit> CapsuleCast(const Vector3& point0, const Vector3& point1, float radius,
                                          const Vector3& direction, float maxDistance,
                                          const QueryFilter& filter);
    std::vector<Collider*> OverlapSphere(const Vector3& center, float radius, const QueryFilter& filter);
    std::vector<Collider*> OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                      const Quaternion& rotation, const QueryFilter& filter);
    std::vector<Collider*> OverlapCapsule(const Vector3& point0, const Vector3& point1, float radius,
                                          const QueryFilter& filter);
    // The two colliders' shapes placed at the given entity poses (their own centres and entity
    // scales apply). None when they do not overlap, or for two mesh colliders.
    std::optional<Penetration> ComputePenetration(Collider& a, const Vector3& positionA,
                                                  const Quaternion& rotationA, Collider& b,
                                                  const Vector3& positionB, const Quaternion& rotationB);

    size_t ColliderCount() const;

private:
    friend class Collider;
    struct Impl;
    void Register(Collider& collider);
    void Unregister(Collider& collider, bool notify = true);
    void Sync(Collider& collider);
    void AutoSync();
    std::unique_ptr<Impl> _impl;
};

}  // namespace engine
