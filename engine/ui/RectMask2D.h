#pragma once
// Clips every graphic below it to its own rectangle (the renderer's scissor); raycasts outside
// the rectangle miss them too.

#include <optional>

#include "engine/core/Component.h"
#include "engine/ui/UiRect.h"

namespace engine {

class Entity;

class RectMask2D : public Component {
public:
    // The intersection of the masks on the entity's ancestors (the entity included), in screen
    // pixels; none when no mask applies.
    static std::optional<UiRect> ClipFor(const Entity& entity);
};

}  // namespace engine
