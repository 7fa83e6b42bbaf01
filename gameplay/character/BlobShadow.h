#pragma once
// The disc-shaped shadow under a character: a quad laid on the ground straight below, smaller
// and fainter the higher the character is, darker in the light.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Object.h"
#include "engine/render/Material.h"

namespace vg {

class BlobShadow : public engine::Component {
public:
    static constexpr float RayLength = 20;
    static constexpr float FadeHeight = 10;
    static constexpr float GroundOffset = 0.025f;

    // Configured: the shadow quad.
    engine::Ref<engine::Entity> _model;
    // Taken from the quad on the first frame.
    std::shared_ptr<engine::Material> _material;
    float _initialScale = 1;
    float _lightFactor = 1;
    int _layerMask = ~0;

    // The light the character stands in (0 to 1).
    void SetAmbientLight(float light) { _lightFactor = light * 0.5f; }

    void OnFrame() override;

private:
    bool _prepared = false;
};

}  // namespace vg
