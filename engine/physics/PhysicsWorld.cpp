#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <utility>

#include "engine/core/Entity.h"
#include "engine/core/Exception.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderBody.h"
#include "engine/physics/ITriggerListener.h"

namespace engine {
namespace {

constexpr const char* kSystemName = "engine.physics";
// Longer rays lose precision in Bullet's hit fraction; nothing in a world is farther than this.
constexpr float kMaxQueryDistance = 1e5f;

struct Installed {
    const Runtime* runtime;
    std::weak_ptr<PhysicsWorld> world;
};

// Which world belongs to which runtime; the runtime owns the world through its system.
std::vector<Installed>& Registry() {
    static std::vector<Installed> registry;
    return registry;
}

Collider* ColliderOf(const btCollisionObject* o) {
    return o ? static_cast<Collider*>(o->getUserPointer()) : nullptr;
}

// The acceptance rule every query shares.
struct Acceptor {
    const QueryFilter* filter;
    bool hitTriggers;
    const btCollisionObject* self = nullptr;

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

const btCollisionObject* ProxyObject(btBroadphaseProxy* proxy) {
    return static_cast<const btCollisionObject*>(proxy->m_clientObject);
}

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
    bool needsCollision(btBroadphaseProxy* proxy) const override { return accept(ProxyObject(proxy)); }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        if (r.m_hitFraction > m_closestHitFraction) return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        m_collisionObject = r.m_collisionObject;
        best.object = r.m_collisionObject;
        best.fraction = float(r.m_hitFraction);
        best.normal = normalInWorldSpace
                          ? r.m_hitNormalLocal
                          : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        best.triangle = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        return r.m_hitFraction;
    }
};

struct AllRays : btCollisionWorld::RayResultCallback {
    Acceptor accept;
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
    explicit OverlapCollector(Acceptor a) : accept(a) { m_closestDistanceThreshold = 0; }
    bool needsCollision(btBroadphaseProxy* proxy) const override { return accept(ProxyObject(proxy)); }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper* w1, int, int) override {
        if (cp.getDistance() > 0) return 0;
        const btCollisionObject* other =
            w0->getCollisionObject() == accept.self ? w1->getCollisionObject() : w0->getCollisionObject();
        Collider* c = ColliderOf(other);
        if (c && std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
        return 0;
    }
};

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

int AxisOf(const glm::dvec3& n) {
    for (int i = 0; i < 3; ++i)
        if (std::fabs(n[i]) > 0.9999) return i;
    return -1;
}

std::unique_ptr<btConvexShape> CapsuleBetween(const Vector3& p0, const Vector3& p1, float radius,
                                              btTransform& pose) {
    Vector3 axis = p1 - p0;
    float length = glm::length(axis);
    pose.setIdentity();
    pose.setOrigin(ToBt((p0 + p1) * 0.5f));
    if (length < 1e-6f) return std::make_unique<btSphereShape>(radius);
    pose.setRotation(shortestArcQuat(btVector3(0, 1, 0), ToBt(axis / length)));
    return std::make_unique<btCapsuleShape>(radius, length);
}

}  // namespace

struct PhysicsWorld::Impl {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btCollisionWorld world{&dispatcher, &broadphase, &config};

    std::vector<Collider*> colliders;
    std::vector<Collider*> moving;  // all but mesh colliders
    uint32_t ignore[LayerMask::kLayerCount] = {};

    // a is the trigger that found the pair; each side hears its exit only after its enter.
    struct Pair {
        Ref<Collider> a, b;
        bool enteredA = false, enteredB = false;
    };
    std::map<std::pair<Collider*, Collider*>, Pair> pairs;
};

namespace {

std::pair<Collider*, Collider*> Key(Collider* a, Collider* b) {
    return a < b ? std::pair{a, b} : std::pair{b, a};
}

using TriggerCall = void (ITriggerListener::*)(Collider&);

// Calls every live, enabled listener on self's entity about other; stops when either dies.
void Deliver(Collider& self, Collider& other, TriggerCall call, const char* where) {
    Ref<Collider> selfRef(&self), otherRef(&other);
    Entity& entity = self.GetEntity();
    if (entity.IsDestroyPending()) return;
    std::vector<Ref<Component>> components(entity.Components().begin(), entity.Components().end());
    for (auto& ref : components) {
        if (!selfRef || !otherRef) return;
        Component* c = ref.Get();
        if (!c || c->IsDestroyPending() || !c->IsActiveAndEnabled()) continue;
        auto* listener = dynamic_cast<ITriggerListener*>(c);
        if (!listener) continue;
        try {
            (listener->*call)(*otherRef);
        } catch (...) {
            LogCurrentException(where);
        }
    }
}

template <class Pair>
void DeliverExits(const Pair& p) {
    if (p.enteredA && p.a && p.b) Deliver(*p.a, *p.b, &ITriggerListener::OnTriggerExit, "OnTriggerExit");
    if (p.enteredB && p.a && p.b) Deliver(*p.b, *p.a, &ITriggerListener::OnTriggerExit, "OnTriggerExit");
}

}  // namespace

