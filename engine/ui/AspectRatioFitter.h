#pragma once
// Keeps its own rectangle at a width-to-height ratio: one side follows the other.

#include "engine/core/Component.h"
#include "engine/ui/ILayoutElement.h"

namespace engine {

class AspectRatioFitter : public Component, public ILayoutSelfController {
public:
    enum class AspectMode { None, WidthControlsHeight, HeightControlsWidth };

    AspectMode aspectMode = AspectMode::None;

    float AspectRatio() const { return _aspectRatio; }
    // Takes effect at once and on every layout pass after; a ratio below 0 counts as 0.
    void SetAspectRatio(float ratio);

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
    void OnEnable() override { Fit(); }

private:
    void Fit();
    float _aspectRatio = 1;
};

}  // namespace engine
