#pragma once
// Reads the sizes an element wants from all its layout elements: the highest priority that has
// an opinion wins, ties take the largest value.

namespace engine {

class RectTransform;

class LayoutUtility {
public:
    static float GetMinSize(const RectTransform& rect, int axis);
    // Never below the minimum size.
    static float GetPreferredSize(const RectTransform& rect, int axis);
    static float GetFlexibleSize(const RectTransform& rect, int axis);
    // Whether a layout group leaves this child alone.
    static bool IgnoresLayout(const RectTransform& rect);
};

}  // namespace engine
