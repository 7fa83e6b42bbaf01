/*
 * Serves the static Random calls from one process-wide SeededRandom. Each call passes a lambda to
 * Locked, which holds the mutex while the lambda draws and returns its result. InitState swaps in
 * a newly seeded generator under the same lock, so no thread draws from a half-replaced one.
 */
#include "engine/math/Random.h"

#include <mutex>
#include <random>

#include "engine/math/SeededRandom.h"

namespace engine {
namespace {

struct Shared {
    std::mutex mutex;
    SeededRandom source{(static_cast<uint64_t>(std::random_device{}()) << 32) ^ std::random_device{}()};
};

Shared& Source() {
    // Built on first use; the language makes concurrent first callers wait for that one
    // construction.
    static Shared shared;
    return shared;
}

// The mutex is not recursive, so f must not call back into Random.
template <class F>
auto Locked(F&& f) {
    Shared& s = Source();
    std::lock_guard lock(s.mutex);
    return f(s.source);
}

}  // namespace

void Random::InitState(uint64_t seed) {
    Locked([seed](SeededRandom& r) {
        r = SeededRandom(seed);
        return 0;
    });
}
int Random::Range(int min, int maxExclusive) {
    return Locked([=](SeededRandom& r) { return r.Range(min, maxExclusive); });
}
float Random::Range(float min, float max) {
    return Locked([=](SeededRandom& r) { return r.Range(min, max); });
}
float Random::Value() {
    return Locked([](SeededRandom& r) { return r.Value(); });
}
Vector2 Random::InsideUnitCircle() {
    return Locked([](SeededRandom& r) { return r.InsideUnitCircle(); });
}
Vector3 Random::InsideUnitSphere() {
    return Locked([](SeededRandom& r) { return r.InsideUnitSphere(); });
}
Vector3 Random::OnUnitSphere() {
    return Locked([](SeededRandom& r) { return r.OnUnitSphere(); });
}

}  // namespace engine
