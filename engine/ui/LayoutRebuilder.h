#pragma once
// Runs the layout of a UI tree: sizes are gathered children first, then rectangles are set
// parents first, the horizontal axis before the vertical (heights may depend on widths).

namespace engine {

class RectTransform;

class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform& root);
};

}  // namespace engine
