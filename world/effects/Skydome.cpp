/*
 * Holds the entity at the camera's position plus a vertical offset and swaps the material its mesh
 * renderer draws with.
 */
#include "world/effects/Skydome.h"

#include "engine/core/Entity.h"
#include "engine/render/MeshRenderer.h"

namespace vg {

void Skydome::SetMaterial(std::shared_ptr<engine::Material> material) {
    if (engine::MeshRenderer* renderer = _meshRenderer.Get())
        renderer->SetSharedMaterials({std::move(material)});
}

void Skydome::OnAfterFrame() {
    engine::Entity* camera = _camera.Get();
    if (!camera) return;
    // Only the position is taken over, so the dome does not turn with the camera.
    GetTransform().SetPosition(camera->GetTransform().Position() + engine::Vector3(0, _offsetY, 0));
}

}  // namespace vg
