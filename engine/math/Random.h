#pragma once
// The process-wide random source, seeded from the system at start. Safe to call from any
// thread. For sequences that must repeat, use a SeededRandom of its own.

#include <cstdint>

#include "engine/math/Math.h"

namespace engine {

class Random {
public:
    static void InitState(uint64_t seed);
    // min <= n < maxExclusive (min when maxExclusive <= min).
    static int Range(int min, int maxExclusive);
    // min <= f <= max.
    static float Range(float min, float max);
    // 0 <= f <= 1.
    static float Value();
    static Vector2 InsideUnitCircle();
    static Vector3 InsideUnitSphere();
    static Vector3 OnUnitSphere();
};

}  // namespace engine
