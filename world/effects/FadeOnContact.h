#pragma once
// A prop that fades out and switches off when a chunk touches it (a block placed into it).

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/physics/ITriggerListener.h"

namespace engine {
class MeshRenderer;
}

namespace vg {

class FadeOnContact : public engine::Component, public engine::ITriggerListener {
public:
    // Configured.
    std::vector<engine::Ref<engine::MeshRenderer>> _renderers;
    float _speed = 1;

    bool Faded() const { return _faded; }

    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Routine Fade();
    static float Alpha(engine::MeshRenderer& renderer);
    bool _faded = false;
};

}  // namespace vg
