/*
 * Owns the link between engine colliders and a Bullet collision world: installing one world per
 * runtime, registering colliders, copying their shapes and poses into Bullet, and answering
 * queries. Register gives a collider a body, and SyncOne rebuilds its shape or moves it when
 * something changed. Queries check their input, run AutoSync, let a callback collect Bullet's
 * results and turn these into engine hits. Bodies store their own positions in the collider lists,
 * so each change to a list must update those indices too.
 */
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
#include "engine/physics/PhysicsCallbacks.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/RayShapeMath.h"

namespace engine {
namespace {

constexpr const char* kSystemName = "engine.physics";
// Longer rays lose precision in Bullet's hit fraction; nothing in a world is farther than this.
constexpr float kMaxQueryDistance = 1e5f;

// The pointer to the runtime serves only as a key. The weak reference keeps this static table from
// holding a world alive after its runtime has gone.
struct Installed {
    const Runtime* runtime;
    std::weak_ptr<PhysicsWorld> world;
};

// Which world belongs to which runtime; the runtime owns the world through its system.
std::vector<Installed>& Registry() {
    static std::vector<Installed> registry;
    return registry;
}

// Builds a capsule whose end-cap centres are p0 and p1, and writes its pose. Bullet measures
// capsule height between those centres, along y: (0,0,0) to (0,2,0) with radius 0.5 gives height 2
// about (0,1,0), 3 units from end to end.
std::unique_ptr<btConvexShape> CapsuleBetween(const Vector3& p0, const Vector3& p1, float radius,
                                              btTransform& pose) {
    Vector3 axis = p1 - p0;
    float length = glm::length(axis);
    pose.setIdentity();
    pose.setOrigin(ToBt((p0 + p1) * 0.5f));
    // Points that coincide make a sphere; dividing the axis by a length near zero would give a
    // useless rotation.
    if (length < 1e-6f) return std::make_unique<btSphereShape>(radius);
    pose.setRotation(shortestArcQuat(btVector3(0, 1, 0), ToBt(axis / length)));
    return std::make_unique<btCapsuleShape>(radius, length);
}

}  // namespace

using detail::Acceptor;
using detail::AllRays;
using detail::ClosestRay;
using detail::ClosestSweep;
using detail::ColliderOf;
using detail::DeepestContact;
using detail::DeliverExits;
using detail::ExactConvexHit;
using detail::OverlapCollector;
using detail::SnapToFace;
using detail::SyncOne;

// ---------------------------------------------------------------- installation

PhysicsWorld& PhysicsWorld::Install(Runtime& runtime) {
    // Calling this again is cheap and returns the same world, so callers need not check first.
    if (PhysicsWorld* w = Of(runtime)) return *w;
    auto world = std::make_shared<PhysicsWorld>();
    auto& registry = Registry();
    // Also clears an entry left by an earlier runtime that lived at the same address.
    std::erase_if(registry, [&](const Installed& i) { return i.runtime == &runtime || i.world.expired(); });
    registry.push_back({&runtime, world});
    // The system's lambda holds the owning reference, so the world lives as long as the runtime
    // keeps that system.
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
        // Cleared so that a later Unregister does not try to remove the object from another Bullet
        // world.
        c->_body->inWorld = false;
    }
    // By now the last shared owner is gone, so lock() fails for this world's own entry and the
    // first test removes it.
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
    // The table is kept symmetric, so either order of layers gives the same answer. Ignoring 0 and
    // 4 sets bit 4 in ignore[0] and bit 0 in ignore[4].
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

namespace detail {

// Brings one body in line with its collider. A changed description or scale rebuilds the shape,
// while a mere move updates the pose and bounds, which costs far less.
void SyncOne(btCollisionWorld& world, Collider& c, ColliderBody& body) {
    // Must come before Shape(): a mesh reads its triangles here, and only then does its revision
    // tell of the change.
    c.PrepareShape();
    ColliderShape desc = c.Shape();
    const Transform& t = c.GetTransform();
    body.transformStamp = t.ChangeStamp();
    Vector3 scale = t.LossyScale();
    body.position = t.Position();
    body.rotation = t.Rotation();
    if (!body.hasDesc || desc != body.desc || scale != body.scale) {
        // The object leaves Bullet and lets go of its shape before `built` is replaced, because
        // that assignment frees the old shape.
        if (body.inWorld) world.removeCollisionObject(&body.object);
        body.inWorld = false;
        body.object.setCollisionShape(nullptr);
        body.built = BuildShape(c, desc, scale);
        body.desc = desc;
        body.scale = scale;
        // Set even if no shape could be built, so a failed build is not tried again until the
        // description or scale changes.
        body.hasDesc = true;
        if (body.built) {
            body.object.setCollisionShape(body.built.shape.get());
            // The pose is set before the object is added, since Bullet computes its bounds on
            // adding. The offset turns with the body: at (10,0,0), turned 90 degrees about y,
            // offset (1,0,0) puts the shape at (10,0,-1).
            body.object.setWorldTransform(
                btTransform(ToBt(body.rotation), ToBt(body.position + body.rotation * body.built.offset)));
            world.addCollisionObject(&body.object);
            body.inWorld = true;
        }
        return;
    }
    // The last build gave no shape, so there is nothing to move.
    if (!body.inWorld) return;
    btTransform pose(ToBt(body.rotation), ToBt(body.position + body.rotation * body.built.offset));
    // Colliders that stand still skip the bounds update, which matters because AutoSync may run
    // before every query.
    if (!(pose == body.object.getWorldTransform())) {
        body.object.setWorldTransform(pose);
        world.updateSingleAabb(&body.object);
    }
}

}  // namespace detail

void PhysicsWorld::Register(Collider& collider) {
    if (collider._body) {
        // Registering twice with the same world changes nothing. A body left over from a destroyed
        // world is dropped below and replaced.
        if (collider._world.lock().get() == this) return;
        Unregister(collider, false);
    }
    collider._body = std::make_unique<ColliderBody>();
    // ColliderOf reads this back, so every query depends on it.
    collider._body->object.setUserPointer(&collider);
    // Taken before the push, so the size is the slot the collider is about to get.
    collider._body->index = _impl->colliders.size();
    collider._world = weak_from_this();
    _impl->colliders.push_back(&collider);
    // Meshes stay out of `moving`, so AutoSync never re-reads them; SyncTransforms covers them
    // through `colliders`.
    if (collider.Shape().kind != ColliderShape::Kind::Mesh) {
        collider._body->movingIndex = _impl->moving.size();
        _impl->moving.push_back(&collider);
    }
    SyncOne(_impl->world, collider, *collider._body);
}

void PhysicsWorld::Unregister(Collider& collider, bool notify) {
    if (!collider._body) return;
    // Taken out of the collider first, so a nested Unregister from a listener returns at once. The
    // body itself lives until this function ends, after Bullet has let go of its object.
    std::unique_ptr<ColliderBody> body = std::move(collider._body);
    collider._world.reset();
    if (body->inWorld) _impl->world.removeCollisionObject(&body->object);
    auto& list = _impl->colliders;
    // The slot is checked by identity, as a body from a destroyed world carries an index that
    // means nothing in this list.
    if (body->index < list.size() && list[body->index] == &collider) {
        // Removes by moving the last entry into the gap: taking A from [A, B, C] leaves [C, B],
        // and C's index becomes 0. The last entry itself is only popped, because its `_body` is
        // already null here.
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
            // Only pairs in which at least one side was told of an enter are owed an exit.
            if (it->second.enteredA || it->second.enteredB) ended.push_back(it->second);
            it = _impl->pairs.erase(it);
        } else {
            ++it;
        }
    }
    if (!notify) return;
    // Runs on copies, after the pairs are erased, so listeners can change the pair table without
    // upsetting a loop over it.
    for (auto& p : ended) DeliverExits(p);
}

