#pragma once
// A deterministic random source (PCG32): the same seed gives the same sequence on every
// platform, so generated worlds and tests repeat exactly.

#include <cstdint>

#include "engine/math/Math.h"

namespace engine {

class SeededRandom {
public:
    explicit SeededRandom(uint64_t seed = 0);

    // 32 random bits.
    uint32_t NextUInt();
    // A non-negative int below 2^31 - 1.
    int Next();
    // 0 <= n < maxExclusive (0 when maxExclusive <= 0).
    int Next(int maxExclusive);
    // min <= n < maxExclusive (min when maxExclusive <= min).
    int Next(int min, int maxExclusive);
    // 0 <= d < 1.
    double NextDouble();

    // The same as Next(min, maxExclusive).
    int Range(int min, int maxExclusive) { return Next(min, maxExclusive); }
    // min <= f <= max (either order).
    float Range(float min, float max);
    // 0 <= f <= 1.
    float Value();

    Vector2 InsideUnitCircle();
    Vector3 InsideUnitSphere();
    Vector3 OnUnitSphere();

private:
    uint64_t _state = 0;
    uint64_t _increment = 0;
};

}  // namespace engine
