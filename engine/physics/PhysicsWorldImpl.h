#pragma once
// Internal: the state behind PhysicsWorld, shared by its .cpp files.

#include <btBulletCollisionCommon.h>

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderBody.h"
#include "engine/physics/ITriggerListener.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

struct PhysicsWorld::Impl {
    // The contact and pair pools start small: a world has a few dozen touching pairs at a time,
    // and past a pool's end the library takes further entries from the heap, the same entries
    // either way. Its default pools (4096 of each) hold 4 MB resident for nothing.
    static btDefaultCollisionConstructionInfo Pools() {
        btDefaultCollisionConstructionInfo info;
        info.m_defaultMaxPersistentManifoldPoolSize = 256;
        info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
        return info;
    }
    btDefaultCollisionConfiguration config{Pools()};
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

namespace detail {

// Brings one collider's Bullet object up to date with its shape and transform.
void SyncOne(btCollisionWorld& world, Collider& c, ColliderBody& body);

using TriggerCall = void (ITriggerListener::*)(Collider&);

// Calls every live, enabled listener on self's entity about other; stops when either dies.
void Deliver(Collider& self, Collider& other, TriggerCall call, const char* where);

template <class Pair>
void DeliverExits(const Pair& p) {
    if (p.enteredA && p.a && p.b) Deliver(*p.a, *p.b, &ITriggerListener::OnTriggerExit, "OnTriggerExit");
    if (p.enteredB && p.a && p.b) Deliver(*p.b, *p.a, &ITriggerListener::OnTriggerExit, "OnTriggerExit");
}

}  // namespace detail
}  // namespace engine
