/*
 * Generates a repeatable stream of 32-bit values and shapes it into integers, floats and points.
 * Every result comes from NextUInt, which advances the state, so the number and order of calls are
 * part of the sequence. Some methods redraw rejected values and use a varying number of draws.
 */
#include "engine/math/SeededRandom.h"

#include <cmath>
#include <limits>
#include <utility>

namespace engine {

// The increment must be odd for the generator to run through its full period. The shift drops the
// seed's top bit, but the whole seed is mixed into the state below.
SeededRandom::SeededRandom(uint64_t seed) : _increment((seed << 1u) | 1u) {
    NextUInt();
    _state += 0x853c49e6748fea9bULL ^ seed;
    NextUInt();
}

uint32_t SeededRandom::NextUInt() {
    uint64_t old = _state;
    _state = old * 6364136223846793005ULL + _increment;
    auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rot = static_cast<uint32_t>(old >> 59u);
    // Rotates right by rot; the mask turns a shift by 32, undefined when rot is 0, into a shift by
    // 0.
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

int SeededRandom::Next() {
    return Next(0, std::numeric_limits<int>::max());
}

int SeededRandom::Next(int maxExclusive) {
    return Next(0, maxExclusive);
}

int SeededRandom::Next(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // Widened first, because the span from the lowest to the highest int does not fit in an int.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
    // Rejection keeps every value equally likely.
    uint64_t limit = (uint64_t{1} << 32) - ((uint64_t{1} << 32) % span);
    // For a span of 10 the limit is 4294967290, so the six highest draws are thrown back.
    uint64_t r;
    do {
        r = NextUInt();
    } while (r >= limit);
    return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(r % span));
}

double SeededRandom::NextDouble() {
    return NextUInt() / 4294967296.0;
}

float SeededRandom::Value() {
    // Dividing by 2^32 - 1 lets the result reach 1, unlike NextDouble.
    return static_cast<float>(NextUInt() / 4294967295.0);
}

float SeededRandom::Range(float min, float max) {
    if (max < min) std::swap(min, max);
    float f = min + (max - min) * Value();
    // Rounding in the line above can land just outside the range.
    return f > max ? max : (f < min ? min : f);
}

Vector2 SeededRandom::InsideUnitCircle() {
    for (;;) {
        // One draw per statement: argument order is not fixed, and x must come first everywhere.
        float x = Range(-1.0f, 1.0f);
        float y = Range(-1.0f, 1.0f);
        Vector2 p(x, y);
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

Vector3 SeededRandom::InsideUnitSphere() {
    for (;;) {
        float x = Range(-1.0f, 1.0f);
        float y = Range(-1.0f, 1.0f);
        float z = Range(-1.0f, 1.0f);
        Vector3 p(x, y, z);
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

Vector3 SeededRandom::OnUnitSphere() {
    for (;;) {
        Vector3 p = InsideUnitSphere();
        float len = glm::length(p);
        // Very short vectors are redrawn, since dividing by a tiny length would magnify rounding
        // error.
        if (len > 1e-4f) return p / len;
    }
}

}  // namespace engine
