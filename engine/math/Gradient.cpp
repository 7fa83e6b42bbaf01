/*
 * Evaluates a colour gradient from two separate key lists, one for colour and one for alpha,
 * through the shared Sample template. SetKeys clamps and sorts the keys, an order the binary
 * search in Sample relies on. Evaluate samples both lists at the same time and joins the results.
 */
#include "engine/math/Gradient.h"

#include <algorithm>

namespace engine {
namespace {

// The blend of the two keys around time (or, in fixed mode, the first key at or after it).
template <class Key, class Value, class Get>
Value Sample(const std::vector<Key>& keys, float time, GradientMode mode, Value fallback, Get get) {
    if (keys.empty()) return fallback;
    if (time <= keys.front().time) return get(keys.front());
    if (time >= keys.back().time) return get(keys.back());
    auto next =
        std::lower_bound(keys.begin(), keys.end(), time, [](const Key& k, float t) { return k.time < t; });
    if (mode == GradientMode::Fixed || next->time == time) return get(*next);
    // The early returns leave a time between the first and last keys, so next is past begin() and
    // has a key before it.
    const Key& k0 = *(next - 1);
    // Keys at 0.2 and 0.6 with time 0.3 give t = 0.25.
    float t = (time - k0.time) / (next->time - k0.time);
    Value a = get(k0), b = get(*next);
    return a + (b - a) * t;
}

}  // namespace

Gradient::Gradient() {
    SetKeys({{Color::White(), 0}, {Color::White(), 1}}, {{1, 0}, {1, 1}});
}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    for (auto& k : colorKeys) k.time = std::clamp(k.time, 0.0f, 1.0f);
    for (auto& k : alphaKeys) k.time = std::clamp(k.time, 0.0f, 1.0f);
    auto byTime = [](const auto& a, const auto& b) { return a.time < b.time; };
    // Stable, so keys with equal times keep the caller's order: two at 0.5 make a hard step from
    // the first to the second.
    std::stable_sort(colorKeys.begin(), colorKeys.end(), byTime);
    std::stable_sort(alphaKeys.begin(), alphaKeys.end(), byTime);
    _colorKeys = std::move(colorKeys);
    _alphaKeys = std::move(alphaKeys);
}

Color Gradient::Evaluate(float time) const {
    time = std::clamp(time, 0.0f, 1.0f);
    Vector3 rgb = Sample(_colorKeys, time, mode, Vector3(1),
                         [](const GradientColorKey& k) { return Vector3(k.color.r, k.color.g, k.color.b); });
    float alpha = Sample(_alphaKeys, time, mode, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; });
    return {rgb.x, rgb.y, rgb.z, alpha};
}

}  // namespace engine