// ---------------------------------------------------------------- installation

PhysicsWorld& PhysicsWorld::Install(Runtime& runtime) {
    if (PhysicsWorld* w = Of(runtime)) return *w;
    auto world = std::make_shared<PhysicsWorld>();
    auto& registry = Registry();
    std::erase_if(registry, [&](const Installed& i) { return i.runtime == &runtime || i.world.expired(); });
    registry.push_back({&runtime, world});
    runtime.AddSystem(FramePhase::FixedStep, kSystemName, [world] { world->FixedStep(); });
    return *world;
}

PhysicsWorld* PhysicsWorld::Get() {
    Runtime* rt = Runtime::Current();
    return rt ? Of(*rt) : nullptr;
}

PhysicsWorld* PhysicsWorld::Of(const Runtime& runtime) {
    for (auto& i : Registry())
        if (i.runtime == &runtime)
            if (auto w = i.world.lock()) return w.get();  // the runtime's system keeps it alive
    return nullptr;
}

PhysicsWorld::PhysicsWorld() : _impl(std::make_unique<Impl>()) {}

PhysicsWorld::~PhysicsWorld() {
    // Colliders that outlive the world keep their objects; take them out of Bullet first.
    for (Collider* c : _impl->colliders) {
        if (c->_body->inWorld) _impl->world.removeCollisionObject(&c->_body->object);
        c->_body->inWorld = false;
    }
    std::erase_if(Registry(), [this](const Installed& i) {
        auto w = i.world.lock();
        return !w || w.get() == this;
    });
}

size_t PhysicsWorld::ColliderCount() const {
    return _impl->colliders.size();
}

void PhysicsWorld::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (layerA < 0 || layerA >= LayerMask::kLayerCount || layerB < 0 || layerB >= LayerMask::kLayerCount)
        return;
    uint32_t bitA = 1u << layerA, bitB = 1u << layerB;
    if (ignore) {
        _impl->ignore[layerA] |= bitB;
        _impl->ignore[layerB] |= bitA;
    } else {
        _impl->ignore[layerA] &= ~bitB;
        _impl->ignore[layerB] &= ~bitA;
    }
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layerA, int layerB) const {
    if (layerA < 0 || layerA >= LayerMask::kLayerCount || layerB < 0 || layerB >= LayerMask::kLayerCount)
        return false;
    return (_impl->ignore[layerA] >> layerB) & 1u;
}

// ---------------------------------------------------------------- registration and sync

namespace {

void SyncOne(btCollisionWorld& world, Collider& c, ColliderBody& body) {
    c.PrepareShape();
    ColliderShape desc = c.Shape();
    const Transform& t = c.GetTransform();
    body.transformStamp = t.ChangeStamp();
    Vector3 scale = t.LossyScale();
    body.position = t.Position();
    body.rotation = t.Rotation();
    if (!body.hasDesc || desc != body.desc || scale != body.scale) {
        if (body.inWorld) world.removeCollisionObject(&body.object);
        body.inWorld = false;
        body.object.setCollisionShape(nullptr);
        body.built = BuildShape(c, desc, scale);
        body.desc = desc;
        body.scale = scale;
        body.hasDesc = true;
        if (body.built) {
            body.object.setCollisionShape(body.built.shape.get());
            body.object.setWorldTransform(
                btTransform(ToBt(body.rotation), ToBt(body.position + body.rotation * body.built.offset)));
            world.addCollisionObject(&body.object);
            body.inWorld = true;
        }
        return;
    }
    if (!body.inWorld) return;
    btTransform pose(ToBt(body.rotation), ToBt(body.position + body.rotation * body.built.offset));
    if (!(pose == body.object.getWorldTransform())) {
        body.object.setWorldTransform(pose);
        world.updateSingleAabb(&body.object);
    }
}

}  // namespace

