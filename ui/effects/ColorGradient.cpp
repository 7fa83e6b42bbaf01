/*
 * Samples the colour and alpha keys separately through one shared template and joins the results.
 */
#include "ui/effects/ColorGradient.h"

#include <algorithm>

namespace vg {
namespace {
template <class Key, class Value, class Get>
Value Sample(const std::vector<Key>& keys, float t, Value fallback, Get get) {
    // Without keys the fallback applies: white, or full alpha.
    if (keys.empty()) return fallback;
    // Sorting a copy allows keys in any order and leaves the gradient unchanged.
    std::vector<Key> sorted = keys;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Key& a, const Key& b) { return a.time < b.time; });
    if (t <= sorted.front().time) return get(sorted.front());
    for (size_t i = 1; i < sorted.size(); ++i) {
        if (t <= sorted[i].time) {
            float span = sorted[i].time - sorted[i - 1].time;
            // Share of the way between neighbours: keys at 0 and 1 sampled at 0.25 give 0.25.
            float k = span > 0 ? (t - sorted[i - 1].time) / span : 1;
            return get(sorted[i - 1]) + (get(sorted[i]) - get(sorted[i - 1])) * k;
        }
    }
    return get(sorted.back());
}
}  // namespace

engine::Vector4 ColorGradient::Evaluate(float time) const {
    engine::Vector3 rgb =
        Sample(colorKeys, time, engine::Vector3(1), [](const ColorKey& k) { return k.color; });
    float a = Sample(alphaKeys, time, 1.0f, [](const AlphaKey& k) { return k.alpha; });
    return {rgb, a};
}

}  // namespace vg
