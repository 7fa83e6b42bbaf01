#pragma once
// Draws a particle effect in a chosen render queue (over or under the world's transparent faces).

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class ParticleSystem;
}

namespace vg {

class SetParticleRenderQueue : public engine::Component {
public:
    // Configured.
    engine::Ref<engine::ParticleSystem> _renderer;
    int _renderQueue = 3000;

    void OnStart() override;
};

}  // namespace vg