void PhysicsWorld::Register(Collider& collider) {
    if (collider._body) {
        if (collider._world.lock().get() == this) return;
        Unregister(collider, false);
    }
    collider._body = std::make_unique<ColliderBody>();
    collider._body->object.setUserPointer(&collider);
    collider._body->index = _impl->colliders.size();
    collider._world = weak_from_this();
    _impl->colliders.push_back(&collider);
    if (collider.Shape().kind != ColliderShape::Kind::Mesh) {
        collider._body->movingIndex = _impl->moving.size();
        _impl->moving.push_back(&collider);
    }
    SyncOne(_impl->world, collider, *collider._body);
}

void PhysicsWorld::Unregister(Collider& collider, bool notify) {
    if (!collider._body) return;
    std::unique_ptr<ColliderBody> body = std::move(collider._body);
    collider._world.reset();
    if (body->inWorld) _impl->world.removeCollisionObject(&body->object);
    auto& list = _impl->colliders;
    if (body->index < list.size() && list[body->index] == &collider) {
        if (body->index + 1 != list.size()) {
            list[body->index] = list.back();
            list[body->index]->_body->index = body->index;
        }
        list.pop_back();
    }
    auto& moving = _impl->moving;
    if (body->movingIndex < moving.size() && moving[body->movingIndex] == &collider) {
        if (body->movingIndex + 1 != moving.size()) {
            moving[body->movingIndex] = moving.back();
            moving[body->movingIndex]->_body->movingIndex = body->movingIndex;
        }
        moving.pop_back();
    }
    // Pairs of this collider end now, while both sides still exist.
    std::vector<Impl::Pair> ended;
    for (auto it = _impl->pairs.begin(); it != _impl->pairs.end();) {
        if (it->first.first == &collider || it->first.second == &collider) {
            if (it->second.enteredA || it->second.enteredB) ended.push_back(it->second);
            it = _impl->pairs.erase(it);
        } else {
            ++it;
        }
    }
    if (!notify) return;
    for (auto& p : ended) DeliverExits(p);
}

void PhysicsWorld::Sync(Collider& collider) {
    if (collider._body) SyncOne(_impl->world, collider, *collider._body);
}

void PhysicsWorld::SyncTransforms() {
    for (Collider* c : _impl->colliders) SyncOne(_impl->world, *c, *c->_body);
}

void PhysicsWorld::AutoSync() {
    if (!autoSyncTransforms) return;
    for (Collider* c : _impl->moving) SyncOne(_impl->world, *c, *c->_body);
}

// ---------------------------------------------------------------- triggers

