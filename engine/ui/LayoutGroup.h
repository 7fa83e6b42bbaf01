#pragma once
// The base of the layout groups: padding, child alignment, the children it arranges, and the
// sizes it reports to its own parent.

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class RectTransform;

struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    int Horizontal() const { return left + right; }
    int Vertical() const { return top + bottom; }
};

class LayoutGroup : public Component, public ILayoutElement, public ILayoutController {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    void OnCreate() override;

    void CalculateLayoutInputHorizontal() override;
    float MinWidth() const override { return _min[0]; }
    float PreferredWidth() const override { return _preferred[0]; }
    float FlexibleWidth() const override { return _flexible[0]; }
    float MinHeight() const override { return _min[1]; }
    float PreferredHeight() const override { return _preferred[1]; }
    float FlexibleHeight() const override { return _flexible[1]; }

    RectTransform& Rect() const;
    // Active children with a rect transform that take part in the layout.
    const std::vector<RectTransform*>& RectChildren() const { return _rectChildren; }

protected:
    void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
    // Where content of this size starts along the axis, from the left or the top.
    float GetStartOffset(int axis, float requiredSpace) const;
    float GetAlignmentOnAxis(int axis) const;
    // Places the child from the parent's left or top edge.
    void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) const;
    void SetChildAlongAxis(RectTransform& child, int axis, float pos) const;

    std::vector<RectTransform*> _rectChildren;
    float _min[2] = {0, 0}, _preferred[2] = {0, 0}, _flexible[2] = {0, 0};
};

}  // namespace engine
