/*
 * Answers size questions by scanning all components of an entity through one shared query; the
 * public methods differ in the value they read and in what they do with the result. Nothing is
 * cached, so each call sees the current components.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>
#include <functional>

#include "engine/core/Entity.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
float Query(const RectTransform& rect, const std::function<float(const ILayoutElement&)>& get,
            float fallback) {
    float result = fallback;
    int priority = -1000000;
    for (auto& c : rect.GetEntity().Components()) {
        auto* e = dynamic_cast<const ILayoutElement*>(c.get());
        if (!e || !c->Enabled()) continue;
        float v = get(*e);
        // A negative value means no opinion, as with the -1 defaults of LayoutElement, and leaves
        // the choice to other components.
        if (v < 0) continue;
        int p = e->LayoutPriority();
        // With 80 at priority 1, then 50 and 70 at priority 2, the result goes 80, 50, 70.
        if (p > priority) {
            priority = p;
            result = v;
        } else if (p == priority && v > result) {
            result = v;
        }
    }
    return result;
}
}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
    return Query(
        rect, [axis](const ILayoutElement& e) { return axis == 0 ? e.MinWidth() : e.MinHeight(); }, 0);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    float pref = Query(
        rect,
        [axis](const ILayoutElement& e) { return axis == 0 ? e.PreferredWidth() : e.PreferredHeight(); }, 0);
    // A preferred 30 with a minimum of 50 gives 50.
    return std::max(pref, GetMinSize(rect, axis));
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    return Query(
        rect, [axis](const ILayoutElement& e) { return axis == 0 ? e.FlexibleWidth() : e.FlexibleHeight(); },
        0);
}

bool LayoutUtility::IgnoresLayout(const RectTransform& rect) {
    for (auto* le : rect.GetEntity().GetComponents<LayoutElement>())
        if (le->Enabled() && le->ignoreLayout) return true;
    return false;
}

}  // namespace engine