void PhysicsWorld::FixedStep() {
    // Static colliders (the world's chunks) are synced only when they moved or their shape changed.
    for (Collider* c : _impl->colliders) {
        ColliderBody& body = *c->_body;
        if (body.movingIndex == SIZE_MAX && body.hasDesc && !c->ShapeMayHaveChanged() &&
            body.transformStamp == c->GetTransform().ChangeStamp() && c->Shape() == body.desc)
            continue;
        SyncOne(_impl->world, *c, body);
    }

    // Every overlapping pair with a trigger on at least one side, both sides registered.
    struct PairCollector : btCollisionWorld::ContactResultCallback {
        Impl* impl;
        Collider* self;
        std::vector<Collider*> found;
        PairCollector(Impl* i, Collider* s) : impl(i), self(s) { m_closestDistanceThreshold = 0; }
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            Collider* other = ColliderOf(ProxyObject(proxy));
            if (!other || other == self || &other->GetEntity() == &self->GetEntity()) return false;
            int la = self->GetEntity().layer, lb = other->GetEntity().layer;
            if (la >= 0 && la < LayerMask::kLayerCount && lb >= 0 && lb < LayerMask::kLayerCount &&
                ((impl->ignore[la] >> lb) & 1u))
                return false;
            return true;
        }
        btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                                 const btCollisionObjectWrapper* w1, int, int) override {
            if (cp.getDistance() > 0) return 0;
            const btCollisionObject* o = ColliderOf(w0->getCollisionObject()) == self
                                             ? w1->getCollisionObject()
                                             : w0->getCollisionObject();
            Collider* c = ColliderOf(o);
            if (c && std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
            return 0;
        }
    };

    std::map<std::pair<Collider*, Collider*>, Impl::Pair> current;
    std::vector<std::pair<Collider*, Collider*>> order;  // discovery order, so calls come in a stable order
    for (Collider* c : _impl->colliders) {
        if (!c->isTrigger || !c->_body->inWorld) continue;
        PairCollector collector(_impl.get(), c);
        _impl->world.contactTest(&c->_body->object, collector);
        for (Collider* other : collector.found) {
            auto key = Key(c, other);
            if (current.count(key)) continue;
            auto old = _impl->pairs.find(key);
            Impl::Pair pair =
                old != _impl->pairs.end() ? old->second : Impl::Pair{Ref<Collider>(c), Ref<Collider>(other)};
            current.emplace(key, std::move(pair));
            order.push_back(key);
        }
    }
    std::vector<Impl::Pair> exits;
    for (auto& [key, pair] : _impl->pairs)
        if (!current.count(key)) exits.push_back(pair);
    _impl->pairs = std::move(current);

    // Listeners may disable or destroy colliders: each call rechecks that its pair still exists.
    for (auto& p : exits) DeliverExits(p);
    for (auto& key : order) {
        for (int side = 0; side < 2; ++side) {
            auto it = _impl->pairs.find(key);
            if (it == _impl->pairs.end()) break;
            Impl::Pair& p = it->second;
            Ref<Collider> self = side == 0 ? p.a : p.b, other = side == 0 ? p.b : p.a;
            if (!self || !other) break;
            bool& entered = side == 0 ? p.enteredA : p.enteredB;
            if (!entered) {
                entered = true;
                Deliver(*self, *other, &ITriggerListener::OnTriggerEnter, "OnTriggerEnter");
            } else {
                Deliver(*self, *other, &ITriggerListener::OnTriggerStay, "OnTriggerStay");
            }
        }
    }
}

// ---------------------------------------------------------------- queries

namespace {

bool HitTriggers(const QueryFilter& filter, bool global) {
    switch (filter.triggers) {
        case QueryTriggerInteraction::Ignore:
            return false;
        case QueryTriggerInteraction::Collide:
            return true;
        default:
            return global;
    }
}

bool Finite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Casts with a broken origin, direction or length find nothing.
bool ValidCast(const Vector3& origin, const Vector3& direction, float maxDistance) {
    return Finite(origin) && Finite(direction) && glm::length(direction) > 1e-12f && maxDistance > 0 &&
           !std::isnan(maxDistance);
}

struct ExactHit {
    double t = std::numeric_limits<double>::infinity();
    glm::dvec3 normal{0};
};

void RaySphere(const glm::dvec3& o, const glm::dvec3& d, const glm::dvec3& c, double r, ExactHit& best) {
    glm::dvec3 oc = o - c;
    double b = glm::dot(oc, d), cc = glm::dot(oc, oc) - r * r, disc = b * b - cc;
    if (disc < 0 || r <= 0) return;
    double t = -b - std::sqrt(disc);
    if (t < 0 || t >= best.t) return;
    best.t = t;
    best.normal = (o + d * t - c) / r;
}

void RayCapsule(const glm::dvec3& o, const glm::dvec3& d, const glm::dvec3& p0, const glm::dvec3& p1,
                double r, ExactHit& best) {
    glm::dvec3 ba = p1 - p0, oa = o - p0;
    double baba = glm::dot(ba, ba), bard = glm::dot(ba, d), baoa = glm::dot(ba, oa);
    double a = baba - bard * bard;
    double b = baba * glm::dot(d, oa) - baoa * bard;
    double c = baba * glm::dot(oa, oa) - baoa * baoa - r * r * baba;
    double h = b * b - a * c;
    if (h >= 0 && a > 1e-12) {
        double t = (-b - std::sqrt(h)) / a;
        double y = baoa + t * bard;
        if (t >= 0 && y > 0 && y < baba && t < best.t) {
            best.t = t;
            best.normal = (oa + d * t - ba * (y / baba)) / r;
        }
    }
    RaySphere(o, d, p0, r, best);
    RaySphere(o, d, p1, r, best);
}

void RayBox(const glm::dvec3& o, const glm::dvec3& d, const glm::dvec3& center, const glm::dquat& rot,
            const glm::dvec3& half, ExactHit& best) {
    glm::dquat inv = glm::inverse(rot);
    glm::dvec3 lo = inv * (o - center), ld = inv * d;
    double tMin = -std::numeric_limits<double>::infinity(), tMax = std::numeric_limits<double>::infinity();
    glm::dvec3 n(0);
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(ld[i]) < 1e-15) {
            if (std::fabs(lo[i]) > half[i]) return;
            continue;
        }
        double t1 = (-half[i] - lo[i]) / ld[i], t2 = (half[i] - lo[i]) / ld[i];
        if (t1 > t2) std::swap(t1, t2);
        if (t1 > tMin) {
            tMin = t1;
            n = glm::dvec3(0);
            n[i] = ld[i] > 0 ? -1 : 1;
        }
        tMax = std::min(tMax, t2);
    }
    if (tMin > tMax || tMin < 0 || tMin >= best.t) return;
    best.t = tMin;
    best.normal = rot * n;
}