void PhysicsWorld::Sync(Collider& collider) {
    if (collider._body) SyncOne(_impl->world, collider, *collider._body);
}

// Visits every collider, meshes included, whatever autoSyncTransforms says.
void PhysicsWorld::SyncTransforms() {
    for (Collider* c : _impl->colliders) SyncOne(_impl->world, *c, *c->_body);
}

void PhysicsWorld::AutoSync() {
    if (!autoSyncTransforms) return;
    for (Collider* c : _impl->moving) SyncOne(_impl->world, *c, *c->_body);
}

// ---------------------------------------------------------------- queries

namespace {

// The filter's own choice wins; any other value follows the world-wide setting.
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
    // The length test keeps a zero direction from being normalised into NaN. An infinite
    // maxDistance passes and is shortened later.
    return Finite(origin) && Finite(direction) && glm::length(direction) > 1e-12f && maxDistance > 0 &&
           !std::isnan(maxDistance);
}

}  // namespace

// Finds the nearest accepted hit. Bullet's result gives a first distance and normal, which
// ExactConvexHit and SnapToFace then work on before the hit is returned.
std::optional<RaycastHit> PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction,
                                                float maxDistance, const QueryFilter& filter) {
    if (!ValidCast(origin, direction, maxDistance)) return std::nullopt;
    AutoSync();
    Vector3 dir = glm::normalize(direction);
    // The default of 1e30 becomes 1e5 here, and Bullet's fractions refer to this shortened length:
    // 0.2 of a 50-unit ray is a distance of 10.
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
    // Only meshes have triangles to name; for other kinds the index is forced to -1.
    hit.triangleIndex = c->_body->desc.kind == ColliderShape::Kind::Mesh ? cb.best.triangle : -1;
    ExactConvexHit(*cb.best.object, origin, dir, hit);
    SnapToFace(*c->_body, origin, dir, hit);
    // Tested after the two refinement steps, so that the final distance respects the caller's
    // limit. The fraction is worked out last for the same reason: 500 units along an unbounded ray
    // gives 0.005.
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
    // Each collider's nearest hit goes through the same steps as in Raycast. One that ends up
    // beyond the limit is left out without ending the loop.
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
    // Sorted only now, so the order follows the final distances; the order of equal distances is
    // unspecified.
    std::sort(hits.begin(), hits.end(),
              [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

namespace {

// Shared by the sphere and capsule casts. The shape slides along `direction` without turning, and
// `distance` is how far it travels until contact, not how far the contact point lies from the
// start.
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
    // A contact without a usable normal gets one facing back along the sweep, so callers never
    // receive NaN from normalising zero.
    hit.normal = glm::length(n) > 0 ? glm::normalize(n) : -dir;
    hit.triangleIndex = c->Shape().kind == ColliderShape::Kind::Mesh ? cb.triangle : -1;
    return hit;
}

}  // namespace

std::optional<RaycastHit> PhysicsWorld::SphereCast(const Vector3& origin, float radius,
                                                   const Vector3& direction, float maxDistance,
                                                   const QueryFilter& filter) {
    // Written as a negation so that a NaN radius takes this path too.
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
    // The pose's origin, midway between the two points, is what the sweep starts from.
    return Sweep(_impl->world, *shape, start, direction, maxDistance,
                 Acceptor{&filter, HitTriggers(filter, queriesHitTriggers)});
}

namespace {

// Tests a temporary object against the world without adding it. The probe is also the acceptor's
// `self`, which keeps it out of the results and tells the callback which side of a contact is the
// other collider.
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
    // Zero is allowed and asks what lies at a point; negative and NaN radii find nothing.
    if (!(radius >= 0) || !Finite(center)) return {};
    AutoSync();
    btSphereShape sphere(radius);
    return Overlap(_impl->world, sphere, btTransform(btQuaternion::getIdentity(), ToBt(center)), filter,
                   HitTriggers(filter, queriesHitTriggers));
}

std::vector<Collider*> PhysicsWorld::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                                const Quaternion& rotation, const QueryFilter& filter) {
    // A flat box with a zero extent is accepted, while a negative or NaN extent gives an empty
    // list.
    if (!(halfExtents.x >= 0 && halfExtents.y >= 0 && halfExtents.z >= 0) || !Finite(center)) return {};
    AutoSync();
    btBoxShape box(ToBt(halfExtents));
    return Overlap(_impl->world, box, btTransform(ToBt(rotation), ToBt(center)), filter,
                   HitTriggers(filter, queriesHitTriggers));
}

std::vector<Collider*> PhysicsWorld::OverlapCapsule(const Vector3& point0, const Vector3& point1,
                                                    float radius, const QueryFilter& filter) {
    // Unlike OverlapSphere, this needs a radius above zero.
    if (!(radius > 0) || !Finite(point0) || !Finite(point1)) return {};
    AutoSync();
    btTransform pose;
    auto shape = CapsuleBetween(point0, point1, radius, pose);
    return Overlap(_impl->world, *shape, pose, filter, HitTriggers(filter, queriesHitTriggers));
}

// Poses both shapes on temporary objects and looks for the deepest contact. Position and rotation
// come from the arguments, but scale still comes from each collider's own transform. Layers,
// triggers and registration play no part.
std::optional<Penetration> PhysicsWorld::ComputePenetration(Collider& a, const Vector3& positionA,
                                                            const Quaternion& rotationA, Collider& b,
                                                            const Vector3& positionB,
                                                            const Quaternion& rotationB) {
    // Both colliders refresh their data first, since neither needs to have been synced by a world.
    a.PrepareShape();
    b.PrepareShape();
    ColliderShape descA = a.Shape(), descB = b.Shape();
    // Two triangle meshes are not tested against each other; at least one side must be another
    // kind.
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
    // Shapes that only touch have depth 0 and count as apart.
    if (!(cb.depth < 0)) return std::nullopt;
    Vector3 dir = FromBt(cb.direction);
    if (glm::length(dir) <= 0) return std::nullopt;
    // Bullet's depth is negative, so it is negated: -0.3 is returned as 0.3, the distance to move
    // `a` along the direction.
    return Penetration{glm::normalize(dir), -cb.depth};
}

}  // namespace engine
