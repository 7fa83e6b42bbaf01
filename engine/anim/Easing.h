#pragma once
// Named easing functions for tweens: each maps a fraction 0..1 of the duration to a fraction of
// the way (0 at the start, 1 at the end; the back and elastic curves overshoot in between).

#include <string_view>
#include <vector>

namespace engine {

class Easing {
public:
    using Function = float (*)(float t);

    // The function of a name such as "linear", "easeInOutCubic" or "easeOutBack"; null for an
    // unknown name.
    static Function Find(std::string_view name);
    // The named ease at t (clamped to 0..1); an unknown name eases linearly.
    static float Evaluate(std::string_view name, float t);
    static std::vector<std::string_view> Names();
};

}  // namespace engine
