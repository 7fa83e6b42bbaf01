/*
 * Builds one coloured box as a child of the given parent: a unit of position, scale, cube mesh and
 * material, returned so the caller can add to it.
 */
#include "scenes/player/ModelParts.h"

#include <memory>
#include <string_view>

#include "engine/core/Entity.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"

namespace vg {

engine::Entity* ModelParts::Box(const char* name, engine::Entity& parent, const BoxPart& part,
                                const char* shader) {
    engine::Entity* e = engine::Entity::Create(name, &parent);
    e->GetTransform().SetLocalPosition(part.at);
    e->GetTransform().SetLocalScale(part.size);
    e->AddComponent<engine::MeshFilter>()->mesh = engine::MeshPrimitives::Cube(part.color);
    auto material = std::make_shared<engine::Material>(shader);
    // Lit models take their colour from the material, not from the mesh's vertex colours.
    if (std::string_view(shader).rfind("Model/", 0) == 0) {
        // Bytes become fractions, alpha included: 255 gives 1.0 and 51 gives 0.2. Shaders whose
        // name doesn't start with "Model/" rely on the cube's vertex colours.
        const engine::Color32 c = part.color;
        material->SetColor("_Color", engine::Vector4(c.r, c.g, c.b, c.a) / 255.f);
    }
    e->AddComponent<engine::MeshRenderer>()->sharedMaterials = {material};
    return e;
}

}  // namespace vg
