/*
 * Computes eased values from closed formulas, with no stored state. Most methods turn the time
 * into a fraction of the duration, shape it, then scale by the change c and shift by the start b.
 * Many in-out curves divide by half the duration instead, so the fraction runs from 0 to 2 and the
 * halves meet at b + c / 2. The short Back and Elastic forms forward to Full variants with default
 * shapes. Time is not clamped, and d must not be 0 because it divides.
 */
#include "ui/easing/ConcreteEaseMethods.h"

#include <cmath>

namespace vg {
namespace {
constexpr float kPi = 3.14159265358979323846f;
// Lets the curve run about 10% of c out of its range: BackEaseIn dips to about b - 0.1c near t =
// 0.42d.
constexpr float kBackOvershoot = 1.70158f;
}  // namespace

float ConcreteEaseMethods::LinearEaseNone(float t, float b, float c, float d) {
    return c * t / d + b;
}
float ConcreteEaseMethods::LinearEaseIn(float t, float b, float c, float d) {
    return c * t / d + b;
}
float ConcreteEaseMethods::LinearEaseOut(float t, float b, float c, float d) {
    return c * t / d + b;
}
float ConcreteEaseMethods::LinearEaseInOut(float t, float b, float c, float d) {
    return c * t / d + b;
}

float ConcreteEaseMethods::BackEaseIn(float t, float b, float c, float d) {
    return BackEaseInFull(t, b, c, d, kBackOvershoot);
}
float ConcreteEaseMethods::BackEaseOut(float t, float b, float c, float d) {
    return BackEaseOutFull(t, b, c, d, kBackOvershoot);
}
float ConcreteEaseMethods::BackEaseInOut(float t, float b, float c, float d) {
    return BackEaseInOutFull(t, b, c, d, kBackOvershoot);
}
float ConcreteEaseMethods::BackEaseInFull(float t, float b, float c, float d, float s) {
    t /= d;
    return c * t * t * ((s + 1) * t - s) + b;
}
float ConcreteEaseMethods::BackEaseOutFull(float t, float b, float c, float d, float s) {
    t = t / d - 1;
    return c * (t * t * ((s + 1) * t + s) + 1) + b;
}
float ConcreteEaseMethods::BackEaseInOutFull(float t, float b, float c, float d, float s) {
    // Each half spans only c / 2, so a larger s keeps the dip near 10% of the full c: 1.70158
    // becomes about 2.595.
    s *= 1.525f;
    t /= d / 2;
    if (t < 1) return c / 2 * (t * t * ((s + 1) * t - s)) + b;
    t -= 2;
    return c / 2 * (t * t * ((s + 1) * t + s) + 2) + b;
}

// Four parabolas that reach b + c where they meet. 7.5625 is 2.75 squared, so the first gives 1 at
// t = 1 / 2.75; at that same point the second gives 0.25 + 0.75 = 1, which keeps the curve
// unbroken.
float ConcreteEaseMethods::BounceEaseOut(float t, float b, float c, float d) {
    t /= d;
    if (t < 1 / 2.75f) return c * (7.5625f * t * t) + b;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return c * (7.5625f * t * t + 0.75f) + b;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return c * (7.5625f * t * t + 0.9375f) + b;
    }
    t -= 2.625f / 2.75f;
    return c * (7.5625f * t * t + 0.984375f) + b;
}
float ConcreteEaseMethods::BounceEaseIn(float t, float b, float c, float d) {
    // Runs the ease-out backwards in time and upside down; b goes in as 0 so that it is added only
    // once.
    return c - BounceEaseOut(d - t, 0, c, d) + b;
}
float ConcreteEaseMethods::BounceEaseInOut(float t, float b, float c, float d) {
    // Each half runs at double speed and half height; at t = d / 2 the second gives 0 + c / 2 + b.
    if (t < d / 2) return BounceEaseIn(t * 2, 0, c, d) * 0.5f + b;
    return BounceEaseOut(t * 2 - d, 0, c, d) * 0.5f + c * 0.5f + b;
}

