#pragma once
// The pictures of the player's effects, drawn from code: a soft round puff (dust when placing
// and breaking, the fly trails) and a four-pointed glint (the preview of model kinds). Shared
// by every effect that uses them.

#include <memory>

#include "engine/render/Material.h"

namespace vg {

struct ParticleLooks {
    // Blended over the view: dust and smoke.
    static std::shared_ptr<engine::Material> Puff();
    // Added to the view: light.
    static std::shared_ptr<engine::Material> GlowPuff();
    static std::shared_ptr<engine::Material> Glint();
};

}  // namespace vg
