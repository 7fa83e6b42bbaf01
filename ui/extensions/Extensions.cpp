#include "ui/extensions/Extensions.h"

#include <vector>

namespace vg {

void Extensions::ForceSetActive(engine::Entity& rootObject, bool active) {
    rootObject.SetActive(active);
    // A copy: activation callbacks may add or remove children.
    std::vector<engine::Ref<engine::Entity>> children(rootObject.Children().begin(),
                                                      rootObject.Children().end());
    for (auto& child : children)
        if (engine::Entity* e = child.Get()) ForceSetActive(*e, active);
}

}  // namespace vg
