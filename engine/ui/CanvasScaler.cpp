#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace engine {

float CanvasScaler::ComputeScaleFactor(int screenWidth, int screenHeight) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1.0f;
    if (screenWidth <= 0 || screenHeight <= 0 || referenceResolution.x <= 0 || referenceResolution.y <= 0)
        return 1.0f;
    float w = static_cast<float>(screenWidth) / referenceResolution.x;
    float h = static_cast<float>(screenHeight) / referenceResolution.y;
    switch (screenMatchMode) {
        case ScreenMatchMode::Expand:
            return std::min(w, h);
        case ScreenMatchMode::Shrink:
            return std::max(w, h);
        case ScreenMatchMode::MatchWidthOrHeight:
        default: {
            float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
            float logW = std::log2(w), logH = std::log2(h);
            return std::pow(2.0f, logW + (logH - logW) * m);
        }
    }
}

}  // namespace engine
