#pragma once
// One shared callable per easing curve, picked by EaseStyle, and the interpolations built on them.

#include <concepts>
#include <functional>
#include <utility>

#include "engine/math/Math.h"
#include "ui/easing/EaseStyle.h"

namespace vg {

// (current, initialValue, totalChange, duration) -> eased value.
using Ease = std::function<float(float, float, float, float)>;

class EaseMethods {
public:
    // Each is made on first use and shared afterwards.
    static const Ease& LinearEaseNone();
    static const Ease& LinearEaseIn();
    static const Ease& LinearEaseOut();
    static const Ease& LinearEaseInOut();
    static const Ease& BackEaseIn();
    static const Ease& BackEaseOut();
    static const Ease& BackEaseInOut();
    static const Ease& BounceEaseIn();
    static const Ease& BounceEaseOut();
    static const Ease& BounceEaseInOut();
    static const Ease& CircleEaseIn();
    static const Ease& CircleEaseOut();
    static const Ease& CircleEaseInOut();
    static const Ease& CubicEaseIn();
    static const Ease& CubicEaseOut();
    static const Ease& CubicEaseInOut();
    static const Ease& ElasticEaseIn();
    static const Ease& ElasticEaseOut();
    static const Ease& ElasticEaseInOut();
    static const Ease& ExpoEaseIn();
    static const Ease& ExpoEaseOut();
    static const Ease& ExpoEaseInOut();
    static const Ease& QuadEaseIn();
    static const Ease& QuadEaseOut();
    static const Ease& QuadEaseInOut();
    static const Ease& QuartEaseIn();
    static const Ease& QuartEaseOut();
    static const Ease& QuartEaseInOut();
    static const Ease& QuintEaseIn();
    static const Ease& QuintEaseOut();
    static const Ease& QuintEaseInOut();
    static const Ease& SineEaseIn();
    static const Ease& SineEaseOut();
    static const Ease& SineEaseInOut();
    static const Ease& StrongEaseIn();
    static const Ease& StrongEaseOut();
    static const Ease& StrongEaseInOut();

    // The shared curve of the style; null for a value outside the enumeration.
    static const Ease* GetEase(EaseStyle style);

    // t is a fraction 0..1.
    static float EasedLerp(const Ease& ease, float from, float to, float t);

    // Not clamped: Back and Elastic curves overshoot the end points.
    static engine::Vector2 EaseVector2(const Ease& ease, const engine::Vector2& start,
                                       const engine::Vector2& end, float t, float dur);
    static engine::Vector3 EaseVector3(const Ease& ease, const engine::Vector3& start,
                                       const engine::Vector3& end, float t, float dur);
    static engine::Vector4 EaseVector4(const Ease& ease, const engine::Vector4& start,
                                       const engine::Vector4& end, float t, float dur);
    // Spherical interpolation; the eased fraction is clamped to 0..1.
    static engine::Quaternion EaseQuaternion(const Ease& ease, const engine::Quaternion& start,
                                             const engine::Quaternion& end, float t, float dur);

    // An ease that reads the curve at `current`, ignoring the other arguments. Takes any curve
    // object with Evaluate(float), or a plain function.
    template <class Curve>
    requires requires(const Curve& curve, float t) {
        { curve.Evaluate(t) } -> std::convertible_to<float>;
    }
    static Ease FromAnimationCurve(Curve curve) {
        return [curve = std::move(curve)](float current, float, float, float) {
            return static_cast<float>(curve.Evaluate(current));
        };
    }
    static Ease FromAnimationCurve(std::function<float(float)> curve);

    // initialValue + totalChange * B(current / duration), B the 1-D cubic Bernstein polynomial.
    static Ease CubicBezier(float p0, float p1, float p2, float p3);
};

}  // namespace vg
