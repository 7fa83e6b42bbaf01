#include "engine/ui/CanvasGroup.h"

#include "engine/core/Entity.h"

namespace engine {

CanvasGroup::State CanvasGroup::Resolve(const Entity& entity) {
    State s;
    for (const Entity* e = &entity; e; e = e->Parent()) {
        bool stop = false;
        for (auto* g : e->GetComponents<CanvasGroup>()) {
            if (!g->Enabled()) continue;
            s.alpha *= g->alpha;
            s.interactable = s.interactable && g->interactable;
            s.blocksRaycasts = s.blocksRaycasts && g->blocksRaycasts;
            stop = stop || g->ignoreParentGroups;
        }
        if (stop) break;
    }
    return s;
}

}  // namespace engine
