/*
 * Declares the entry points through which game code casts rays and shapes, looks for overlaps and
 * sets collision rules without holding a world. Casts return hits with distance and normal,
 * overlaps return bare colliders, and the Check functions reduce an overlap to yes or no. Collider
 * pointers in the results are not owned by the caller.
 */
#pragma once
// Static queries on the current runtime's physics world. Without a world every query finds nothing.

#include <optional>
#include <vector>

#include "engine/math/Math.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/QueryFilter.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;

class Physics {
public:
    // A large finite number, not a floating-point infinity. The world shortens longer casts to its
    // own limit before using them.
    static constexpr float kInfinity = 1e30f;

    static bool QueriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
    // Needed after moving a mesh collider's entity if a query must see the move before the next
    // fixed step.
    static void SyncTransforms();

    static std::optional<RaycastHit> Raycast(const Vector3& origin, const Vector3& direction,
                                             float maxDistance = kInfinity, const QueryFilter& filter = {});
    // Shorthand that packs the mask and trigger choice into a QueryFilter; maxDistance has no
    // default here.
    static std::optional<RaycastHit> Raycast(const Vector3& origin, const Vector3& direction,
                                             float maxDistance, int layerMask,
                                             QueryTriggerInteraction triggers) {
        return Raycast(origin, direction, maxDistance, QueryFilter(layerMask, triggers));
    }
    // At most one hit per collider, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction,
                                              float maxDistance = kInfinity, const QueryFilter& filter = {});
    // Colliders already touched at the start are not reported; OverlapSphere finds those. A radius
    // that is not above zero makes this a plain ray.
    static std::optional<RaycastHit> SphereCast(const Vector3& origin, float radius, const Vector3& direction,
                                                float maxDistance = kInfinity,
                                                const QueryFilter& filter = {});
    // The two points are the centres of the round ends, so the capsule reaches `radius` beyond
    // each.
    static std::optional<RaycastHit> CapsuleCast(const Vector3& point0, const Vector3& point1, float radius,
                                                 const Vector3& direction, float maxDistance = kInfinity,
                                                 const QueryFilter& filter = {});
    // The default mask takes in every layer, including IgnoreRaycast, unlike
    // LayerMask::DefaultRaycastLayers.
    static std::vector<Collider*> OverlapSphere(const Vector3& center, float radius,
                                                const QueryFilter& filter = LayerMask::AllLayers);
    // Takes half extents: (1, 1, 1) covers a box two units wide. The default rotation is the
    // identity, w first.
    static std::vector<Collider*> OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                             const Quaternion& rotation = Quaternion(1, 0, 0, 0),
                                             const QueryFilter& filter = LayerMask::AllLayers);
    static std::vector<Collider*> OverlapCapsule(const Vector3& point0, const Vector3& point1, float radius,
                                                 const QueryFilter& filter = LayerMask::AllLayers);
    static bool CheckSphere(const Vector3& center, float radius,
                            const QueryFilter& filter = LayerMask::AllLayers);
    static bool CheckBox(const Vector3& center, const Vector3& halfExtents,
                         const Quaternion& rotation = Quaternion(1, 0, 0, 0),
                         const QueryFilter& filter = LayerMask::AllLayers);
    // The result is the direction and distance that move `a` out of `b`; the poses passed in
    // replace those of the entities.
    static std::optional<Penetration> ComputePenetration(Collider& a, const Vector3& positionA,
                                                         const Quaternion& rotationA, Collider& b,
                                                         const Vector3& positionB,
                                                         const Quaternion& rotationB);
};

}  // namespace engine
