#pragma once
// Draws the entity's mesh filter: sub-mesh i with material i. The entity's layer selects the cameras.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace engine {

class MeshRenderer : public Component {
public:
    std::vector<std::shared_ptr<Material>> sharedMaterials;

    const std::vector<std::shared_ptr<Material>>& SharedMaterials() const { return sharedMaterials; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
        sharedMaterials = std::move(materials);
    }
};

}  // namespace engine
