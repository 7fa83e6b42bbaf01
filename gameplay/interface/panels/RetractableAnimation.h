#pragma once
// The opening and closing animation of the in-game panels: an ease-in-out curve from one
// percentage to another over |to - from| x 0.2 s, in a routine that always lasts 0.2 s and ends by
// running its finish action without applying a last value (the state it asks for applies it).

#include <cmath>
#include <functional>

#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/math/AnimationCurve.h"

namespace vg {

inline engine::Routine PlayRetractableAnimation(float duration, float from, float to, std::function<void(float)> apply,
                                                std::function<void()> onFinish) {
    const float length = std::abs(to - from) * duration;
    const engine::AnimationCurve curve = engine::AnimationCurve::EaseInOut(0, from, length, to);
    // The curve holds its end value after its end.
    auto at = [&](float t) { return t >= length ? to : curve.Evaluate(t); };
    float t = 0;
    apply(at(0));
    co_await engine::NextFrame{};
    while (true) {
        t += engine::Time::DeltaTime();
        if (t >= duration) {
            if (onFinish) onFinish();
            co_return;
        }
        apply(at(t));
        co_await engine::NextFrame{};
    }
}

}  // namespace vg
