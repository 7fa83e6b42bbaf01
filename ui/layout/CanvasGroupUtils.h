#pragma once
// Fades a canvas group's alpha along an ease-in-out curve.

#include <functional>

#include "engine/core/Routine.h"
#include "engine/ui/CanvasGroup.h"

namespace vg {

class CanvasGroupUtils {
public:
    // A frame-stepped routine; onFinish fires once the final alpha is set. A group destroyed
    // meanwhile ends the fade without the callback.
    static engine::Routine Fade(engine::Ref<engine::CanvasGroup> canvasGroup, float initialAlpha,
                                float finalAlpha, float totalTime, std::function<void()> onFinish);
    // The curve: initial at 0, final at 1, flat at both ends.
    static float EaseInOut(float initial, float final, float t);
};

}  // namespace vg
