#pragma once
// A small seeded generator: the same seed always draws the same art and sound.

#include <cstdint>

namespace content {

class Rng {
public:
    explicit Rng(uint64_t seed) : _state(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}
    uint32_t Next() {
        _state ^= _state << 13;
        _state ^= _state >> 7;
        _state ^= _state << 17;
        return uint32_t(_state >> 32);
    }
    // 0 <= value < 1
    float Float() { return (Next() & 0xFFFFFF) / float(0x1000000); }
    float Range(float lo, float hi) { return lo + (hi - lo) * Float(); }
    int Int(int lo, int hiInclusive) { return lo + int(Next() % uint32_t(hiInclusive - lo + 1)); }

private:
    uint64_t _state;
};

}  // namespace content
