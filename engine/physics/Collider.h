#pragma once
// The base of every collider: a shape on an entity that lives in the runtime's physics world
// while the component is enabled on an active entity.

#include <memory>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/physics/ColliderShape.h"

namespace engine {

class PhysicsWorld;
struct ColliderBody;

class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    bool isTrigger = false;

    // The world-space box around the collider (synced first unless the world's auto sync is off);
    // empty when not in a world.
    Bounds GetBounds();
    bool CompareTag(std::string_view tag) const;
    // In the physics world now (enabled, on an active entity, with a shape).
    bool IsRegistered() const;

    virtual ColliderShape Shape() const = 0;
    // Called by the world before it reads Shape(), so a collider can pick up changed source data.
    virtual void PrepareShape() {}
    // False only when PrepareShape would find nothing new to read (lets a fixed step skip a
    // collider that did not move).
    virtual bool ShapeMayHaveChanged() const { return true; }

    // Join and leave the world; subclasses that override these call them.
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    // Brings this collider's shape and transform into the world now (when it is in one).
    void SyncNow();

private:
    friend class PhysicsWorld;
    std::unique_ptr<ColliderBody> _body;
    std::weak_ptr<PhysicsWorld> _world;
};

}  // namespace engine
