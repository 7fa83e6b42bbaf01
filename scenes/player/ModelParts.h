#pragma once
// The plain coloured boxes the player scene's models and world objects are drawn from.

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/render/Shader.h"

namespace engine {
class Entity;
}

namespace vg {

// One box of a model, placed and sized in its parent's units.
struct BoxPart {
    engine::Vector3 at;
    engine::Vector3 size;
    engine::Color32 color;
};

struct ModelParts {
    // Each box has its own material of `shader`, so a part that fades or glows changes only itself;
    // a lit model's material carries the part's colour.
    static engine::Entity* Box(const char* name, engine::Entity& parent, const BoxPart& part,
                               const char* shader = engine::shaders::kModelLit);
};

}  // namespace vg
