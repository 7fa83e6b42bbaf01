#include "ui/layout/ContentFitter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Entity.h"
#include "engine/ui/RectTransform.h"

namespace vg {

using engine::RectTransform;

void ContentFitter::SetLayoutHorizontal() {
    auto* own = dynamic_cast<RectTransform*>(&GetTransform());
    if (!_fitHorizontal || !own) return;
    float width = 0;
    for (auto& child : GetEntity().Children()) {
        auto* rt = dynamic_cast<RectTransform*>(&child->GetTransform());
        if (!rt) continue;
        rt->anchorMin.x = rt->anchorMax.x = 0;
        width = std::max(width, std::abs(rt->AnchoredPosition().x + rt->Size().x * (1 - rt->pivot.x)));
    }
    own->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, width);
}

void ContentFitter::SetLayoutVertical() {
    auto* own = dynamic_cast<RectTransform*>(&GetTransform());
    if (!_fitVertical || !own) return;
    float height = 0;
    for (auto& child : GetEntity().Children()) {
        auto* rt = dynamic_cast<RectTransform*>(&child->GetTransform());
        if (!rt) continue;
        rt->anchorMin.y = rt->anchorMax.y = 1;
        height = std::max(height, std::abs(std::abs(rt->AnchoredPosition().y) + rt->Size().y * rt->pivot.y));
    }
    own->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, height);
}

void ContentFitter::Fit() {
    SetLayoutHorizontal();
    SetLayoutVertical();
}

}  // namespace vg
