#pragma once
// The sky around the camera: follows it after every frame's movement, raised by _offsetY.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Material.h"

namespace engine {
class Entity;
class MeshRenderer;
}  // namespace engine

namespace vg {

class Skydome : public engine::Component {
public:
    // Configured.
    engine::Ref<engine::Entity> _camera;
    engine::Ref<engine::MeshRenderer> _meshRenderer;
    float _offsetY = 0;

    // The map's sky.
    void SetMaterial(std::shared_ptr<engine::Material> material);
    void OnAfterFrame() override;
};

}  // namespace vg
