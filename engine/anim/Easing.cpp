/*
 * Maps a curve name to a function that turns linear progress from 0 to 1 into eased progress.
 * Evaluate clamps its input before calling the curve, whereas a function obtained from Find takes
 * t as given, so its caller must keep t in range. The back and elastic curves leave the 0 to 1
 * range on the way, so results can't be assumed to lie within it.
 */
#include "engine/anim/Easing.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

constexpr float kPiF = 3.14159265358979323846f;
// Sets how far the back curves overshoot: with this value OutBack peaks at about 1.1, near t =
// 0.58.
constexpr float kBack = 1.70158f;

float Linear(float t) {
    return t;
}
float InQuad(float t) {
    return t * t;
}
float OutQuad(float t) {
    return 1 - (1 - t) * (1 - t);
}
float InOutQuad(float t) {
    // The halves meet at t = 0.5, where both formulas give 0.5; the higher powers below are joined
    // the same way.
    return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
}
float InCubic(float t) {
    return t * t * t;
}
float OutCubic(float t) {
    return 1 - std::pow(1 - t, 3.0f);
}
float InOutCubic(float t) {
    return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
}
float InQuart(float t) {
    return t * t * t * t;
}
float OutQuart(float t) {
    return 1 - std::pow(1 - t, 4.0f);
}
float InOutQuart(float t) {
    return t < 0.5f ? 8 * t * t * t * t : 1 - std::pow(-2 * t + 2, 4.0f) / 2;
}
float InQuint(float t) {
    return t * t * t * t * t;
}
float OutQuint(float t) {
    return 1 - std::pow(1 - t, 5.0f);
}
float InOutQuint(float t) {
    return t < 0.5f ? 16 * std::pow(t, 5.0f) : 1 - std::pow(-2 * t + 2, 5.0f) / 2;
}
float InSine(float t) {
    return 1 - std::cos(t * kPiF / 2);
}
float OutSine(float t) {
    return std::sin(t * kPiF / 2);
}
float InOutSine(float t) {
    return -(std::cos(kPiF * t) - 1) / 2;
}
// The exponential curves are pinned at both ends so a tween lands exactly on its target.
float InExpo(float t) {
    // Unpinned, the power would give 2^-10, about 0.001, at t = 0 instead of 0.
    return t <= 0 ? 0 : t >= 1 ? 1 : std::pow(2.0f, 10 * t - 10);
}
float OutExpo(float t) {
    return t >= 1 ? 1 : t <= 0 ? 0 : 1 - std::pow(2.0f, -10 * t);
}
float InOutExpo(float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
}
float InCirc(float t) {
    // Needs t between -1 and 1; beyond that the root is of a negative number and the result is
    // NaN.
    return 1 - std::sqrt(1 - t * t);
}
float OutCirc(float t) {
    return std::sqrt(1 - (t - 1) * (t - 1));
}
float InOutCirc(float t) {
    return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                    : (std::sqrt(1 - std::pow(-2 * t + 2, 2.0f)) + 1) / 2;
}
float InBack(float t) {
    return (kBack + 1) * t * t * t - kBack * t * t;
}
float OutBack(float t) {
    float u = t - 1;
    return 1 + (kBack + 1) * u * u * u + kBack * u * u;
}
float InOutBack(float t) {
    // Each half covers only half the height, so the constant is enlarged to keep the overshoot
    // noticeable. At t = 0.5 the first formula still gives (s + 1 - s) / 2 = 0.5, whatever s is.
    const float s = kBack * 1.525f;
    return t < 0.5f ? (std::pow(2 * t, 2.0f) * ((s + 1) * 2 * t - s)) / 2
                    : (std::pow(2 * t - 2, 2.0f) * ((s + 1) * (t * 2 - 2) + s) + 2) / 2;
}
float OutElastic(float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    // A sine with a period of 0.3 in t swings around 1 while the power of two shrinks it; the
    // guards above pin the ends exactly.
    return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * kPiF / 3)) + 1;
}
float InElastic(float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    // Equals 1 - OutElastic(1 - t): the shift of 10.75 puts the sine half a period from the
    // mirrored one, which accounts for the minus sign.
    return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * (2 * kPiF / 3));
}
float InOutElastic(float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    const float c = 2 * kPiF / 4.5f;
    // At t = 0.5 the sine's argument is -1.125 * c, a quarter turn back, so the sine is -1 and
    // both branches give 0.5.
    return t < 0.5f ? -(std::pow(2.0f, 20 * t - 10) * std::sin((20 * t - 11.125f) * c)) / 2
                    : (std::pow(2.0f, -20 * t + 10) * std::sin((20 * t - 11.125f) * c)) / 2 + 1;
}
// Four parabolas of equal steepness, each shifted so that neighbours meet at 1. The second is
// centred on 1.5 / d and dips to 0.75; at its edges, 0.5 / d away, it adds 0.25 and is back at 1.
// The later dips reach 0.9375 and 0.984375.
float OutBounce(float t) {
    const float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}
float InBounce(float t) {
    return 1 - OutBounce(1 - t);
}
float InOutBounce(float t) {
    // Each half runs a full bounce at double speed and half height, the first mirrored, and they
    // join at 0.5.
    return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
}

// The keys are literals, so the views handed out by Names stay valid for the whole run.
constexpr std::pair<std::string_view, Easing::Function> kTable[] = {
    {"linear", Linear},
    {"easeInQuad", InQuad},
    {"easeOutQuad", OutQuad},
    {"easeInOutQuad", InOutQuad},
    {"easeInCubic", InCubic},
    {"easeOutCubic", OutCubic},
    {"easeInOutCubic", InOutCubic},
    {"easeInQuart", InQuart},
    {"easeOutQuart", OutQuart},
    {"easeInOutQuart", InOutQuart},
    {"easeInQuint", InQuint},
    {"easeOutQuint", OutQuint},
    {"easeInOutQuint", InOutQuint},
    {"easeInSine", InSine},
    {"easeOutSine", OutSine},
    {"easeInOutSine", InOutSine},
    {"easeInExpo", InExpo},
    {"easeOutExpo", OutExpo},
    {"easeInOutExpo", InOutExpo},
    {"easeInCirc", InCirc},
    {"easeOutCirc", OutCirc},
    {"easeInOutCirc", InOutCirc},
    {"easeInBack", InBack},
    {"easeOutBack", OutBack},
    {"easeInOutBack", InOutBack},
    {"easeInElastic", InElastic},
    {"easeOutElastic", OutElastic},
    {"easeInOutElastic", InOutElastic},
    {"easeInBounce", InBounce},
    {"easeOutBounce", OutBounce},
    {"easeInOutBounce", InOutBounce},
};

}  // namespace

// Names must match exactly, including case; an unknown one gives null, which the caller has to
// test before calling.
Easing::Function Easing::Find(std::string_view name) {
    for (const auto& [key, fn] : kTable)
        if (key == name) return fn;
    return nullptr;
}

float Easing::Evaluate(std::string_view name, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    Function fn = Find(name);
    // An unknown name falls back to linear, still clamped: t = 1.4 gives 1.
    return fn ? fn(t) : t;
}

std::vector<std::string_view> Easing::Names() {
    std::vector<std::string_view> out;
    for (const auto& entry : kTable) out.push_back(entry.first);
    return out;
}

}  // namespace engine