// Bullet's convex ray casts stop within a few thousandths of the surface; the hit on the
// collider Bullet chose is worked out exactly instead.
void ExactConvexHit(const btCollisionObject& object, const Vector3& origin, const Vector3& dir,
                    RaycastHit& hit) {
    const btCollisionShape* shape = object.getCollisionShape();
    const btTransform& pose = object.getWorldTransform();
    glm::dvec3 o(origin), d(dir), c(FromBt(pose.getOrigin()));
    glm::dquat rot(FromBt(pose.getRotation()));
    ExactHit best;
    switch (shape->getShapeType()) {
        case SPHERE_SHAPE_PROXYTYPE:
            RaySphere(o, d, c, static_cast<const btSphereShape*>(shape)->getRadius(), best);
            break;
        case CAPSULE_SHAPE_PROXYTYPE: {
            auto* capsule = static_cast<const btCapsuleShape*>(shape);
            glm::dvec3 axis(0);
            axis[capsule->getUpAxis()] = capsule->getHalfHeight();
            axis = rot * axis;
            RayCapsule(o, d, c - axis, c + axis, capsule->getRadius(), best);
            break;
        }
        case BOX_SHAPE_PROXYTYPE:
            RayBox(o, d, c, rot,
                   glm::dvec3(FromBt(static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin())),
                   best);
            break;
        default:
            return;
    }
    if (!std::isfinite(best.t)) return;
    hit.distance = float(best.t);
    hit.point = origin + dir * hit.distance;
    hit.normal = Vector3(glm::normalize(best.normal));
}

// Puts a hit on an axis-aligned face exactly on the face's plane, with an exact normal.
void SnapToFace(const ColliderBody& body, const Vector3& origin, const Vector3& dir, RaycastHit& hit) {
    if (body.desc.kind == ColliderShape::Kind::Mesh && hit.triangleIndex >= 0) {
        size_t t = size_t(hit.triangleIndex) * 3;
        const auto& idx = body.built.indexData;
        const auto& vd = body.built.vertexData;
        if (t + 2 >= idx.size()) return;
        Vector3 v[3];
        for (int k = 0; k < 3; ++k) {
            size_t i = size_t(idx[t + k]) * 3;
            Vector3 local(vd[i], vd[i + 1], vd[i + 2]);
            v[k] = body.position + body.rotation * (local * body.scale);
        }
        glm::dvec3 a(v[0]), b(v[1]), c(v[2]);
        glm::dvec3 n = glm::cross(b - a, c - a);
        double len = glm::length(n);
        if (len <= 0) return;
        n /= len;
        // The exact distance along the ray to the triangle's plane.
        double denom = glm::dot(n, glm::dvec3(dir));
        if (std::fabs(denom) > 1e-12) {
            double d = glm::dot(n, a - glm::dvec3(origin)) / denom;
            if (d >= 0) {
                hit.distance = float(d);
                hit.point = origin + dir * hit.distance;
            }
        }
        int axis = AxisOf(n);
        if (axis < 0) return;
        if (std::fabs(v[1][axis] - v[0][axis]) > 1e-5f || std::fabs(v[2][axis] - v[0][axis]) > 1e-5f) return;
        hit.point[axis] = v[0][axis];
        Vector3 exact(0);
        exact[axis] = hit.normal[axis] < 0 ? -1.0f : 1.0f;
        hit.normal = exact;
    } else if (body.desc.kind == ColliderShape::Kind::Box && body.rotation.x == 0 && body.rotation.y == 0 &&
               body.rotation.z == 0) {
        int axis = AxisOf(glm::dvec3(hit.normal));
        if (axis < 0) return;
        float sign = hit.normal[axis] < 0 ? -1.0f : 1.0f;
        float half = std::fabs(body.desc.size[axis] * body.scale[axis]) * 0.5f;
        float center = body.position[axis] + body.built.offset[axis];
        hit.point[axis] = center + sign * half;
        Vector3 exact(0);
        exact[axis] = sign;
        hit.normal = exact;
    }
}

}  // namespace