float ConcreteEaseMethods::CircleEaseIn(float t, float b, float c, float d) {
    t /= d;
    // t must lie within -d..d, as the root of a negative number is NaN. At t = 0.6d the root is
    // 0.8 and the result b + 0.2c.
    return -c * (std::sqrt(1 - t * t) - 1) + b;
}
float ConcreteEaseMethods::CircleEaseOut(float t, float b, float c, float d) {
    t = t / d - 1;
    return c * std::sqrt(1 - t * t) + b;
}
float ConcreteEaseMethods::CircleEaseInOut(float t, float b, float c, float d) {
    t /= d / 2;
    if (t < 1) return -c / 2 * (std::sqrt(1 - t * t) - 1) + b;
    t -= 2;
    return c / 2 * (std::sqrt(1 - t * t) + 1) + b;
}

float ConcreteEaseMethods::CubicEaseIn(float t, float b, float c, float d) {
    t /= d;
    return c * t * t * t + b;
}
float ConcreteEaseMethods::CubicEaseOut(float t, float b, float c, float d) {
    t = t / d - 1;
    // An odd power keeps the minus sign of t, so 1 is added: t = 0.5d gives -0.125 + 1 = 0.875 of
    // c.
    return c * (t * t * t + 1) + b;
}
float ConcreteEaseMethods::CubicEaseInOut(float t, float b, float c, float d) {
    t /= d / 2;
    if (t < 1) return c / 2 * t * t * t + b;
    t -= 2;
    return c / 2 * (t * t * t + 2) + b;
}

namespace {
// Picks the default period and amplitude and the phase shift that goes with them.
void ElasticShape(float c, float defaultPeriod, float& a, float& p, float& s) {
    if (p == 0) p = defaultPeriod;
    // With an amplitude below |c|, asin(c / a) would be NaN, so a becomes c, sign included. The
    // shift p / 4 is what the other branch gives for c / a = 1.
    if (a == 0 || a < std::fabs(c)) {
        a = c;
        s = p / 4;
    } else {
        s = p / (2 * kPi) * std::asin(c / a);
    }
}
}  // namespace

float ConcreteEaseMethods::ElasticEaseIn(float t, float b, float c, float d) {
    return ElasticEaseInFull(t, b, c, d, 0, 0);
}
float ConcreteEaseMethods::ElasticEaseOut(float t, float b, float c, float d) {
    return ElasticEaseOutFull(t, b, c, d, 0, 0);
}
float ConcreteEaseMethods::ElasticEaseInOut(float t, float b, float c, float d) {
    return ElasticEaseInOutFull(t, b, c, d, 0, 0);
}
float ConcreteEaseMethods::ElasticEaseInFull(float t, float b, float c, float d, float a, float p) {
    // Both ends return exactly; the formula alone could leave up to 2^-10 of the amplitude at the
    // start.
    if (t == 0) return b;
    t /= d;
    if (t == 1) return b + c;
    float s = 0;
    ElasticShape(c, d * 0.3f, a, p, s);
    // Counting back from the end makes the swings grow, and at 0 the shift s makes the sine term
    // yield c.
    t -= 1;
    return -(a * std::pow(2.0f, 10 * t) * std::sin((t * d - s) * (2 * kPi) / p)) + b;
}
float ConcreteEaseMethods::ElasticEaseOutFull(float t, float b, float c, float d, float a, float p) {
    if (t == 0) return b;
    t /= d;
    if (t == 1) return b + c;
    float s = 0;
    ElasticShape(c, d * 0.3f, a, p, s);
    return a * std::pow(2.0f, -10 * t) * std::sin((t * d - s) * (2 * kPi) / p) + c + b;
}
float ConcreteEaseMethods::ElasticEaseInOutFull(float t, float b, float c, float d, float a, float p) {
    if (t == 0) return b;
    t /= d / 2;
    if (t == 2) return b + c;
    float s = 0;
    ElasticShape(c, d * 0.45f, a, p, s);
    t -= 1;
    if (t < 0) return -0.5f * (a * std::pow(2.0f, 10 * t) * std::sin((t * d - s) * (2 * kPi) / p)) + b;
    return a * std::pow(2.0f, -10 * t) * std::sin((t * d - s) * (2 * kPi) / p) * 0.5f + c + b;
}

