/*
 * Turns an explosion into a push and a short particle effect. With a motor the push goes into its
 * velocity; otherwise it adds up in _impact, which OnFrame feeds to the character mover while it
 * decays. The effect entity is borrowed from the shared pool, and _impactParticleInstance
 * remembers it until it is given back.
 */
#include "gameplay/motor/AddImpact.h"

#include <algorithm>

#include "engine/core/Entity.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "gameplay/motor/MotorInterface.h"
#include "ui/pooling/DynamicObjectPool.h"

namespace vg {

using engine::Vector3;

Vector3 AddImpact::PushDirection(const Vector3& from, const Vector3& to) {
    Vector3 d = to - from;
    const float length = glm::length(d);
    // At the blast's very centre there is no direction; normalising would give NaN.
    if (!(length > 1e-5f)) return Vector3(0);
    d /= length;
    // Clamping comes after the division, so a target below the blast gets a shorter vector:
    // (0.6,-0.8,0) becomes (0.6,0,0).
    d.y = std::max(d.y, 0.0f);
    return d;
}

void AddImpact::AddExplosionForce(float explosionForce, const Vector3& explosionPosition, float, float) {
    // Force 10 on mass 2 gives a push of 5, of which a motor receives 1.25; a mass of zero or less
    // counts as 1.
    const Vector3 push = PushDirection(explosionPosition, GetTransform().Position()) * explosionForce /
                         (_mass > 0 ? _mass : 1.0f);
    if (auto* motor = _motorInterface.Get())
        motor->AddVelocity(push * 0.25f);
    else
        _impact += push;
    // A stopped effect cannot return its own particle, so the new routine begins by doing that.
    StopAllRoutines();
    StartRoutine(HitEffect(), "impact effect");
}

void AddImpact::ReturnParticle() {
    if (auto* old = _impactParticleInstance.Get())
        if (auto* pool = DynamicObjectPool::Instance()) pool->ReturnObject(old);
    _impactParticleInstance = nullptr;
}

engine::Routine AddImpact::HitEffect() {
    ReturnParticle();
    if (_impactParticle.empty()) co_return;
    auto* pool = DynamicObjectPool::Instance();
    engine::Entity* effect = pool ? pool->Create(PoolTemplate{_impactParticle}) : nullptr;
    if (!effect) co_return;
    effect->SetParent(&GetEntity(), false);
    effect->GetTransform().SetLocalPosition(Vector3(0));
    _impactParticleInstance = effect;
    for (auto* particles : effect->GetComponentsInChildren<engine::ParticleSystem>()) particles->Play();
    co_await engine::WaitForSeconds{1};
    if (auto* e = _impactParticleInstance.Get())
        for (auto* particles : e->GetComponentsInChildren<engine::ParticleSystem>()) particles->Stop();
    co_await engine::WaitForSeconds{0.5f};
    ReturnParticle();
}

void AddImpact::OnFrame() {
    const float dt = engine::Time::DeltaTime();
    // A push of 0.2 or less no longer moves the character but still decays.
    if (glm::length(_impact) > 0.2f)
        if (auto* character = _character.Get()) character->Move(_impact * dt);
    // A long frame must not overshoot zero and flip the push around.
    _impact = glm::mix(_impact, Vector3(0), std::clamp(5 * dt, 0.0f, 1.0f));
}

}  // namespace vg
