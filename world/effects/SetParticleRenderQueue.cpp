/*
 * At start, writes the configured render queue into the particle system's material, taking the
 * entity's own particle system when none is assigned.
 */
#include "world/effects/SetParticleRenderQueue.h"

#include "engine/core/Entity.h"
#include "engine/render/ParticleSystem.h"

namespace vg {

void SetParticleRenderQueue::OnStart() {
    engine::ParticleSystem* particles =
        _renderer.Get() ? _renderer.Get() : GetEntity().GetComponent<engine::ParticleSystem>();
    if (particles && particles->material) particles->material->renderQueue = _renderQueue;
}

}  // namespace vg