float ConcreteEaseMethods::ExpoEaseIn(float t, float b, float c, float d) {
    if (t == 0) return b;
    // 2^-10 is about 0.00098, and the last term offsets that remainder near the start.
    return c * std::pow(2.0f, 10 * (t / d - 1)) + b - c * 0.001f;
}
float ConcreteEaseMethods::ExpoEaseOut(float t, float b, float c, float d) {
    if (t == d) return b + c;
    return c * (-std::pow(2.0f, -10 * t / d) + 1) + b;
}
float ConcreteEaseMethods::ExpoEaseInOut(float t, float b, float c, float d) {
    if (t == 0) return b;
    if (t == d) return b + c;
    t /= d / 2;
    if (t < 1) return c / 2 * std::pow(2.0f, 10 * (t - 1)) + b;
    t -= 1;
    return c / 2 * (-std::pow(2.0f, -10 * t) + 2) + b;
}

float ConcreteEaseMethods::QuadEaseIn(float t, float b, float c, float d) {
    t /= d;
    return c * t * t + b;
}
float ConcreteEaseMethods::QuadEaseOut(float t, float b, float c, float d) {
    t /= d;
    return -c * t * (t - 2) + b;
}
float ConcreteEaseMethods::QuadEaseInOut(float t, float b, float c, float d) {
    t /= d / 2;
    if (t < 1) return c / 2 * t * t + b;
    t -= 1;
    // t runs from 0 to 1 here: 0 gives b + c / 2, and 1 gives b + c because 1 * (1 - 2) - 1 = -2.
    return -c / 2 * (t * (t - 2) - 1) + b;
}

float ConcreteEaseMethods::QuartEaseIn(float t, float b, float c, float d) {
    t /= d;
    return c * t * t * t * t + b;
}
float ConcreteEaseMethods::QuartEaseOut(float t, float b, float c, float d) {
    t = t / d - 1;
    // An even power loses the minus sign of t, hence the negated c: t = 0.5d gives 1 - 0.0625 =
    // 0.9375 of c.
    return -c * (t * t * t * t - 1) + b;
}
float ConcreteEaseMethods::QuartEaseInOut(float t, float b, float c, float d) {
    t /= d / 2;
    if (t < 1) return c / 2 * t * t * t * t + b;
    t -= 2;
    return -c / 2 * (t * t * t * t - 2) + b;
}

float ConcreteEaseMethods::QuintEaseIn(float t, float b, float c, float d) {
    t /= d;
    return c * t * t * t * t * t + b;
}
float ConcreteEaseMethods::QuintEaseOut(float t, float b, float c, float d) {
    t = t / d - 1;
    return c * (t * t * t * t * t + 1) + b;
}
float ConcreteEaseMethods::QuintEaseInOut(float t, float b, float c, float d) {
    t /= d / 2;
    if (t < 1) return c / 2 * t * t * t * t * t + b;
    t -= 2;
    return c / 2 * (t * t * t * t * t + 2) + b;
}

float ConcreteEaseMethods::SineEaseIn(float t, float b, float c, float d) {
    // The cosine falls from 1 to 0, so + c is needed to begin at b.
    return -c * std::cos(t / d * (kPi / 2)) + c + b;
}
float ConcreteEaseMethods::SineEaseOut(float t, float b, float c, float d) {
    return c * std::sin(t / d * (kPi / 2)) + b;
}
float ConcreteEaseMethods::SineEaseInOut(float t, float b, float c, float d) {
    return -c / 2 * (std::cos(kPi * t / d) - 1) + b;
}

float ConcreteEaseMethods::StrongEaseIn(float t, float b, float c, float d) {
    return QuintEaseIn(t, b, c, d);
}
float ConcreteEaseMethods::StrongEaseOut(float t, float b, float c, float d) {
    return QuintEaseOut(t, b, c, d);
}
float ConcreteEaseMethods::StrongEaseInOut(float t, float b, float c, float d) {
    return QuintEaseInOut(t, b, c, d);
}

}  // namespace vg