std::optional<RaycastHit> PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction,
                                                float maxDistance, const QueryFilter& filter) {
    if (!ValidCast(origin, direction, maxDistance)) return std::nullopt;
    AutoSync();
    Vector3 dir = glm::normalize(direction);
    float length = std::min(maxDistance, kMaxQueryDistance);
    btVector3 from = ToBt(origin), to = ToBt(origin + dir * length);
    ClosestRay cb(Acceptor{&filter, HitTriggers(filter, queriesHitTriggers)});
    _impl->world.rayTest(from, to, cb);
    if (!cb.best.object) return std::nullopt;
    Collider* c = ColliderOf(cb.best.object);
    RaycastHit hit;
    hit.collider = c;
    hit.entity = &c->GetEntity();
    hit.distance = cb.best.fraction * length;
    hit.point = origin + dir * hit.distance;
    hit.normal = glm::normalize(FromBt(cb.best.normal));
    hit.triangleIndex = c->_body->desc.kind == ColliderShape::Kind::Mesh ? cb.best.triangle : -1;
    ExactConvexHit(*cb.best.object, origin, dir, hit);
    SnapToFace(*c->_body, origin, dir, hit);
    if (hit.distance > maxDistance) return std::nullopt;
    hit.fraction = hit.distance / length;
    return hit;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Vector3& origin, const Vector3& direction,
                                                 float maxDistance, const QueryFilter& filter) {
    std::vector<RaycastHit> hits;
    if (!ValidCast(origin, direction, maxDistance)) return hits;
    AutoSync();
    Vector3 dir = glm::normalize(direction);
    float length = std::min(maxDistance, kMaxQueryDistance);
    AllRays cb(Acceptor{&filter, HitTriggers(filter, queriesHitTriggers)});
    _impl->world.rayTest(ToBt(origin), ToBt(origin + dir * length), cb);
    for (auto& [object, record] : cb.nearest) {
        Collider* c = ColliderOf(object);
        RaycastHit hit;
        hit.collider = c;
        hit.entity = &c->GetEntity();
        hit.distance = record.fraction * length;
        hit.point = origin + dir * hit.distance;
        hit.normal = glm::normalize(FromBt(record.normal));
        hit.triangleIndex = c->_body->desc.kind == ColliderShape::Kind::Mesh ? record.triangle : -1;
        ExactConvexHit(*object, origin, dir, hit);
        SnapToFace(*c->_body, origin, dir, hit);
        if (hit.distance > maxDistance) continue;
        hit.fraction = hit.distance / length;
        hits.push_back(hit);
    }
    std::sort(hits.begin(), hits.end(),
              [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

namespace {

std::optional<RaycastHit> Sweep(btCollisionWorld& world, const btConvexShape& shape, const btTransform& start,
                                const Vector3& direction, float maxDistance, const Acceptor& accept) {
    if (!ValidCast(FromBt(start.getOrigin()), direction, maxDistance)) return std::nullopt;
    Vector3 dir = glm::normalize(direction);
    float length = std::min(maxDistance, kMaxQueryDistance);
    btTransform end = start;
    end.setOrigin(start.getOrigin() + ToBt(dir * length));
    ClosestSweep cb(accept);
    world.convexSweepTest(&shape, start, end, cb);
    if (!cb.object) return std::nullopt;
    Collider* c = ColliderOf(cb.object);
    RaycastHit hit;
    hit.collider = c;
    hit.entity = &c->GetEntity();
    hit.fraction = float(cb.m_closestHitFraction);
    hit.distance = hit.fraction * length;
    hit.point = FromBt(cb.point);
    Vector3 n = FromBt(cb.normal);
    hit.normal = glm::length(n) > 0 ? glm::normalize(n) : -dir;
    hit.triangleIndex = c->Shape().kind == ColliderShape::Kind::Mesh ? cb.triangle : -1;
    return hit;
}

}  // namespace

std::optional<RaycastHit> PhysicsWorld::SphereCast(const Vector3& origin, float radius,
                                                   const Vector3& direction, float maxDistance,
                                                   const QueryFilter& filter) {
    if (!(radius > 0)) return Raycast(origin, direction, maxDistance, filter);
    AutoSync();
    btSphereShape sphere(radius);
    btTransform start(btQuaternion::getIdentity(), ToBt(origin));
    return Sweep(_impl->world, sphere, start, direction, maxDistance,
                 Acceptor{&filter, HitTriggers(filter, queriesHitTriggers)});
}

std::optional<RaycastHit> PhysicsWorld::CapsuleCast(const Vector3& point0, const Vector3& point1,
                                                    float radius, const Vector3& direction, float maxDistance,
                                                    const QueryFilter& filter) {
    if (!(radius > 0) || !Finite(point0) || !Finite(point1)) return std::nullopt;
    AutoSync();
    btTransform start;
    auto shape = CapsuleBetween(point0, point1, radius, start);
    return Sweep(_impl->world, *shape, start, direction, maxDistance,
                 Acceptor{&filter, HitTriggers(filter, queriesHitTriggers)});
}

namespace {

std::vector<Collider*> Overlap(btCollisionWorld& world, btCollisionShape& shape, const btTransform& pose,
                               const QueryFilter& filter, bool hitTriggers) {
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(pose);
    OverlapCollector cb(Acceptor{&filter, hitTriggers, &probe});
    world.contactTest(&probe, cb);
    return std::move(cb.found);
}

}  // namespace

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vector3& center, float radius,
                                                   const QueryFilter& filter) {
    if (!(radius >= 0) || !Finite(center)) return {};
    AutoSync();
    btSphereShape sphere(radius);
    return Overlap(_impl->world, sphere, btTransform(btQuaternion::getIdentity(), ToBt(center)), filter,
                   HitTriggers(filter, queriesHitTriggers));
}

std::vector<Collider*> PhysicsWorld::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                                const Quaternion& rotation, const QueryFilter& filter) {
    if (!(halfExtents.x >= 0 && halfExtents.y >= 0 && halfExtents.z >= 0) || !Finite(center)) return {};
    AutoSync();
    btBoxShape box(ToBt(halfExtents));
    return Overlap(_impl->world, box, btTransform(ToBt(rotation), ToBt(center)), filter,
                   HitTriggers(filter, queriesHitTriggers));
}

std::vector<Collider*> PhysicsWorld::OverlapCapsule(const Vector3& point0, const Vector3& point1,
                                                    float radius, const QueryFilter& filter) {
    if (!(radius > 0) || !Finite(point0) || !Finite(point1)) return {};
    AutoSync();
    btTransform pose;
    auto shape = CapsuleBetween(point0, point1, radius, pose);
    return Overlap(_impl->world, *shape, pose, filter, HitTriggers(filter, queriesHitTriggers));
}

std::optional<Penetration> PhysicsWorld::ComputePenetration(Collider& a, const Vector3& positionA,
                                                            const Quaternion& rotationA, Collider& b,
                                                            const Vector3& positionB,
                                                            const Quaternion& rotationB) {
    a.PrepareShape();
    b.PrepareShape();
    ColliderShape descA = a.Shape(), descB = b.Shape();
    if (descA.kind == ColliderShape::Kind::Mesh && descB.kind == ColliderShape::Kind::Mesh)
        return std::nullopt;
    BuiltShape shapeA = BuildShape(a, descA, a.GetTransform().LossyScale());
    BuiltShape shapeB = BuildShape(b, descB, b.GetTransform().LossyScale());
    if (!shapeA || !shapeB) return std::nullopt;
    btCollisionObject objA, objB;
    objA.setCollisionShape(shapeA.shape.get());
    objB.setCollisionShape(shapeB.shape.get());
    objA.setWorldTransform(btTransform(ToBt(rotationA), ToBt(positionA + rotationA * shapeA.offset)));
    objB.setWorldTransform(btTransform(ToBt(rotationB), ToBt(positionB + rotationB * shapeB.offset)));
    DeepestContact cb(&objA, &objB);
    _impl->world.contactPairTest(&objA, &objB, cb);
    if (!(cb.depth < 0)) return std::nullopt;
    Vector3 dir = FromBt(cb.direction);
    if (glm::length(dir) <= 0) return std::nullopt;
    return Penetration{glm::normalize(dir), -cb.depth};
}

}  // namespace engine
