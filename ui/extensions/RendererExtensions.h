#pragma once

#include <memory>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace vg {

struct RendererExtensions {
    // The renderer's own material instance (copied from the shared one on first access).
    static std::shared_ptr<engine::Material> GetMaterial(engine::MeshRenderer& renderer) {
        return renderer.InstanceMaterial(0);
    }
};

}  // namespace vg
