#include "ui/extensions/UIUtils.h"

#include <algorithm>

#include "engine/core/ActionExtensions.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"

namespace vg {

using engine::CanvasGroup;
using engine::NextFrame;
using engine::Ref;
using engine::Time;

// The group may be destroyed while a fade runs: every step checks it through a weak handle.

engine::Routine UIUtils::FadeIn(CanvasGroup& canvasGroup, float speed) {
    Ref<CanvasGroup> group(&canvasGroup);
    group->alpha = 0;
    while (group && group->alpha < 1) {
        group->alpha += speed * Time::DeltaTime();
        if (group->alpha >= 1) break;
        co_await NextFrame{};
    }
    if (group) group->alpha = 1;
}

engine::Routine UIUtils::FadeOut(CanvasGroup& canvasGroup, float speed) {
    Ref<CanvasGroup> group(&canvasGroup);
    group->alpha = 1;
    while (group && group->alpha > 0) {
        group->alpha -= speed * Time::DeltaTime();
        if (group->alpha <= 0) break;
        co_await NextFrame{};
    }
    if (group) group->alpha = 0;
}

engine::Routine UIUtils::FadeInForTime(CanvasGroup& canvasGroup, float duration,
                                       std::function<void()> onFinish) {
    Ref<CanvasGroup> group(&canvasGroup);
    for (float elapsed = 0; elapsed < duration; elapsed += Time::DeltaTime()) {
        if (!group) co_return;
        group->alpha = std::clamp(elapsed / duration, 0.0f, 1.0f);
        co_await NextFrame{};
    }
    if (!group) co_return;
    group->alpha = 1;
    ActionExtensions::Fire(onFinish);
}

engine::Routine UIUtils::FadeOutForTime(CanvasGroup& canvasGroup, float duration,
                                        std::function<void()> onFinish) {
    Ref<CanvasGroup> group(&canvasGroup);
    for (float elapsed = 0; elapsed < duration; elapsed += Time::DeltaTime()) {
        if (!group) co_return;
        group->alpha = std::clamp(1 - elapsed / duration, 0.0f, 1.0f);
        co_await NextFrame{};
    }
    if (!group) co_return;
    group->alpha = 0;
    ActionExtensions::Fire(onFinish);
}

engine::Routine UIUtils::FadeToAlpha(CanvasGroup& canvasGroup, float alpha, float time,
                                     const engine::AnimationCurve* curve,
                                     std::function<void()> onCompleteAction) {
    Ref<CanvasGroup> group(&canvasGroup);
    engine::AnimationCurve shape = curve ? *curve : engine::AnimationCurve();
    bool hasCurve = curve != nullptr;
    float start = group->alpha;
    for (float elapsed = 0; elapsed < time; elapsed += Time::DeltaTime()) {
        if (!group) co_return;
        float f = hasCurve ? shape.Evaluate(elapsed / time) : elapsed / time;
        group->alpha = start + (alpha - start) * std::clamp(f, 0.0f, 1.0f);
        co_await NextFrame{};
    }
    if (!group) co_return;
    group->alpha = alpha;
    ActionExtensions::Fire(onCompleteAction);
}

}  // namespace vg
