#pragma once
// Internal: the Bullet side of one collider. Only the physics .cpp files include this.

#include <btBulletCollisionCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Math.h"
#include "engine/physics/ColliderShape.h"

namespace engine {

class Collider;

// A Bullet shape built from a collider's description at one scale, with the triangle data it
// points into (Bullet keeps pointers: the mesh collider's arrays as read for this shape, kept
// alive by the shape even when the collider reads new ones).
struct BuiltShape {
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btTriangleIndexVertexArray> triangles;
    std::shared_ptr<const std::vector<Vector3>> vertices;
    std::shared_ptr<const std::vector<int>> indices;
    Vector3 offset{0};  // the shape's centre in the entity's unscaled, unrotated frame (scaled)

    explicit operator bool() const { return shape != nullptr; }
};

// Builds the shape of a collider at a scale; empty for a mesh without triangles.
BuiltShape BuildShape(Collider& collider, const ColliderShape& desc, const Vector3& scale);

struct ColliderBody {
    btCollisionObject object;
    BuiltShape built;
    ColliderShape desc;
    Vector3 scale{1};
    Vector3 position{0};  // the entity's world pose as last synced
    Quaternion rotation{1, 0, 0, 0};
    uint64_t transformStamp = 0;  // the transform's change stamp as last synced
    bool hasDesc = false;
    bool inWorld = false;  // added to the Bullet world (registered colliders without a shape are not)
    size_t index = 0;      // in the world's collider list
    size_t movingIndex = SIZE_MAX;  // in the list of colliders synced before every query
};

inline btVector3 ToBt(const Vector3& v) {
    return {v.x, v.y, v.z};
}
inline Vector3 FromBt(const btVector3& v) {
    return {float(v.x()), float(v.y()), float(v.z())};
}
inline btQuaternion ToBt(const Quaternion& q) {
    return {q.x, q.y, q.z, q.w};
}
inline Quaternion FromBt(const btQuaternion& q) {
    return Quaternion(float(q.w()), float(q.x()), float(q.y()), float(q.z()));
}

}  // namespace engine
