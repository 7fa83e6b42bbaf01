#include "ui/layout/CanvasGroupUtils.h"

#include <algorithm>

#include "engine/core/ActionExtensions.h"
#include "engine/core/Time.h"

namespace vg {

float CanvasGroupUtils::EaseInOut(float initial, float final, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return initial + (final - initial) * (t * t * (3 - 2 * t));
}

engine::Routine CanvasGroupUtils::Fade(engine::Ref<engine::CanvasGroup> canvasGroup, float initialAlpha,
                                       float finalAlpha, float totalTime, std::function<void()> onFinish) {
    float t = 0;
    while (t < totalTime) {
        if (!canvasGroup) co_return;
        canvasGroup->alpha = EaseInOut(initialAlpha, finalAlpha, t / totalTime);
        co_await engine::NextFrame{};
        t += engine::Time::DeltaTime();
    }
    if (!canvasGroup) co_return;
    canvasGroup->alpha = finalAlpha;
    ActionExtensions::Fire(onFinish);
}

}  // namespace vg
