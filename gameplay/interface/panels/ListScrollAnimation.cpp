/*
 * Places a list's content at its end and slides it to its start by writing both horizontal offsets
 * each frame, their difference staying equal to the content width.
 */
#include "gameplay/interface/panels/ListScrollAnimation.h"

#include "engine/core/Time.h"
#include "engine/math/AnimationCurve.h"

namespace vg {

float ListScrollAnimation::ContentWidth() const {
    auto* content = _contentRectTransform.Get();
    return content ? content->GetRect().width : 0;
}

float ListScrollAnimation::ViewportWidth() const {
    auto* viewport = _viewPortRectTransform.Get();
    return viewport ? viewport->GetRect().width : 0;
}

engine::Routine ListScrollAnimation::Setup() {
    co_await engine::NextFrame{};
    if (auto* content = _contentRectTransform.Get()) {
        const float a = ContentWidth(), b = ViewportWidth();
        // With content 500 wide and a viewport of 300, the offsets become 300 and -200, so the
        // last 300 units are in view.
        content->SetOffsetMax({b, 0});
        content->SetOffsetMin({b - a, 0});
    }
    co_await engine::NextFrame{};
}

engine::Routine ListScrollAnimation::AnimateListIfPossible() {
    if (ContentWidth() > ViewportWidth()) co_await PlayScrollListLeftAnimation();
}

engine::Routine ListScrollAnimation::ReanimateList() {
    co_await Setup();
    co_await AnimateListIfPossible();
}

engine::Routine ListScrollAnimation::PlayScrollListLeftAnimation() {
    const engine::AnimationCurve curve = engine::AnimationCurve::EaseInOut(0, 0, AnimationTime, 1);
    float t = 0;
    while (true) {
        // Fetched again after each suspension, since the content may have gone in the meantime.
        auto* content = _contentRectTransform.Get();
        if (!content) co_return;
        const float a = ContentWidth(), b = ViewportWidth();
        // Frame steps rarely land on the exact end time, so the final offsets are written
        // outright.
        if (t >= AnimationTime) {
            content->SetOffsetMax({a, 0});
            content->SetOffsetMin({0, 0});
            co_return;
        }
        const float f = curve.Evaluate(t);
        // For widths 500 and 300, f = 0.5 gives offsets 400 and -100, halfway to 500 and 0.
        content->SetOffsetMax({b + (a - b) * f, 0});
        content->SetOffsetMin({(b - a) * (1 - f), 0});
        co_await engine::NextFrame{};
        t += engine::Time::DeltaTime();
    }
}

}  // namespace vg
