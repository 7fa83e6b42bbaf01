/*
 * Forwards static calls to the physics world of the current runtime. Queries and getters look the
 * world up with Get and fall back to an empty or default answer when there is none. Setters and
 * ComputePenetration use Install instead, which creates the world on demand, and do nothing
 * without a current runtime. The world is looked up again on each call, so no pointer here can
 * outlive a runtime.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

bool Physics::QueriesHitTriggers() {
    PhysicsWorld* w = PhysicsWorld::Get();
    // Without a world the answer is true, whatever was asked for earlier in another runtime.
    return w ? w->queriesHitTriggers : true;
}

void Physics::SetQueriesHitTriggers(bool hit) {
    // Installing here lets the setting be made before the first collider exists; the world then
    // keeps it.
    if (Runtime* rt = Runtime::Current()) PhysicsWorld::Install(*rt).queriesHitTriggers = hit;
}

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    // The rule is stored in the world, so it holds for this runtime only.
    if (Runtime* rt = Runtime::Current())
        PhysicsWorld::Install(*rt).IgnoreLayerCollision(layerA, layerB, ignore);
}

bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) {
    PhysicsWorld* w = PhysicsWorld::Get();
    // No world means no rule has been set, so no pair is ignored.
    return w && w->GetIgnoreLayerCollision(layerA, layerB);
}

void Physics::SyncTransforms() {
    // With no world there are no registered colliders to bring up to date, so none is created for
    // this.
    if (PhysicsWorld* w = PhysicsWorld::Get()) w->SyncTransforms();
}

std::optional<RaycastHit> Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                                           const QueryFilter& filter) {
    PhysicsWorld* w = PhysicsWorld::Get();
    // No world and no hit look the same to the caller: both give nullopt.
    return w ? w->Raycast(origin, direction, maxDistance, filter) : std::nullopt;
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction,
                                            float maxDistance, const QueryFilter& filter) {
    PhysicsWorld* w = PhysicsWorld::Get();
    return w ? w->RaycastAll(origin, direction, maxDistance, filter) : std::vector<RaycastHit>{};
}

std::optional<RaycastHit> Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction,
                                              float maxDistance, const QueryFilter& filter) {
    PhysicsWorld* w = PhysicsWorld::Get();
    return w ? w->SphereCast(origin, radius, direction, maxDistance, filter) : std::nullopt;
}

std::optional<RaycastHit> Physics::CapsuleCast(const Vector3& point0, const Vector3& point1, float radius,
                                               const Vector3& direction, float maxDistance,
                                               const QueryFilter& filter) {
    PhysicsWorld* w = PhysicsWorld::Get();
    return w ? w->CapsuleCast(point0, point1, radius, direction, maxDistance, filter) : std::nullopt;
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& center, float radius,
                                              const QueryFilter& filter) {
    PhysicsWorld* w = PhysicsWorld::Get();
    return w ? w->OverlapSphere(center, radius, filter) : std::vector<Collider*>{};
}

std::vector<Collider*> Physics::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                           const Quaternion& rotation, const QueryFilter& filter) {
    PhysicsWorld* w = PhysicsWorld::Get();
    return w ? w->OverlapBox(center, halfExtents, rotation, filter) : std::vector<Collider*>{};
}

std::vector<Collider*> Physics::OverlapCapsule(const Vector3& point0, const Vector3& point1, float radius,
                                               const QueryFilter& filter) {
    PhysicsWorld* w = PhysicsWorld::Get();
    return w ? w->OverlapCapsule(point0, point1, radius, filter) : std::vector<Collider*>{};
}

bool Physics::CheckSphere(const Vector3& center, float radius, const QueryFilter& filter) {
    // Costs as much as the full overlap query: every match is collected before the list is tested
    // for being empty. The same goes for CheckBox.
    return !OverlapSphere(center, radius, filter).empty();
}

bool Physics::CheckBox(const Vector3& center, const Vector3& halfExtents, const Quaternion& rotation,
                       const QueryFilter& filter) {
    return !OverlapBox(center, halfExtents, rotation, filter).empty();
}

std::optional<Penetration> Physics::ComputePenetration(Collider& a, const Vector3& positionA,
                                                       const Quaternion& rotationA, Collider& b,
                                                       const Vector3& positionB,
                                                       const Quaternion& rotationB) {
    // Needs no registered colliders, only their shapes; a runtime's world does the work.
    Runtime* rt = Runtime::Current();
    // Nullopt therefore has several meanings: no runtime, no overlap, or a pair of shapes that the
    // world can't test.
    if (!rt) return std::nullopt;
    return PhysicsWorld::Install(*rt).ComputePenetration(a, positionA, rotationA, b, positionB, rotationB);
}

}  // namespace engine
