#pragma once
// Internal: exact ray hits on the shapes Bullet finds only approximately.

#include <btBulletCollisionCommon.h>

#include "engine/math/Math.h"
#include "engine/physics/RaycastHit.h"

namespace engine {
struct ColliderBody;
}

namespace engine::detail {

// Bullet's convex ray casts stop within a few thousandths of the surface; the hit on the
// collider Bullet chose is worked out exactly instead.
void ExactConvexHit(const btCollisionObject& object, const Vector3& origin, const Vector3& dir,
                    RaycastHit& hit);

// Puts a hit on an axis-aligned face exactly on the face's plane, with an exact normal.
void SnapToFace(const ColliderBody& body, const Vector3& origin, const Vector3& dir, RaycastHit& hit);

}  // namespace engine::detail
