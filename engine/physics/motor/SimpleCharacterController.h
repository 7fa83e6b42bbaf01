#pragma once
// A plain capsule mover for characters that need no controller callbacks (NPCs): Move sweeps the
// capsule with collide-and-slide and reports which sides it touched; SimpleMove walks at a speed
// and adds gravity itself. Moves its entity directly (no fixed-step interpolation).
// Needs a CapsuleCollider on its entity (added when missing); its own colliders are never a hit.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/LayerMask.h"

namespace engine {

enum CollisionFlags : uint8_t {
    CollisionNone = 0,
    CollisionSides = 1,
    CollisionAbove = 2,
    CollisionBelow = 4
};

class SimpleCharacterController : public Component {
public:
    // --- configured ---
    float radius = 0.5f;
    float height = 2;
    Vector3 center{0, 1, 0};  // of the capsule, in the entity's frame
    float slopeLimit = 45;    // degrees; steeper contacts below count as sides
    float stepOffset = 0.3f;  // ledges up to this high are walked onto
    Vector3 gravity{0, -9.81f, 0};
    int collidableLayers = LayerMask::DefaultRaycastLayers;

    // Moves by motion (world units) with collisions; the flags of what was touched on the way.
    uint8_t Move(const Vector3& motion);
    // Walks at speed (its up part is ignored) for this frame's delta time, falling under gravity
    // while not grounded. True when grounded afterwards.
    bool SimpleMove(const Vector3& speed);

    bool IsGrounded() const { return _grounded; }
    uint8_t Flags() const { return _flags; }
    // What the last move achieved, per second of the frame it ran in.
    const Vector3& Velocity() const { return _velocity; }

    void OnCreate() override;
    void OnEnable() override;

private:
    void ApplyDimensions();
    void Depenetrate(Vector3& position);
    bool Cast(const Vector3& position, const Vector3& direction, float distance, Vector3& normal,
              float& hitDistance) const;
    bool TryStep(Vector3& position, const Vector3& horizontal) const;

    Ref<CapsuleCollider> _capsule;
    bool _grounded = false;
    uint8_t _flags = CollisionNone;
    Vector3 _velocity{0};
    float _fallSpeed = 0;
    mutable Vector3 _lastHitPoint{0};  // of the last cast that hit
};

}  // namespace engine
