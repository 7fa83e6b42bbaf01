// PhysicsWorld: the fixed step, which pairs triggers with what they overlap and calls the
// listeners on both sides.
#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/Exception.h"
#include "engine/physics/PhysicsCallbacks.h"
#include "engine/physics/PhysicsWorldImpl.h"

namespace engine {
namespace {

// Orders the pointers so that a pair has one key whichever side finds it.
std::pair<Collider*, Collider*> Key(Collider* a, Collider* b) {
    return a < b ? std::pair{a, b} : std::pair{b, a};
}

}  // namespace

namespace detail {

// Walks a copy of the component list, held as Refs, because a listener may add or destroy
// components during the loop. Components added meanwhile are not called this time.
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
        // An exception from one listener is logged and the remaining ones still get their call.
        try {
            (listener->*call)(*otherRef);
        } catch (...) {
            LogCurrentException(where);
        }
    }
}

}  // namespace detail

using detail::ColliderOf;
using detail::Deliver;
using detail::DeliverExits;
using detail::ProxyObject;
using detail::SyncOne;

// Syncs the colliders, gathers this step's pairs, puts them in place of the last step's, and only
// then calls listeners: exits first, then enter or stay for each pair. Listener code therefore
// runs against the new pair table, not a half-built one.
void PhysicsWorld::FixedStep() {
    // Static colliders (the world's chunks) are synced only when they moved or their shape changed.
    for (Collider* c : _impl->colliders) {
        ColliderBody& body = *c->_body;
        // Colliders with a movingIndex do not take this shortcut. Shape() builds a whole
        // description, so it is compared last.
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
            // The range test keeps la inside the ignore array; a layer outside it is not filtered.
            // Bit 5 of ignore[3] drops layer 5 for a trigger on layer 3.
            if (la >= 0 && la < LayerMask::kLayerCount && lb >= 0 && lb < LayerMask::kLayerCount &&
                ((impl->ignore[la] >> lb) & 1u))
                return false;
            return true;
        }
        btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                                 const btCollisionObjectWrapper* w1, int, int) override {
            // A positive distance is a gap between the shapes, not a touch.
            if (cp.getDistance() > 0) return 0;
            // Self may arrive as either of the two objects, so the other one is picked by
            // comparison.
            const btCollisionObject* o = ColliderOf(w0->getCollisionObject()) == self
                                             ? w1->getCollisionObject()
                                             : w0->getCollisionObject();
            Collider* c = ColliderOf(o);
            // One collider can yield several contact points but is listed once.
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
            // Two overlapping triggers find each other; the second finding is dropped.
            if (current.count(key)) continue;
            auto old = _impl->pairs.find(key);
            // A known pair keeps its Refs and entered flags, which is what turns this step's call
            // into a stay instead of another enter.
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
        // Side 0 tells a about b, side 1 tells b about a.
        for (int side = 0; side < 2; ++side) {
            // Looked up again for each side, since the previous call may have changed the table
            // and left an older iterator dangling.
            auto it = _impl->pairs.find(key);
            if (it == _impl->pairs.end()) break;
            Impl::Pair& p = it->second;
            // Copied as Refs so they do not depend on the map entry during the call.
            Ref<Collider> self = side == 0 ? p.a : p.b, other = side == 0 ? p.b : p.a;
            if (!self || !other) break;
            bool& entered = side == 0 ? p.enteredA : p.enteredB;
            if (!entered) {
                // Set before the call: if a listener causes the pair to be removed, entered no
                // longer refers to valid memory afterwards, and exit delivery relies on the flag.
                entered = true;
                Deliver(*self, *other, &ITriggerListener::OnTriggerEnter, "OnTriggerEnter");
            } else {
                Deliver(*self, *other, &ITriggerListener::OnTriggerStay, "OnTriggerStay");
            }
        }
    }
}

}  // namespace engine
