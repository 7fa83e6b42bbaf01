#pragma once
// The random draws of props. By default the engine's shared source (trees differ between
// generations of one seed); a seeded source makes them repeat, for tests and tools.

#include <memory>

#include "engine/math/Random.h"
#include "engine/math/SeededRandom.h"

namespace vg {

class PropRandom {
public:
    PropRandom() = default;
    explicit PropRandom(std::shared_ptr<engine::SeededRandom> seeded) : _seeded(std::move(seeded)) {}

    // min <= n < maxExclusive.
    int Range(int min, int maxExclusive) {
        return _seeded ? _seeded->Range(min, maxExclusive) : engine::Random::Range(min, maxExclusive);
    }
    // 0 <= f <= 1.
    float Value() { return _seeded ? _seeded->Value() : engine::Random::Value(); }

private:
    std::shared_ptr<engine::SeededRandom> _seeded;
};

}  // namespace vg
