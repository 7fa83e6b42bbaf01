#include "ui/pooling/AutoDestroy.h"

#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "ui/pooling/DynamicObjectPool.h"

namespace vg {

void AutoDestroy::OnCreate() {
    _particleSystem = GetEntity().GetComponent<engine::ParticleSystem>();
    for (auto* particles : GetEntity().GetComponentsInChildren<engine::ParticleSystem>(true))
        _subParticleSystem.emplace_back(particles);
}

void AutoDestroy::OnEnable() {
    for (auto& particles : _subParticleSystem)
        if (auto* p = particles.Get()) p->Play();
    StartRoutine(WaitAndRelease(), "AutoDestroy");
}

engine::Routine AutoDestroy::WaitAndRelease() {
    co_await engine::WaitForSeconds(_time);
    engine::Entity& entity = GetEntity();
    if (_returnToPool) {
        if (auto* particles = _particleSystem.Get()) particles->Stop();
        if (DynamicObjectPool* pool = DynamicObjectPool::Instance()) {
            pool->ReturnObject(&entity);
        } else {
            // No pool to give it back to: park it, as pooled objects are never destroyed.
            entity.SetActive(false);
        }
    } else {
        // Nothing of this component may be touched after this line.
        engine::Runtime::Get().DestroyImmediate(&entity);
    }
}

}  // namespace vg
