#include "engine/ui/AspectRatioFitter.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace engine {

void AspectRatioFitter::SetAspectRatio(float ratio) {
    _aspectRatio = std::max(0.0f, ratio);
    Fit();
}

void AspectRatioFitter::SetLayoutHorizontal() {
    if (aspectMode == AspectMode::HeightControlsWidth) Fit();
}

void AspectRatioFitter::SetLayoutVertical() {
    if (aspectMode == AspectMode::WidthControlsHeight) Fit();
}

void AspectRatioFitter::Fit() {
    auto* rect = dynamic_cast<RectTransform*>(&GetTransform());
    if (!rect) return;
    const Vector2 size = rect->Size();
    switch (aspectMode) {
        case AspectMode::HeightControlsWidth:
            rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, size.y * _aspectRatio);
            break;
        case AspectMode::WidthControlsHeight:
            // A flat ratio leaves the height alone rather than making it endless.
            if (_aspectRatio > 0)
                rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, size.x / _aspectRatio);
            break;
        case AspectMode::None:
            break;
    }
}

}  // namespace engine
