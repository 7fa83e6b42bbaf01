/*
 * Ties a collider component to the physics world and builds Bullet shapes from collider
 * descriptions. Enabling registers the collider; disabling, destroying and the destructor
 * unregister it. The world is held weakly, so each of those exits does nothing once the world is
 * gone. BuildShape works the entity's scale into the shape it returns.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/physics/ColliderBody.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Collider::Collider() = default;

Collider::~Collider() {
    // A collider freed without its teardown still leaves the world, but tells no listener: it is
    // half destroyed by now.
    if (auto world = _world.lock()) world->Unregister(*this, false);
}

void Collider::OnEnable() {
    PhysicsWorld::Install(Runtime::Get()).Register(*this);
}

void Collider::OnDisable() {
    if (auto world = _world.lock()) world->Unregister(*this);
}

void Collider::OnDestroy() {
    if (auto world = _world.lock()) world->Unregister(*this);
}

void Collider::SyncNow() {
    if (auto world = _world.lock()) world->Sync(*this);
}

bool Collider::IsRegistered() const {
    // A body alone is not enough: a collider without a shape can have one that was never added to
    // the Bullet world.
    return _body && _body->inWorld && !_world.expired();
}

bool Collider::CompareTag(std::string_view tag) const {
    return GetEntity().tag == tag;
}

Bounds Collider::GetBounds() {
    auto world = _world.lock();
    if (world && world->autoSyncTransforms) world->Sync(*this);
    // The lines below dereference the body and its shape, so this check has to stay ahead of them.
    if (!IsRegistered()) return {};
    btVector3 lo, hi;
    _body->object.getCollisionShape()->getAabb(_body->object.getWorldTransform(), lo, hi);
    return Bounds::FromMinMax(FromBt(lo), FromBt(hi));
}

namespace {

float MaxAbs(float a, float b) {
    return std::max(std::fabs(a), std::fabs(b));
}

}  // namespace

BuiltShape BuildShape(Collider& collider, const ColliderShape& desc, const Vector3& scale) {
    BuiltShape out;
    Vector3 absScale = glm::abs(scale);
    // The offset keeps the sign of the scale while the dimensions below use magnitudes: at scale
    // -2, a center of 1 moves to -2 and a box size of 1 becomes 2.
    out.offset = desc.center * scale;
    switch (desc.kind) {
        case ColliderShape::Kind::Box: {
            // Bullet takes half extents: size 3 at scale 2 gives 3.
            Vector3 half = glm::max(glm::abs(desc.size * scale) * 0.5f, Vector3(0));
            out.shape = std::make_unique<btBoxShape>(ToBt(half));
            break;
        }
        case ColliderShape::Kind::Sphere: {
            // A sphere cannot stretch, so the largest axis scale wins: radius 0.5 at scale (1, 2,
            // 3) gives 1.5.
            float r = std::fabs(desc.radius) * std::max(absScale.x, std::max(absScale.y, absScale.z));
            out.shape = std::make_unique<btSphereShape>(r);
            break;
        }
        case ColliderShape::Kind::Capsule: {
            // The axis also indexes absScale below, so it has to stay within 0 to 2.
            int axis = std::clamp(desc.direction, 0, 2);
            float radial = axis == 0   ? MaxAbs(scale.y, scale.z)
                           : axis == 1 ? MaxAbs(scale.x, scale.z)
                                       : MaxAbs(scale.x, scale.y);
            float r = std::fabs(desc.radius) * radial;
            // Bullet wants the length between the cap centres, not the full height. Unscaled,
            // radius 0.5 and height 2 leave a cylinder of 1; height 0.5 is first raised to the
            // diameter 1, leaving 0 rather than a negative length.
            float height = std::max(std::fabs(desc.height) * absScale[axis], 2 * r);
            float cylinder = height - 2 * r;
            if (axis == 0)
                out.shape = std::make_unique<btCapsuleShapeX>(r, cylinder);
            else if (axis == 1)
                out.shape = std::make_unique<btCapsuleShape>(r, cylinder);
            else
                out.shape = std::make_unique<btCapsuleShapeZ>(r, cylinder);
            break;
        }
        case ColliderShape::Kind::Mesh: {
            auto* mesh = dynamic_cast<MeshCollider*>(&collider);
            // The empty result tests false, which is how a caller learns that there is no shape.
            if (!mesh || mesh->TriangleCount() == 0) return {};
            // Drops the offset computed above; a mesh is placed by its vertices alone.
            out.offset = Vector3(0);
            // Bullet reads the collider's own arrays (three floats per vertex): no copy.
            static_assert(sizeof(Vector3) == 3 * sizeof(float) && sizeof(btScalar) == sizeof(float));
            out.vertices = mesh->SharedVertices();
            out.indices = mesh->SharedIndices();
            btIndexedMesh part;
            part.m_numTriangles = int(out.indices->size() / 3);
            part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(out.indices->data());
            part.m_triangleIndexStride = 3 * sizeof(int);
            part.m_numVertices = int(out.vertices->size());
            part.m_vertexBase = reinterpret_cast<const unsigned char*>(out.vertices->data());
            part.m_vertexStride = sizeof(Vector3);
            part.m_indexType = PHY_INTEGER;
            part.m_vertexType = PHY_FLOAT;
            // Held on the heap because the shape keeps its address, which must not change when the
            // result is moved.
            out.triangles = std::make_unique<btTriangleIndexVertexArray>();
            out.triangles->addIndexedMesh(part, PHY_INTEGER);
            auto shape = std::make_unique<btBvhTriangleMeshShape>(out.triangles.get(), true);
            // Scaling is set on the shape because the vertex array is shared and const. Unlike the
            // other kinds, a mesh gets the signed scale.
            if (scale != Vector3(1)) shape->setLocalScaling(ToBt(scale));
            out.shape = std::move(shape);
            break;
        }
    }
    return out;
}

}  // namespace engine
