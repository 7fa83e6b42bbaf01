/*
 * Walks the tree twice for each axis, first to gather sizes and then to apply them, finding the
 * parts of the layout by casting components to their interfaces. An inactive entity ends the walk
 * for its whole subtree, while an inactive or disabled component is merely passed over.
 */
#include "engine/ui/LayoutRebuilder.h"

#include "engine/core/Entity.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

void Gather(Entity& e, int axis) {
    if (!e.ActiveSelf()) return;
    // Children go first so that a group can add up sizes they have already calculated.
    for (auto& child : e.Children()) Gather(*child, axis);
    for (auto& c : e.Components()) {
        auto* le = dynamic_cast<ILayoutElement*>(c.get());
        if (!le || !c->IsActiveAndEnabled()) continue;
        if (axis == 0)
            le->CalculateLayoutInputHorizontal();
        else
            le->CalculateLayoutInputVertical();
    }
}

void Apply(Entity& e, int axis) {
    if (!e.ActiveSelf()) return;
    // Fitters size the element itself before groups size its children.
    for (int pass = 0; pass < 2; ++pass)
        for (auto& c : e.Components()) {
            auto* lc = dynamic_cast<ILayoutController*>(c.get());
            if (!lc || !c->IsActiveAndEnabled()) continue;
            bool self = dynamic_cast<ILayoutSelfController*>(c.get()) != nullptr;
            // Pass 0 takes the self controllers and pass 1 the others, so each controller runs
            // once per axis.
            if (self != (pass == 0)) continue;
            if (axis == 0)
                lc->SetLayoutHorizontal();
            else
                lc->SetLayoutVertical();
        }
    for (auto& child : e.Children()) Apply(*child, axis);
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    Entity& e = root.GetEntity();
    for (int axis = 0; axis < 2; ++axis) {
        Gather(e, axis);
        Apply(e, axis);
    }
}

}  // namespace engine
