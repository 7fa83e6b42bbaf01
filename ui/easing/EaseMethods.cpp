/*
 * Wraps the plain curve functions in Ease callables and applies them to scalars, vectors and
 * rotations. Each named accessor keeps one wrapper, GetEase picks an accessor by style, and the
 * chosen Ease is then passed to EasedLerp or one of the vector and quaternion helpers. Those
 * helpers evaluate the curve once from 0 to 1 and blend whole values with that factor.
 * FromAnimationCurve and CubicBezier build new eases that hold their inputs. An Ease is called
 * with current time, start, total change and duration, in that order.
 */
#include "ui/easing/EaseMethods.h"

#include <algorithm>

#include "ui/easing/ConcreteEaseMethods.h"

namespace vg {

// Function-local statics: made once on first use, safe from any thread.
const Ease& EaseMethods::LinearEaseNone() {
    // Handed out by reference, and GetEase passes its address on, so it must outlive the call;
    // without static it would dangle.
    static const Ease ease = &ConcreteEaseMethods::LinearEaseNone;
    return ease;
}
const Ease& EaseMethods::LinearEaseIn() {
    static const Ease ease = &ConcreteEaseMethods::LinearEaseIn;
    return ease;
}
const Ease& EaseMethods::LinearEaseOut() {
    static const Ease ease = &ConcreteEaseMethods::LinearEaseOut;
    return ease;
}
const Ease& EaseMethods::LinearEaseInOut() {
    static const Ease ease = &ConcreteEaseMethods::LinearEaseInOut;
    return ease;
}
const Ease& EaseMethods::BackEaseIn() {
    // Binds the four-argument form, so the overshoot is the default one; the fifth argument of
    // BackEaseInFull has no place in an Ease call.
    static const Ease ease = &ConcreteEaseMethods::BackEaseIn;
    return ease;
}
const Ease& EaseMethods::BackEaseOut() {
    static const Ease ease = &ConcreteEaseMethods::BackEaseOut;
    return ease;
}
const Ease& EaseMethods::BackEaseInOut() {
    static const Ease ease = &ConcreteEaseMethods::BackEaseInOut;
    return ease;
}
const Ease& EaseMethods::BounceEaseIn() {
    static const Ease ease = &ConcreteEaseMethods::BounceEaseIn;
    return ease;
}
const Ease& EaseMethods::BounceEaseOut() {
    static const Ease ease = &ConcreteEaseMethods::BounceEaseOut;
    return ease;
}
const Ease& EaseMethods::BounceEaseInOut() {
    static const Ease ease = &ConcreteEaseMethods::BounceEaseInOut;
    return ease;
}
const Ease& EaseMethods::CircleEaseIn() {
    static const Ease ease = &ConcreteEaseMethods::CircleEaseIn;
    return ease;
}
const Ease& EaseMethods::CircleEaseOut() {
    static const Ease ease = &ConcreteEaseMethods::CircleEaseOut;
    return ease;
}
const Ease& EaseMethods::CircleEaseInOut() {
    static const Ease ease = &ConcreteEaseMethods::CircleEaseInOut;
    return ease;
}
const Ease& EaseMethods::CubicEaseIn() {
    static const Ease ease = &ConcreteEaseMethods::CubicEaseIn;
    return ease;
}
const Ease& EaseMethods::CubicEaseOut() {
    static const Ease ease = &ConcreteEaseMethods::CubicEaseOut;
    return ease;
}
const Ease& EaseMethods::CubicEaseInOut() {
    static const Ease ease = &ConcreteEaseMethods::CubicEaseInOut;
    return ease;
}
const Ease& EaseMethods::ElasticEaseIn() {
    // Amplitude and period reach ElasticEaseInFull as 0, which makes the period 0.3 of the
    // duration and the amplitude the whole change.
    static const Ease ease = &ConcreteEaseMethods::ElasticEaseIn;
    return ease;
}
const Ease& EaseMethods::ElasticEaseOut() {
    static const Ease ease = &ConcreteEaseMethods::ElasticEaseOut;
    return ease;
}
const Ease& EaseMethods::ElasticEaseInOut() {
    static const Ease ease = &ConcreteEaseMethods::ElasticEaseInOut;
    return ease;
}
const Ease& EaseMethods::ExpoEaseIn() {
    static const Ease ease = &ConcreteEaseMethods::ExpoEaseIn;
    return ease;
}
const Ease& EaseMethods::ExpoEaseOut() {
    static const Ease ease = &ConcreteEaseMethods::ExpoEaseOut;
    return ease;
}
const Ease& EaseMethods::ExpoEaseInOut() {
    static const Ease ease = &ConcreteEaseMethods::ExpoEaseInOut;
    return ease;
}
const Ease& EaseMethods::QuadEaseIn() {
    static const Ease ease = &ConcreteEaseMethods::QuadEaseIn;
    return ease;
}
const Ease& EaseMethods::QuadEaseOut() {
    static const Ease ease = &ConcreteEaseMethods::QuadEaseOut;
    return ease;
}
const Ease& EaseMethods::QuadEaseInOut() {
    static const Ease ease = &ConcreteEaseMethods::QuadEaseInOut;
    return ease;
}
const Ease& EaseMethods::QuartEaseIn() {
    static const Ease ease = &ConcreteEaseMethods::QuartEaseIn;
    return ease;
}
const Ease& EaseMethods::QuartEaseOut() {
    static const Ease ease = &ConcreteEaseMethods::QuartEaseOut;
    return ease;
}
const Ease& EaseMethods::QuartEaseInOut() {
    static const Ease ease = &ConcreteEaseMethods::QuartEaseInOut;
    return ease;
}
const Ease& EaseMethods::QuintEaseIn() {
    static const Ease ease = &ConcreteEaseMethods::QuintEaseIn;
    return ease;
}
const Ease& EaseMethods::QuintEaseOut() {
    static const Ease ease = &ConcreteEaseMethods::QuintEaseOut;
    return ease;
}
const Ease& EaseMethods::QuintEaseInOut() {
    static const Ease ease = &ConcreteEaseMethods::QuintEaseInOut;
    return ease;
}
const Ease& EaseMethods::SineEaseIn() {
    static const Ease ease = &ConcreteEaseMethods::SineEaseIn;
    return ease;
}
const Ease& EaseMethods::SineEaseOut() {
    static const Ease ease = &ConcreteEaseMethods::SineEaseOut;
    return ease;
}
const Ease& EaseMethods::SineEaseInOut() {
    static const Ease ease = &ConcreteEaseMethods::SineEaseInOut;
    return ease;
}
const Ease& EaseMethods::StrongEaseIn() {
    // Gives the same values as QuintEaseIn but is a separate object, so the two differ by address.
    static const Ease ease = &ConcreteEaseMethods::StrongEaseIn;
    return ease;
}
const Ease& EaseMethods::StrongEaseOut() {
    static const Ease ease = &ConcreteEaseMethods::StrongEaseOut;
    return ease;
}
const Ease& EaseMethods::StrongEaseInOut() {
    static const Ease ease = &ConcreteEaseMethods::StrongEaseInOut;
    return ease;
}

// Maps a style to the shared object of its accessor, which is built on the first request. The
// accessor keeps ownership: callers must not delete the pointer and need to handle null.
const Ease* EaseMethods::GetEase(EaseStyle style) {
    switch (style) {
        // Linear uses LinearEaseNone, the same line as the three other linear styles.
        case EaseStyle::Linear:
            return &LinearEaseNone();
        case EaseStyle::LinearEaseIn:
            return &LinearEaseIn();
        case EaseStyle::LinearEaseOut:
            return &LinearEaseOut();
        case EaseStyle::LinearEaseInOut:
            return &LinearEaseInOut();
        case EaseStyle::BackEaseIn:
            return &BackEaseIn();
        case EaseStyle::BackEaseOut:
            return &BackEaseOut();
        case EaseStyle::BackEaseInOut:
            return &BackEaseInOut();
        case EaseStyle::BounceEaseIn:
            return &BounceEaseIn();
        case EaseStyle::BounceEaseOut:
            return &BounceEaseOut();
        case EaseStyle::BounceEaseInOut:
            return &BounceEaseInOut();
        case EaseStyle::CircleEaseIn:
            return &CircleEaseIn();
        case EaseStyle::CircleEaseOut:
            return &CircleEaseOut();
        case EaseStyle::CircleEaseInOut:
            return &CircleEaseInOut();
        case EaseStyle::CubicEaseIn:
            return &CubicEaseIn();
        case EaseStyle::CubicEaseOut:
            return &CubicEaseOut();
        case EaseStyle::CubicEaseInOut:
            return &CubicEaseInOut();
        case EaseStyle::ElasticEaseIn:
            return &ElasticEaseIn();
        case EaseStyle::ElasticEaseOut:
            return &ElasticEaseOut();
        case EaseStyle::ElasticEaseInOut:
            return &ElasticEaseInOut();
        case EaseStyle::ExpoEaseIn:
            return &ExpoEaseIn();
        case EaseStyle::ExpoEaseOut:
            return &ExpoEaseOut();
        case EaseStyle::ExpoEaseInOut:
            return &ExpoEaseInOut();
        case EaseStyle::QuadEaseIn:
            return &QuadEaseIn();
        case EaseStyle::QuadEaseOut:
            return &QuadEaseOut();
        case EaseStyle::QuadEaseInOut:
            return &QuadEaseInOut();
        case EaseStyle::QuartEaseIn:
            return &QuartEaseIn();
        case EaseStyle::QuartEaseOut:
            return &QuartEaseOut();
        case EaseStyle::QuartEaseInOut:
            return &QuartEaseInOut();
        case EaseStyle::QuintEaseIn:
            return &QuintEaseIn();
        case EaseStyle::QuintEaseOut:
            return &QuintEaseOut();
        case EaseStyle::QuintEaseInOut:
            return &QuintEaseInOut();
        case EaseStyle::SineEaseIn:
            return &SineEaseIn();
        case EaseStyle::SineEaseOut:
            return &SineEaseOut();
        case EaseStyle::SineEaseInOut:
            return &SineEaseInOut();
        case EaseStyle::StrongEaseIn:
            return &StrongEaseIn();
        case EaseStyle::StrongEaseOut:
            return &StrongEaseOut();
        case EaseStyle::StrongEaseInOut:
            return &StrongEaseInOut();
    }
    // Reached by a value that matches no case, such as an unlisted integer cast to EaseStyle.
    return nullptr;
}

float EaseMethods::EasedLerp(const Ease& ease, float from, float to, float t) {
    // With a duration of 1, t is the fraction of the way. For QuadEaseIn from 10 to 20 at t = 0.5
    // the result is 10 + 10 * 0.25 = 12.5.
    return ease(t, from, to - from, 1);
}

engine::Vector2 EaseMethods::EaseVector2(const Ease& ease, const engine::Vector2& start,
                                         const engine::Vector2& end, float t, float dur) {
    // One factor drives both components, so the path is a straight line. QuadEaseIn at t = 1 with
    // dur = 2 gives f = 0.25, so (0, 0) to (10, 20) yields (2.5, 5).
    float f = ease(t, 0, 1, dur);
    return start + f * (end - start);
}

engine::Vector3 EaseMethods::EaseVector3(const Ease& ease, const engine::Vector3& start,
                                         const engine::Vector3& end, float t, float dur) {
    // f is left unclamped, so Back and Elastic curves carry the point beyond start or end along
    // the same line.
    float f = ease(t, 0, 1, dur);
    return start + f * (end - start);
}

engine::Vector4 EaseMethods::EaseVector4(const Ease& ease, const engine::Vector4& start,
                                         const engine::Vector4& end, float t, float dur) {
    float f = ease(t, 0, 1, dur);
    return start + f * (end - start);
}

engine::Quaternion EaseMethods::EaseQuaternion(const Ease& ease, const engine::Quaternion& start,
                                               const engine::Quaternion& end, float t, float dur) {
    // Held to 0..1, unlike the vector versions, so an overshooting curve stops at the end
    // rotation: BackEaseOut peaks near 1.1, which becomes 1.
    float f = std::clamp(ease(t, 0, 1, dur), 0.0f, 1.0f);
    return glm::slerp(start, end, f);
}

// The curve alone decides the result: it receives the raw time, and its output is returned without
// start, change or duration. In the vector helpers that output serves as the blend factor, while
// EasedLerp returns it unchanged whatever from and to are.
Ease EaseMethods::FromAnimationCurve(std::function<float(float)> curve) {
    return [curve = std::move(curve)](float current, float, float, float) {
        // Calling an empty std::function would throw, so 0 is returned instead.
        return curve ? curve(current) : 0.0f;
    };
}

// A Bezier polynomial in one dimension, with the time fraction itself as the parameter. p0 and p3
// are the fractions of the change at the start and the end, so 0 and 1 there cover the full
// change.
Ease EaseMethods::CubicBezier(float p0, float p1, float p2, float p3) {
    return [p0, p1, p2, p3](float current, float initialValue, float totalChange, float duration) {
        float u = current / duration;
        float v = 1 - u;
        // With points 0, 0, 1, 1 and a quarter of the time gone, u = 0.25 and v = 0.75: 3 * 0.0625
        // * 0.75 + 0.015625 = 0.15625 of the change.
        float b = v * v * v * p0 + 3 * u * v * v * p1 + 3 * u * u * v * p2 + u * u * u * p3;
        return initialValue + totalChange * b;
    };
}

}  // namespace vg
