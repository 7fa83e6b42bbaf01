#pragma once
// Canvas-group fades. Each returns a frame-stepped routine for the caller to start.

#include <functional>

#include "engine/core/Routine.h"
#include "engine/math/AnimationCurve.h"

namespace engine {
class CanvasGroup;
}

namespace vg {

struct UIUtils {
    // Alpha from 0 up by speed x frame time per frame (the first step included), ending at exactly 1.
    static engine::Routine FadeIn(engine::CanvasGroup& canvasGroup, float speed);
    // Alpha from 1 down by speed x frame time per frame, ending at exactly 0.
    static engine::Routine FadeOut(engine::CanvasGroup& canvasGroup, float speed);
    // Linear over the duration, then alpha 1 (or 0) and onFinish.
    static engine::Routine FadeInForTime(engine::CanvasGroup& canvasGroup, float duration,
                                         std::function<void()> onFinish);
    static engine::Routine FadeOutForTime(engine::CanvasGroup& canvasGroup, float duration,
                                          std::function<void()> onFinish);
    // From the group's alpha to the target over time, shaped by the curve when one is given
    // (its value at elapsed / time, clamped to 0..1); then the exact target and the callback.
    static engine::Routine FadeToAlpha(engine::CanvasGroup& group, float alpha, float time,
                                       const engine::AnimationCurve* curve,
                                       std::function<void()> onCompleteAction);
};

}  // namespace vg
