/*
 * Filters candidates and gathers results while Bullet runs a ray, sweep or contact test. For world
 * queries Bullet first asks needsCollision about each broadphase candidate, which the shared
 * Acceptor decides, and then reports hits through addSingleResult. What that returns steers ray
 * and sweep tests: a smaller fraction cuts off farther hits, an unchanged one keeps them coming.
 * Each callback serves a single query, since its best hit or list is never reset.
 */
#pragma once
// Internal: the Bullet result callbacks behind the world's queries. Only the physics .cpp files
// include this.

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <map>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/QueryFilter.h"

namespace engine::detail {

// Relies on the user pointer having been set from a Collider*. Objects made only for a test have
// none and give null.
inline Collider* ColliderOf(const btCollisionObject* o) {
    return o ? static_cast<Collider*>(o->getUserPointer()) : nullptr;
}

inline const btCollisionObject* ProxyObject(btBroadphaseProxy* proxy) {
    return static_cast<const btCollisionObject*>(proxy->m_clientObject);
}

// The acceptance rule every query shares.
struct Acceptor {
    // Borrowed: the filter has to outlive the query that uses this.
    const QueryFilter* filter;
    bool hitTriggers;
    // The probe object of an overlap test, which must not find itself; null for casts.
    const btCollisionObject* self = nullptr;

    // Returns the collider if the query may hit it, else null. The user's isValid runs last, so it
    // is called only for colliders that passed the layer and trigger tests.
    Collider* operator()(const btCollisionObject* o) const {
        if (!o || o == self) return nullptr;
        Collider* c = ColliderOf(o);
        if (!c) return nullptr;
        if (!LayerMask{filter->layerMask}.Contains(c->GetEntity().layer)) return nullptr;
        if (c->isTrigger && !hitTriggers) return nullptr;
        if (filter->isValid && !filter->isValid(*c)) return nullptr;
        return c;
    }
};

struct RayHitRecord {
    const btCollisionObject* object = nullptr;
    float fraction = 1;
    btVector3 normal{0, 0, 0};
    int triangle = -1;
};

struct ClosestRay : btCollisionWorld::RayResultCallback {
    Acceptor accept;
    RayHitRecord best;
    explicit ClosestRay(Acceptor a) : accept(a) {}
    // Replaces Bullet's own group and mask test, so engine layers alone decide.
    bool needsCollision(btBroadphaseProxy* proxy) const override { return accept(ProxyObject(proxy)); }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        if (r.m_hitFraction > m_closestHitFraction) return m_closestHitFraction;
        // Lowering this limit makes Bullet skip what lies farther: after a hit at 0.3, one at 0.5
        // no longer counts.
        m_closestHitFraction = r.m_hitFraction;
        m_collisionObject = r.m_collisionObject;
        best.object = r.m_collisionObject;
        best.fraction = float(r.m_hitFraction);
        // Bullet may give the normal in the object's space; the basis turns it into world space.
        best.normal = normalInWorldSpace
                          ? r.m_hitNormalLocal
                          : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        best.triangle = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        return r.m_hitFraction;
    }
};

struct AllRays : btCollisionWorld::RayResultCallback {
    Acceptor accept;
    // Ordered by address, not by distance, so the caller has to sort. A mesh may report several
    // triangles on one ray; only the nearest is kept.
    std::map<const btCollisionObject*, RayHitRecord> nearest;  // one per collider
    explicit AllRays(Acceptor a) : accept(a) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return accept(ProxyObject(proxy)); }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        m_collisionObject = r.m_collisionObject;
        auto [it, fresh] = nearest.try_emplace(r.m_collisionObject);
        if (fresh || r.m_hitFraction < it->second.fraction) {
            it->second.object = r.m_collisionObject;
            it->second.fraction = float(r.m_hitFraction);
            it->second.normal =
                normalInWorldSpace ? r.m_hitNormalLocal
                                   : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
            it->second.triangle = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        }
        return m_closestHitFraction;  // keep going: every hit counts
    }
};

// Keeps the first surface a moving convex shape reaches. A shape resting on the floor reports the
// floor at fraction 0, which is passed over, so a wall at 0.4 is still found.
struct ClosestSweep : btCollisionWorld::ConvexResultCallback {
    Acceptor accept;
    const btCollisionObject* object = nullptr;
    btVector3 normal{0, 0, 0}, point{0, 0, 0};
    int triangle = -1;
    explicit ClosestSweep(Acceptor a) : accept(a) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return accept(ProxyObject(proxy)); }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        // What the shape already overlaps at the start is not a hit: overlap queries find that.
        if (r.m_hitFraction <= 0 || r.m_hitFraction > m_closestHitFraction) return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        object = r.m_hitCollisionObject;
        normal = normalInWorldSpace
                     ? r.m_hitNormalLocal
                     : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        point = r.m_hitPointLocal;  // world space despite the name
        triangle = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        return r.m_hitFraction;
    }
};

struct OverlapCollector : btCollisionWorld::ContactResultCallback {
    Acceptor accept;
    std::vector<Collider*> found;
    // With a threshold of 0, shapes that are merely near each other give no contact points.
    explicit OverlapCollector(Acceptor a) : accept(a) { m_closestDistanceThreshold = 0; }
    bool needsCollision(btBroadphaseProxy* proxy) const override { return accept(ProxyObject(proxy)); }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper* w1, int, int) override {
        // Exact touching, at distance 0, still counts as overlap.
        if (cp.getDistance() > 0) return 0;
        // Bullet may hand over the pair in either order, so the probe is recognised by identity
        // and the other side taken.
        const btCollisionObject* other =
            w0->getCollisionObject() == accept.self ? w1->getCollisionObject() : w0->getCollisionObject();
        Collider* c = ColliderOf(other);
        // One collider can give many contact points but is listed once.
        if (c && std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
        return 0;
    }
};

// Keeps the deepest contact between two given objects: distances -0.1, -0.3 and -0.2 leave a depth
// of -0.3. Touching at 0 records nothing, because `depth` starts there.
struct DeepestContact : btCollisionWorld::ContactResultCallback {
    const btCollisionObject* a;
    const btCollisionObject* b;
    float depth = 0;  // the most negative distance seen
    btVector3 direction{0, 0, 0};
    DeepestContact(const btCollisionObject* a_, const btCollisionObject* b_) : a(a_), b(b_) {
        m_closestDistanceThreshold = 0;
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper* w1, int, int) override {
        float d = float(cp.getDistance());
        if (d >= depth) return 0;
        depth = d;
        // The normal points from the manifold's second object towards its first.
        direction = w1->getCollisionObject() == b ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB;
        return 0;
    }
};

}  // namespace engine::detail
