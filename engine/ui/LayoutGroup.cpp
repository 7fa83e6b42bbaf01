/*
 * Gives the layout groups their shared steps: collecting the children, storing the reported sizes
 * and placing a child along one axis. The child list is rebuilt in the horizontal calculation
 * alone, so that must run before anything reads the list.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/Entity.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void LayoutGroup::OnCreate() {
    // Rect() casts to a reference and would throw on a plain transform.
    if (!dynamic_cast<RectTransform*>(&GetTransform())) GetEntity().UseTransform<RectTransform>();
}

RectTransform& LayoutGroup::Rect() const {
    return dynamic_cast<RectTransform&>(GetTransform());
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    _rectChildren.clear();
    for (auto& child : GetEntity().Children()) {
        if (!child->ActiveSelf()) continue;
        auto* rt = dynamic_cast<RectTransform*>(&child->GetTransform());
        if (!rt || LayoutUtility::IgnoresLayout(*rt)) continue;
        _rectChildren.push_back(rt);
    }
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    _min[axis] = min;
    _preferred[axis] = preferred;
    _flexible[axis] = flexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    return axis == 0 ? AnchorX(childAlignment) : AnchorYFromTop(childAlignment);
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpace) const {
    float withPadding =
        requiredSpace + static_cast<float>(axis == 0 ? padding.Horizontal() : padding.Vertical());
    float available = Rect().Size()[axis];
    float surplus = available - withPadding;
    // With size 200, padding 10 and 10, content 100 and alignment 0.5, the surplus is 80 and
    // content starts at 10 + 40 = 50.
    return static_cast<float>(axis == 0 ? padding.left : padding.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) const {
    child.anchorMin[axis] = child.anchorMax[axis] = axis == 0 ? 0.0f : 1.0f;
    // Set before placing, since the other overload reads the size from here; with both anchors
    // together the delta is the full size.
    child.sizeDelta[axis] = size;
    SetChildAlongAxis(child, axis, pos);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos) const {
    child.anchorMin[axis] = child.anchorMax[axis] = axis == 0 ? 0.0f : 1.0f;
    Vector2 p = child.AnchoredPosition();
    float size = child.sizeDelta[axis];
    // Local y points up: pos 10, size 40 and pivot 0.5 give -30.
    p[axis] = axis == 0 ? pos + size * child.pivot.x : -pos - size * (1 - child.pivot.y);
    child.SetAnchoredPosition(p);
}

}  // namespace engine
