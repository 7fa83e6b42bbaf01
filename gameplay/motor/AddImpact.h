#pragma once
// Lets a character without a free physics body be pushed by an explosion: the player through its
// motor, an NPC through its capsule mover, which the pending push drives until it dies away.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Math.h"
#include "engine/physics/motor/SimpleCharacterController.h"

namespace vg {

class MotorInterface;

class AddImpact : public engine::Component {
public:
    engine::Ref<MotorInterface> _motorInterface;
    engine::Ref<engine::SimpleCharacterController> _character;
    // The character's mass: it divides the force (characters have no free physics body).
    float _mass = 1;
    std::string _impactParticle;  // effect template shown on a hit

    // The push of an explosion at `explosionPosition` (radius and modifier are not used).
    void AddExplosionForce(float explosionForce, const engine::Vector3& explosionPosition,
                           float explosionRadius, float upwardsModifier);

    const engine::Vector3& PendingImpact() const { return _impact; }
    engine::Entity* ImpactParticleInstance() const { return _impactParticleInstance.Get(); }

    // The unit direction from `from` to `to` with its vertical part made non-negative; zero when
    // the two points meet (no direction to push in).
    static engine::Vector3 PushDirection(const engine::Vector3& from, const engine::Vector3& to);

    void OnFrame() override;

private:
    engine::Routine HitEffect();
    void ReturnParticle();

    engine::Vector3 _impact{0};
    engine::Ref<engine::Entity> _impactParticleInstance;
};

}  // namespace vg
