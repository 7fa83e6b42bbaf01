#pragma once
// Chooses the canvas's scale factor: a constant one, or one that scales a layout made for a
// reference resolution with the screen.

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {

class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1;
    Vector2 referenceResolution{800, 600};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    // 0 matches the width, 1 the height, in between a blend on a logarithmic scale.
    float matchWidthOrHeight = 0;

    // Always positive: a degenerate screen or reference falls back to 1.
    float ComputeScaleFactor(int screenWidth, int screenHeight) const;
};

}  // namespace engine
