/*
 * Computes eased values between two numbers. GetEasingFunction turns an enumerator into a pointer
 * to one of the static curves, which the caller then calls with start, end and a fraction. Except
 * in linear, spring and clerp, the functions that take an end subtract start from it, so from that
 * line on `end` means the distance to travel, and start is added back in the result. The in-out
 * curves mostly double the fraction and switch formula at the midpoint. Nothing is kept between
 * calls, so their order does not matter.
 */
#include "ui/easing/EasingFunctions.h"

#include <algorithm>
#include <cmath>

namespace vg {
namespace {
constexpr float kPi = 3.14159265358979323846f;
// Sets how far the Back curves overshoot: this value makes easeInBack dip about 10% of the
// distance below start.
constexpr float kBack = 1.70158f;
// Length of one elastic swing, in units of the fraction, so a little over three swings fit into
// 0..1.
constexpr float kElasticPeriod = 0.3f;
}  // namespace

EasingFunctions::EasingFunction EasingFunctions::GetEasingFunction(EaseFunctionType type) {
    using T = EaseFunctionType;
    // There is no default label, so a compiler that checks enum switches can point out an
    // enumerator without a case.
    switch (type) {
        case T::easeInQuad:
            return &easeInQuad;
        case T::easeOutQuad:
            return &easeOutQuad;
        case T::easeInOutQuad:
            return &easeInOutQuad;
        case T::easeInCubic:
            return &easeInCubic;
        case T::easeOutCubic:
            return &easeOutCubic;
        case T::easeInOutCubic:
            return &easeInOutCubic;
        case T::easeInQuart:
            return &easeInQuart;
        case T::easeOutQuart:
            return &easeOutQuart;
        case T::easeInOutQuart:
            return &easeInOutQuart;
        case T::easeInQuint:
            return &easeInQuint;
        case T::easeOutQuint:
            return &easeOutQuint;
        case T::easeInOutQuint:
            return &easeInOutQuint;
        case T::easeInSine:
            return &easeInSine;
        case T::easeOutSine:
            return &easeOutSine;
        case T::easeInOutSine:
            return &easeInOutSine;
        case T::easeInExpo:
            return &easeInExpo;
        case T::easeOutExpo:
            return &easeOutExpo;
        case T::easeInOutExpo:
            return &easeInOutExpo;
        case T::easeInCirc:
            return &easeInCirc;
        case T::easeOutCirc:
            return &easeOutCirc;
        case T::easeInOutCirc:
            return &easeInOutCirc;
        case T::linear:
            return &linear;
        case T::spring:
            return &spring;
        case T::easeInBounce:
            return &easeInBounce;
        case T::easeOutBounce:
            return &easeOutBounce;
        case T::easeInOutBounce:
            return &easeInOutBounce;
        case T::easeInBack:
            return &easeInBack;
        case T::easeOutBack:
            return &easeOutBack;
        case T::easeInOutBack:
            return &easeInOutBack;
        case T::easeInElastic:
            return &easeInElastic;
        case T::easeOutElastic:
            return &easeOutElastic;
        case T::easeInOutElastic:
            return &easeInOutElastic;
        case T::punch:
            break;
    }
    // Callers get a usable pointer for any input and need no null test. Unlike the polynomial
    // curves, this fallback clamps its fraction.
    return &linear;
}

float EasingFunctions::easeInQuad(float start, float end, float value) {
    end -= start;
    return end * value * value + start;
}
float EasingFunctions::easeOutQuad(float start, float end, float value) {
    end -= start;
    return -end * value * (value - 2) + start;
}
float EasingFunctions::easeInOutQuad(float start, float end, float value) {
    // Doubling maps the first half to 0..1 and the second to 1..2. From 0 to 10, a fraction of
    // 0.75 becomes 1.5, then 0.5 after the shift below, and gives 8.75.
    value /= 0.5f;
    end -= start;
    if (value < 1) return end * 0.5f * value * value + start;
    value -= 1;
    return -end * 0.5f * (value * (value - 2) - 1) + start;
}

float EasingFunctions::easeInCubic(float start, float end, float value) {
    end -= start;
    return end * value * value * value + start;
}
float EasingFunctions::easeOutCubic(float start, float end, float value) {
    // Shifting to -1..0 runs the cubic backwards from the end: 0.5 becomes -0.5, its cube -0.125,
    // and the result is 0.875 of the distance.
    value -= 1;
    end -= start;
    return end * (value * value * value + 1) + start;
}
float EasingFunctions::easeInOutCubic(float start, float end, float value) {
    value /= 0.5f;
    end -= start;
    if (value < 1) return end * 0.5f * value * value * value + start;
    // The second half becomes -1..0, and the + 2 below makes both halves meet at half the
    // distance.
    value -= 2;
    return end * 0.5f * (value * value * value + 2) + start;
}

float EasingFunctions::easeInQuart(float start, float end, float value) {
    end -= start;
    return end * value * value * value * value + start;
}
float EasingFunctions::easeOutQuart(float start, float end, float value) {
    value -= 1;
    end -= start;
    // An even power loses the minus sign of the shifted value, so the formula is negated here,
    // where the cubic and quintic add 1 instead. At 0.5 it gives -(0.0625 - 1) = 0.9375.
    return -end * (value * value * value * value - 1) + start;
}
float EasingFunctions::easeInOutQuart(float start, float end, float value) {
    value /= 0.5f;
    end -= start;
    if (value < 1) return end * 0.5f * value * value * value * value + start;
    value -= 2;
    return -end * 0.5f * (value * value * value * value - 2) + start;
}

float EasingFunctions::easeInQuint(float start, float end, float value) {
    end -= start;
    return end * value * value * value * value * value + start;
}
float EasingFunctions::easeOutQuint(float start, float end, float value) {
    value -= 1;
    end -= start;
    return end * (value * value * value * value * value + 1) + start;
}
float EasingFunctions::easeInOutQuint(float start, float end, float value) {
    value /= 0.5f;
    end -= start;
    if (value < 1) return end * 0.5f * value * value * value * value * value + start;
    value -= 2;
    return end * 0.5f * (value * value * value * value * value + 2) + start;
}

float EasingFunctions::easeInSine(float start, float end, float value) {
    end -= start;
    // A quarter turn of the cosine falls from 1 to 0, so this is distance * (1 - cos): slow at
    // first, about 0.29 at the middle.
    return -end * std::cos(value * (kPi * 0.5f)) + end + start;
}
float EasingFunctions::easeOutSine(float start, float end, float value) {
    end -= start;
    return end * std::sin(value * (kPi * 0.5f)) + start;
}
float EasingFunctions::easeInOutSine(float start, float end, float value) {
    end -= start;
    // Half a turn takes the cosine smoothly from 1 to -1, so one formula covers both halves
    // without a branch.
    return -end * 0.5f * (std::cos(kPi * value) - 1) + start;
}

// The exponential curves never quite reach their end points by formula; pin them so each
// curve gives start at 0 and end at 1 like the others.
float EasingFunctions::easeInExpo(float start, float end, float value) {
    if (value == 0) return start;
    // Must come before the subtraction below, while `end` is still the end point and not the
    // distance.
    if (value == 1) return end;
    end -= start;
    return end * std::pow(2.0f, 10 * (value - 1)) + start;
}
float EasingFunctions::easeOutExpo(float start, float end, float value) {
    if (value == 0) return start;
    if (value == 1) return end;
    end -= start;
    return end * (-std::pow(2.0f, -10 * value) + 1) + start;
}
float EasingFunctions::easeInOutExpo(float start, float end, float value) {
    if (value == 0) return start;
    // Tested before the doubling, after which 1 would mean the midpoint.
    if (value == 1) return end;
    value /= 0.5f;
    end -= start;
    if (value < 1) return end * 0.5f * std::pow(2.0f, 10 * (value - 1)) + start;
    value -= 1;
    return end * 0.5f * (-std::pow(2.0f, -10 * value) + 2) + start;
}

float EasingFunctions::easeInCirc(float start, float end, float value) {
    end -= start;
    // The root needs a fraction within -1..1; beyond that the result is NaN. At 0.6 the root is
    // 0.8, which gives 0.2 of the distance.
    return -end * (std::sqrt(1 - value * value) - 1) + start;
}
float EasingFunctions::easeOutCirc(float start, float end, float value) {
    value -= 1;
    end -= start;
    return end * std::sqrt(1 - value * value) + start;
}
float EasingFunctions::easeInOutCirc(float start, float end, float value) {
    value /= 0.5f;
    end -= start;
    if (value < 1) return -end * 0.5f * (std::sqrt(1 - value * value) - 1) + start;
    value -= 2;
    return end * 0.5f * (std::sqrt(1 - value * value) + 1) + start;
}

float EasingFunctions::linear(float start, float end, float value) {
    return start + (end - start) * std::clamp(value, 0.0f, 1.0f);
}

float EasingFunctions::spring(float start, float end, float value) {
    // The clamp keeps 1 - value from going negative, where std::pow with the exponent 2.2 would
    // give NaN.
    value = std::clamp(value, 0.0f, 1.0f);
    // The sine wobble is damped by a power of the remaining fraction, and the last factor falls
    // from 2.2 to 1, so 0 and 1 map to themselves. In between the result can pass the end: 0.5
    // gives about 1.05.
    value =
        (std::sin(value * kPi * (0.2f + 2.5f * value * value * value)) * std::pow(1 - value, 2.2f) + value) *
        (1 + (1.2f * (1 - value)));
    return start + (end - start) * value;
}

// Four parabolas of equal steepness, each later one narrower. The first reaches the end at 1 /
// 2.75; the others dip to 0.75, 0.9375 and 0.984375 of the distance and return to it. At 0.5 the
// second applies and gives about 0.766.
float EasingFunctions::easeOutBounce(float start, float end, float value) {
    end -= start;
    if (value < 1 / 2.75f) return end * (7.5625f * value * value) + start;
    if (value < 2 / 2.75f) {
        value -= 1.5f / 2.75f;
        return end * (7.5625f * value * value + 0.75f) + start;
    }
    if (value < 2.5f / 2.75f) {
        value -= 2.25f / 2.75f;
        return end * (7.5625f * value * value + 0.9375f) + start;
    }
    value -= 2.625f / 2.75f;
    return end * (7.5625f * value * value + 0.984375f) + start;
}
float EasingFunctions::easeInBounce(float start, float end, float value) {
    end -= start;
    // The out curve mirrored in time and value. It is called with 0 as start because `end` is
    // already the distance; at 0.5 it gives about 0.234.
    return end - easeOutBounce(0, end, 1 - value) + start;
}
float EasingFunctions::easeInOutBounce(float start, float end, float value) {
    end -= start;
    // Each half runs a whole bounce curve at double speed and half height; the second half is
    // raised by half the distance.
    if (value < 0.5f) return easeInBounce(0, end, value * 2) * 0.5f + start;
    return easeOutBounce(0, end, value * 2 - 1) * 0.5f + end * 0.5f + start;
}

float EasingFunctions::easeInBack(float start, float end, float value) {
    end -= start;
    // The bracket is negative until value passes kBack / (kBack + 1), about 0.63, so the curve
    // first moves backwards; at 0.5 it stands about 0.088 of the distance below start.
    return end * value * value * ((kBack + 1) * value - kBack) + start;
}
float EasingFunctions::easeOutBack(float start, float end, float value) {
    end -= start;
    value -= 1;
    return end * (value * value * ((kBack + 1) * value + kBack) + 1) + start;
}
float EasingFunctions::easeInOutBack(float start, float end, float value) {
    // Each half is scaled by 0.5, which would halve the overshoot; the larger factor keeps it near
    // 10% of the distance.
    float s = kBack * 1.525f;
    end -= start;
    value /= 0.5f;
    if (value < 1) return end * 0.5f * (value * value * ((s + 1) * value - s)) + start;
    value -= 2;
    return end * 0.5f * (value * value * ((s + 1) * value + s) + 2) + start;
}

float EasingFunctions::easeInElastic(float start, float end, float value) {
    end -= start;
    if (value == 0) return start;
    // `end` is already the distance here, so start has to be added, unlike in the exponential
    // curves.
    if (value == 1) return start + end;
    float p = kElasticPeriod;
    // A quarter period of shift puts the sine at -1 where value - 1 is 0, so with the leading
    // minus the curve arrives at exactly the full distance.
    float s = p / 4;
    value -= 1;
    return -(end * std::pow(2.0f, 10 * value) * std::sin((value - s) * (2 * kPi) / p)) + start;
}
float EasingFunctions::easeOutElastic(float start, float end, float value) {
    end -= start;
    if (value == 0) return start;
    if (value == 1) return start + end;
    float p = kElasticPeriod;
    float s = p / 4;
    return end * std::pow(2.0f, -10 * value) * std::sin((value - s) * (2 * kPi) / p) + end + start;
}
float EasingFunctions::easeInOutElastic(float start, float end, float value) {
    end -= start;
    if (value == 0) return start;
    value /= 0.5f;
    // The fraction has been doubled, so 2 is the end of the curve.
    if (value == 2) return start + end;
    float p = kElasticPeriod;
    float s = p / 4;
    // Now -1..1 around the midpoint: the swing grows up to 0 and dies away after it, and both
    // formulas give half the distance at 0.
    value -= 1;
    if (value < 0)
        return -0.5f * (end * std::pow(2.0f, 10 * value) * std::sin((value - s) * (2 * kPi) / p)) + start;
    return end * std::pow(2.0f, -10 * value) * std::sin((value - s) * (2 * kPi) / p) * 0.5f + end + start;
}

float EasingFunctions::punch(float amplitude, float value) {
    // By formula a small remainder of the swing would be left at 1; this ends the pulse at exactly
    // 0.
    if (value == 0 || value == 1) return 0;
    float period = kElasticPeriod;
    // asin(0) is 0, so there is no phase shift and the pulse starts from 0. A quarter period in,
    // at 0.075, it stands at about 0.59 of the amplitude.
    float s = period / (2 * kPi) * std::asin(0.0f);
    return amplitude * std::pow(2.0f, -10 * value) * std::sin((value - s) * (2 * kPi) / period);
}

float EasingFunctions::clerp(float start, float end, float value) {
    constexpr float kMin = 0;
    constexpr float kMax = 360;
    constexpr float kHalf = (kMax - kMin) * 0.5f;
    // Crosses 360 upwards: from 350 to 10 the step is (360 - 350) + 10 = 20, so the result runs
    // from 350 to 370. It is not wrapped back into 0..360.
    if (end - start < -kHalf) return start + ((kMax - start) + end) * value;
    // The mirrored case: from 10 to 350 the result runs down from 10 to -10.
    if (end - start > kHalf) return start - ((kMax - end) + start) * value;
    return start + (end - start) * value;
}

}  // namespace vg
