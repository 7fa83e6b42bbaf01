/*
 * Offers stateless easing functions and a way to choose one at run time. A caller either names a
 * curve directly or passes an EaseFunctionType to GetEasingFunction and calls the returned pointer
 * with start, end and fraction. Two functions stand outside that path: punch has a different
 * signature, and clerp has no enumerator, so both must be called by name.
 */
#pragma once
// Easing curves of the form (start, end, fraction 0..1): each gives start at 0 and end at 1.

#include <cstdint>

namespace vg {

class EasingFunctions {
public:
    // Values count up from 0 in this order. A new curve needs an enumerator here and a case in
    // GetEasingFunction; without the case it silently runs as linear.
    enum class EaseFunctionType : int32_t {
        easeInQuad,
        easeOutQuad,
        easeInOutQuad,
        easeInCubic,
        easeOutCubic,
        easeInOutCubic,
        easeInQuart,
        easeOutQuart,
        easeInOutQuart,
        easeInQuint,
        easeOutQuint,
        easeInOutQuint,
        easeInSine,
        easeOutSine,
        easeInOutSine,
        easeInExpo,
        easeOutExpo,
        easeInOutExpo,
        easeInCirc,
        easeOutCirc,
        easeInOutCirc,
        linear,
        spring,
        easeInBounce,
        easeOutBounce,
        easeInOutBounce,
        easeInBack,
        easeOutBack,
        easeInOutBack,
        easeInElastic,
        easeOutElastic,
        easeInOutElastic,
        punch,
    };

    using EasingFunction = float (*)(float start, float end, float value);

    // The curve of the same name; punch (other parameters) and unknown values give linear.
    static EasingFunction GetEasingFunction(EaseFunctionType type);

    // The polynomial curves use the fraction unclamped, so values outside 0..1 run past the end
    // points: easeInQuad at 2 gives start plus four times the distance.
    static float easeInQuad(float start, float end, float value);
    static float easeOutQuad(float start, float end, float value);
    static float easeInOutQuad(float start, float end, float value);
    static float easeInCubic(float start, float end, float value);
    static float easeOutCubic(float start, float end, float value);
    static float easeInOutCubic(float start, float end, float value);
    static float easeInQuart(float start, float end, float value);
    static float easeOutQuart(float start, float end, float value);
    static float easeInOutQuart(float start, float end, float value);
    static float easeInQuint(float start, float end, float value);
    static float easeOutQuint(float start, float end, float value);
    static float easeInOutQuint(float start, float end, float value);
    static float easeInSine(float start, float end, float value);
    static float easeOutSine(float start, float end, float value);
    static float easeInOutSine(float start, float end, float value);
    static float easeInExpo(float start, float end, float value);
    static float easeOutExpo(float start, float end, float value);
    static float easeInOutExpo(float start, float end, float value);
    // The circular curves take a square root, so a fraction well outside 0..1 can give NaN.
    static float easeInCirc(float start, float end, float value);
    static float easeOutCirc(float start, float end, float value);
    static float easeInOutCirc(float start, float end, float value);
    // value is clamped to 0..1.
    static float linear(float start, float end, float value);
    // Clamps value too, yet the result can pass end on the way.
    static float spring(float start, float end, float value);
    static float easeInBounce(float start, float end, float value);
    static float easeOutBounce(float start, float end, float value);
    static float easeInOutBounce(float start, float end, float value);
    // The Back and Elastic curves leave the range between start and end by design; clamp the
    // result where that matters.
    static float easeInBack(float start, float end, float value);
    static float easeOutBack(float start, float end, float value);
    static float easeInOutBack(float start, float end, float value);
    static float easeInElastic(float start, float end, float value);
    static float easeOutElastic(float start, float end, float value);
    static float easeInOutElastic(float start, float end, float value);

    // Gives an offset swinging around 0, not a position between two points; it is 0 at both ends.
    static float punch(float amplitude, float value);
    // Angles in degrees, along the shorter way across 0/360.
    static float clerp(float start, float end, float value);
};

}  // namespace vg
