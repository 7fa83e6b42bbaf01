/*
 * Walks from the entity up through its parents and narrows the clip at each enabled mask that has
 * a rect transform; if none is met, the result holds no value.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/core/Entity.h"
#include "engine/ui/RectTransform.h"

namespace engine {

std::optional<UiRect> RectMask2D::ClipFor(const Entity& entity) {
    std::optional<UiRect> clip;
    for (const Entity* e = &entity; e; e = e->Parent()) {
        auto* mask = e->GetComponent<RectMask2D>();
        if (!mask || !mask->Enabled()) continue;
        auto* rt = dynamic_cast<RectTransform*>(&e->GetTransform());
        if (!rt) continue;
        UiRect r = rt->WorldRect();
        clip = clip ? UiRect::Intersect(*clip, r) : r;
    }
    return clip;
}

}  // namespace engine
