#pragma once
// A colour gradient: colour keys and alpha keys at times 0..1, blended linearly between keys and
// held beyond the first and last ones.

#include <vector>

#include "engine/math/Math.h"

namespace vg {

struct ColorGradient {
    struct ColorKey {
        engine::Vector3 color;  // 0..1
        float time;
    };
    struct AlphaKey {
        float alpha;
        float time;
    };
    std::vector<ColorKey> colorKeys{{{0, 0, 0}, 0}, {{1, 1, 1}, 1}};
    std::vector<AlphaKey> alphaKeys{{1, 0}, {1, 1}};

    // RGBA, 0..1.
    engine::Vector4 Evaluate(float time) const;
};

}  // namespace vg
