/*
 * Sizes and places children along one axis at a time, for rows and columns alike. CalcAlongAxis
 * sums the children's sizes on the main axis and takes the largest on the other, then stores the
 * totals. SetChildrenAlongAxis reads those totals back to divide the actual size, so the
 * calculation for an axis must come first. Both go through GetChildSizes and so work from the same
 * numbers.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform& child, int axis, bool controlSize,
                                                    bool forceExpand, float& min, float& preferred,
                                                    float& flexible) const {
    if (!controlSize) {
        min = preferred = child.sizeDelta[axis];
        flexible = 0;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    // Applies to uncontrolled children too: their slot may then grow, while the child keeps its
    // own size inside it.
    if (forceExpand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    float combinedPadding = static_cast<float>(axis == 0 ? padding.Horizontal() : padding.Vertical());
    bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0;
    // True when the axis runs across the stacking direction: the width of a column or the height
    // of a row.
    bool alongOtherAxis = isVertical != (axis == 1);
    for (RectTransform* child : _rectChildren) {
        float min, preferred, flexible;
        GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
        if (alongOtherAxis) {
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing;
            totalPreferred += preferred + spacing;
            totalFlexible += flexible;
        }
    }
    // The loop added a gap after each child, so the last is removed. Three children of 50 with
    // spacing 5 and padding 10 total 170.
    if (!alongOtherAxis && !_rectChildren.empty()) {
        totalMin -= spacing;
        totalPreferred -= spacing;
    }
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    float size = Rect().Size()[axis];
    bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float alignment = GetAlignmentOnAxis(axis);
    float combinedPadding = static_cast<float>(axis == 0 ? padding.Horizontal() : padding.Vertical());
    bool alongOtherAxis = isVertical != (axis == 1);
    if (alongOtherAxis) {
        float inner = size - combinedPadding;
        for (RectTransform* child : _rectChildren) {
            float min, preferred, flexible;
            GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
            // A flexible child fills the inner room, others stop at their preferred size, and none
            // goes below its minimum. With size 200, padding 20, min 50 and preferred 120, the
            // result is 120, or 180 if flexible.
            float required = std::clamp(inner, min, std::max(min, flexible > 0 ? size : preferred));
            float start = GetStartOffset(axis, required);
            if (controlSize)
                SetChildAlongAxis(*child, axis, start, required);
            else
                SetChildAlongAxis(*child, axis, start + (required - child->sizeDelta[axis]) * alignment);
        }
        return;
    }
    float pos = static_cast<float>(axis == 0 ? padding.left : padding.top);
    float flexMultiplier = 0;
    // Room beyond the preferred total goes to flexible children by weight: 60 spare pixels with
    // weights 1 and 2 become 20 and 40. If nobody is flexible, the whole block is aligned instead.
    float surplus = size - _preferred[axis];
    if (surplus > 0) {
        if (_flexible[axis] == 0)
            pos = GetStartOffset(axis, _preferred[axis] - combinedPadding);
        else
            flexMultiplier = surplus / _flexible[axis];
    }
    // Between the minimum and preferred totals, children grow in step: size 150 between 100 and
    // 200 gives 0.5, so a child of 40 to 80 gets 60. Below the minimum total it is 0 and the
    // children overflow. The check avoids dividing by zero when the totals are equal.
    float lerp = 0;
    if (_min[axis] != _preferred[axis])
        lerp = std::clamp((size - _min[axis]) / (_preferred[axis] - _min[axis]), 0.0f, 1.0f);
    for (RectTransform* child : _rectChildren) {
        float min, preferred, flexible;
        GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
        float childSize = min + (preferred - min) * lerp + flexible * flexMultiplier;
        if (controlSize)
            SetChildAlongAxis(*child, axis, pos, childSize);
        else
            SetChildAlongAxis(*child, axis, pos + (childSize - child->sizeDelta[axis]) * alignment);
        pos += childSize + spacing;
    }
}

}  // namespace engine
