/*
 * Pins down the easing curves at their end points, at known midpoints and through each way of
 * picking one by enum value. A single table ties the enum values to static curve functions, and
 * the tests on EaseMethods compare its shared objects with those functions. Two calling
 * conventions meet here: the ConcreteEaseMethods curves take time, start, change and duration,
 * while the EasingFunctions curves take start, end and a fraction. The helpers that ease numbers,
 * vectors and rotations take start and end values, so their expected results also check the
 * conversion into a change. The tests share no mutable state and can run in any order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/math/AnimationCurve.h"
#include "ui/easing/ConcreteEaseMethods.h"
#include "ui/easing/EaseMethods.h"
#include "ui/easing/EasingFunctions.h"

namespace {

using vg::ConcreteEaseMethods;
using vg::EaseMethods;
using vg::EaseStyle;
using vg::EasingFunctions;
using Curve = float (*)(float, float, float, float);

// Every style with the curve it must select, in enumeration order.
const std::vector<std::pair<EaseStyle, Curve>>& StyleTable() {
    using C = ConcreteEaseMethods;
    using S = EaseStyle;
    // A row's index must equal the numeric value of its style, because the selection test compares
    // the two. A new style therefore needs its row at the matching position, not just anywhere in
    // the table.
    static const std::vector<std::pair<EaseStyle, Curve>> table = {
        {S::Linear, &C::LinearEaseNone},
        {S::LinearEaseIn, &C::LinearEaseIn},
        {S::LinearEaseOut, &C::LinearEaseOut},
        {S::LinearEaseInOut, &C::LinearEaseInOut},
        {S::BackEaseIn, &C::BackEaseIn},
        {S::BackEaseOut, &C::BackEaseOut},
        {S::BackEaseInOut, &C::BackEaseInOut},
        {S::BounceEaseIn, &C::BounceEaseIn},
        {S::BounceEaseOut, &C::BounceEaseOut},
        {S::BounceEaseInOut, &C::BounceEaseInOut},
        {S::CircleEaseIn, &C::CircleEaseIn},
        {S::CircleEaseOut, &C::CircleEaseOut},
        {S::CircleEaseInOut, &C::CircleEaseInOut},
        {S::CubicEaseIn, &C::CubicEaseIn},
        {S::CubicEaseOut, &C::CubicEaseOut},
        {S::CubicEaseInOut, &C::CubicEaseInOut},
        {S::ElasticEaseIn, &C::ElasticEaseIn},
        {S::ElasticEaseOut, &C::ElasticEaseOut},
        {S::ElasticEaseInOut, &C::ElasticEaseInOut},
        {S::ExpoEaseIn, &C::ExpoEaseIn},
        {S::ExpoEaseOut, &C::ExpoEaseOut},
        {S::ExpoEaseInOut, &C::ExpoEaseInOut},
        {S::QuadEaseIn, &C::QuadEaseIn},
        {S::QuadEaseOut, &C::QuadEaseOut},
        {S::QuadEaseInOut, &C::QuadEaseInOut},
        {S::QuartEaseIn, &C::QuartEaseIn},
        {S::QuartEaseOut, &C::QuartEaseOut},
        {S::QuartEaseInOut, &C::QuartEaseInOut},
        {S::QuintEaseIn, &C::QuintEaseIn},
        {S::QuintEaseOut, &C::QuintEaseOut},
        {S::QuintEaseInOut, &C::QuintEaseInOut},
        {S::SineEaseIn, &C::SineEaseIn},
        {S::SineEaseOut, &C::SineEaseOut},
        {S::SineEaseInOut, &C::SineEaseInOut},
        {S::StrongEaseIn, &C::StrongEaseIn},
        {S::StrongEaseOut, &C::StrongEaseOut},
        {S::StrongEaseInOut, &C::StrongEaseInOut},
    };
    return table;
}

TEST(EaseMethods, GetEaseSelectsTheSameNamedSharedCurve) {
    // The fixed count makes a style that is added or removed show up here, even when the remaining
    // rows still agree with each other.
    ASSERT_EQ(StyleTable().size(), 37u);
    for (size_t i = 0; i < StyleTable().size(); ++i) {
        auto [style, curve] = StyleTable()[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(static_cast<int>(style), static_cast<int>(i));
        // The two calls must return the same address, so callers may keep the pointer or compare
        // it; a version that built a new object per call would fail the check below.
        const vg::Ease* ease = EaseMethods::GetEase(style);
        ASSERT_NE(ease, nullptr);
        EXPECT_EQ(ease, EaseMethods::GetEase(style)) << "made once and shared";
        // The start of 1 and change of 2 catch a curve that drops or swaps those arguments: the
        // linear curve at 0.5 must give 1 + 2 * 0.5 = 2.
        for (float t : {0.13f, 0.5f, 0.77f}) EXPECT_FLOAT_EQ((*ease)(t, 1, 2, 1), curve(t, 1, 2, 1));
    }
    // The named accessors hand out the very objects that GetEase returns, checked for the first
    // and the last style.
    EXPECT_EQ(EaseMethods::GetEase(EaseStyle::Linear), &EaseMethods::LinearEaseNone());
    EXPECT_EQ(EaseMethods::GetEase(EaseStyle::StrongEaseInOut), &EaseMethods::StrongEaseInOut());
}

TEST(EaseMethods, StyleOutsideTheEnumerationGivesNull) {
    // The valid values run from 0 to 36, so 37 is the first one past the end and -1 the first one
    // before the start.
    EXPECT_EQ(EaseMethods::GetEase(static_cast<EaseStyle>(37)), nullptr);
    EXPECT_EQ(EaseMethods::GetEase(static_cast<EaseStyle>(-1)), nullptr);
    // Value 36 is StrongEaseInOut, and it is compared with the quint curve on purpose: both names
    // must give the same numbers.
    const vg::Ease* strongInOut = EaseMethods::GetEase(static_cast<EaseStyle>(36));
    ASSERT_NE(strongInOut, nullptr);
    for (float t : {0.2f, 0.5f, 0.9f})
        EXPECT_FLOAT_EQ((*strongInOut)(t, 0, 1, 1), ConcreteEaseMethods::QuintEaseInOut(t, 0, 1, 1));
}

TEST(ConcreteEaseMethods, EveryCurveRunsFromInitialValueToItsEnd) {
    // A negative change makes the curves run downwards, from 3 to -2, and a duration other than 1
    // shows that time is divided by it.
    const float b = 3, c = -5, d = 2;
    for (auto [style, curve] : StyleTable()) {
        SCOPED_TRACE(static_cast<int>(style));
        EXPECT_NEAR(curve(0, b, c, d), b, 1e-4f);
        // ExpoEaseIn stops a thousandth of the change short of its target. Here it ends at 3 -
        // 4.995 = -1.995 instead of -2, a gap of 0.005 that the tolerance of 0.0001 would not
        // hide.
        float end = style == EaseStyle::ExpoEaseIn ? b + 0.999f * c : b + c;
        EXPECT_NEAR(curve(d, b, c, d), end, 1e-4f);
    }
}

TEST(ConcreteEaseMethods, ExpoEaseInEndPoints) {
    // The comparison is exact because time zero has to return the start itself; a small
    // exponential remainder would already fail.
    EXPECT_EQ(ConcreteEaseMethods::ExpoEaseIn(0, 7, 10, 1), 7.0f);  // exactly b
    EXPECT_FLOAT_EQ(ConcreteEaseMethods::ExpoEaseIn(1, 7, 10, 1), 7 + 0.999f * 10);
}

TEST(ConcreteEaseMethods, KnownValuesHalfWay) {
    using C = ConcreteEaseMethods;
    struct Case {
        const char* name;
        Curve curve;
        float expected;
    };
    // With start 0, change 1 and duration 1 the result is the bare eased fraction. The powers
    // follow directly, such as 0.5^3 = 0.125 for CubicIn and 1 - 0.125 = 0.875 for CubicOut. In
    // and out forms mirror each other, so each such pair adds up to 1, also where a curve leaves
    // the range: -0.0876975 + 1.0876975 for Back.
    const Case cases[] = {
        {"QuadIn", &C::QuadEaseIn, 0.25f},
        {"QuadOut", &C::QuadEaseOut, 0.75f},
        {"QuadInOut", &C::QuadEaseInOut, 0.5f},
        {"CubicIn", &C::CubicEaseIn, 0.125f},
        {"CubicOut", &C::CubicEaseOut, 0.875f},
        {"QuartIn", &C::QuartEaseIn, 0.0625f},
        {"QuartOut", &C::QuartEaseOut, 0.9375f},
        {"QuintIn", &C::QuintEaseIn, 0.03125f},
        {"QuintOut", &C::QuintEaseOut, 0.96875f},
        {"StrongOut", &C::StrongEaseOut, 0.96875f},
        {"CircleIn", &C::CircleEaseIn, 1 - std::sqrt(0.75f)},
        {"CircleOut", &C::CircleEaseOut, std::sqrt(0.75f)},
        {"SineIn", &C::SineEaseIn, 1 - std::cos(3.14159265f / 4)},
        {"SineOut", &C::SineEaseOut, std::sin(3.14159265f / 4)},
        {"SineInOut", &C::SineEaseInOut, 0.5f},
        {"ExpoOut", &C::ExpoEaseOut, 0.96875f},
        {"ExpoInOut", &C::ExpoEaseInOut, 0.5f},
        {"BounceOut", &C::BounceEaseOut, 0.765625f},
        {"BounceIn", &C::BounceEaseIn, 0.234375f},
        {"BackIn", &C::BackEaseIn, -0.0876975f},
        {"BackOut", &C::BackEaseOut, 1.0876975f},
        {"ElasticIn", &C::ElasticEaseIn, -0.015625f},
        {"ElasticOut", &C::ElasticEaseOut, 1.015625f},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.curve(0.5f, 0, 1, 1), c.expected, 1e-5f) << c.name;
}

TEST(ConcreteEaseMethods, FullFormsTakeTheirShapeParameters) {
    // A stronger overshoot dips further below the start.
    EXPECT_LT(ConcreteEaseMethods::BackEaseInFull(0.3f, 0, 1, 1, 3),
              ConcreteEaseMethods::BackEaseIn(0.3f, 0, 1, 1));
    // Default period and amplitude are the plain curve.
    EXPECT_FLOAT_EQ(ConcreteEaseMethods::ElasticEaseOutFull(0.4f, 0, 1, 1, 0, 0),
                    ConcreteEaseMethods::ElasticEaseOut(0.4f, 0, 1, 1));
    // The in-out form is given 0.45 as its last shape argument where the out form above is given
    // 0; with that value it matches the plain in-out curve.
    EXPECT_FLOAT_EQ(ConcreteEaseMethods::ElasticEaseInOutFull(0.4f, 0, 1, 1, 0, 0.45f),
                    ConcreteEaseMethods::ElasticEaseInOut(0.4f, 0, 1, 1));
    // Without this check a full form that ignored its shape parameters would still pass the two
    // comparisons above.
    EXPECT_NE(ConcreteEaseMethods::ElasticEaseOutFull(0.4f, 0, 1, 1, 2, 0.5f),
              ConcreteEaseMethods::ElasticEaseOut(0.4f, 0, 1, 1));
}

TEST(EaseMethods, EasedLerpTakesAFraction) {
    // The third argument is the end value, not the change: quad at 0.5 gives 0.25, so the result
    // is 10 + (20 - 10) * 0.25 = 12.5.
    EXPECT_FLOAT_EQ(EaseMethods::EasedLerp(EaseMethods::QuadEaseIn(), 10, 20, 0.5f), 12.5f);
    // A falling range works the same way: 20 + (10 - 20) * 0.25 = 17.5.
    EXPECT_FLOAT_EQ(EaseMethods::EasedLerp(EaseMethods::LinearEaseNone(), 20, 10, 0.25f), 17.5f);
}

TEST(EaseMethods, EaseVector3WithBackEaseOutOvershootsThenSettles) {
    engine::Vector3 start(0, 0, 0), end(10, -4, 2);
    float furthest = 0;
    for (int i = 0; i <= 100; ++i) {
        // The samples cover times 0 to 2 in steps of 0.02, which is the whole duration of 2 with
        // both ends included.
        engine::Vector3 v = EaseMethods::EaseVector3(EaseMethods::BackEaseOut(), start, end, i * 0.02f, 2);
        furthest = std::max(furthest, v.x);
    }
    // Passing 10 on the way proves that the vector form does not clamp the eased fraction, unlike
    // the rotation form tested further down.
    EXPECT_GT(furthest, 10.0f);
    engine::Vector3 last = EaseMethods::EaseVector3(EaseMethods::BackEaseOut(), start, end, 2, 2);
    EXPECT_NEAR(last.x, 10, 1e-4f);
    EXPECT_NEAR(last.y, -4, 1e-4f);
    EXPECT_NEAR(last.z, 2, 1e-4f);
}

TEST(EaseMethods, EaseVector2And4ApplyPerComponent) {
    // Time 1 of 2 is half way, where quad gives 0.25. So x is 0 + 4 * 0.25 = 1 and y is 10 + 10 *
    // 0.25 = 12.5, each from its own start and end.
    auto v2 = EaseMethods::EaseVector2(EaseMethods::QuadEaseIn(), {0, 10}, {4, 20}, 1, 2);
    EXPECT_FLOAT_EQ(v2.x, 1);
    EXPECT_FLOAT_EQ(v2.y, 12.5f);
    auto v4 = EaseMethods::EaseVector4(EaseMethods::LinearEaseNone(), {0, 0, 0, 0}, {4, 8, -4, 1}, 0.5f, 1);
    EXPECT_FLOAT_EQ(v4.y, 4);
    EXPECT_FLOAT_EQ(v4.z, -2);
}

TEST(EaseMethods, EaseQuaternionClampsTheFraction) {
    engine::Quaternion a(1, 0, 0, 0);
    // The second rotation is a quarter turn about y, so the linear midpoint between it and the
    // unrotated start must be an eighth of a turn.
    engine::Quaternion b = glm::angleAxis(engine::kPi / 2, engine::Vector3(0, 1, 0));
    engine::Quaternion half = EaseMethods::EaseQuaternion(EaseMethods::LinearEaseNone(), a, b, 0.5f, 1);
    EXPECT_NEAR(glm::angle(half), engine::kPi / 4, 1e-4f);
    // Back overshoots past 1 here; the rotation stops at the end.
    float t = 0.7f;
    // Guards the premise of the test: if the curve did not exceed 1 at this time, the clamp would
    // not be exercised and the check below would mean nothing.
    ASSERT_GT(EaseMethods::BackEaseOut()(t, 0, 1, 1), 1.0f);
    engine::Quaternion over = EaseMethods::EaseQuaternion(EaseMethods::BackEaseOut(), a, b, t, 1);
    // The absolute value is needed because a quaternion and its negation describe the same
    // rotation, so a dot product of -1 is a match too.
    EXPECT_NEAR(std::fabs(glm::dot(over, b)), 1.0f, 1e-5f);
}

struct StepCurve {
    float Evaluate(float t) const { return t < 0.5f ? 0.0f : 3.0f; }
};

TEST(EaseMethods, FromAnimationCurveReadsTheCurveAtCurrentOnly) {
    vg::Ease fromObject = EaseMethods::FromAnimationCurve(StepCurve{});
    // The start, change and duration of 100, 100 and 9 must have no effect. If time were divided
    // by the duration, the next check would read the curve at 0.7 / 9 and get 0 instead of 3.
    EXPECT_FLOAT_EQ(fromObject(0.2f, 100, 100, 9), 0);
    EXPECT_FLOAT_EQ(fromObject(0.7f, 100, 100, 9), 3);
    vg::Ease fromCurve = EaseMethods::FromAnimationCurve(engine::AnimationCurve::Linear(0, 0, 1, 10));
    // The line rises from 0 to 10 over one unit, so 0.5 reads 5; dividing by the duration of 2
    // first would give 2.5.
    EXPECT_NEAR(fromCurve(0.5f, -3, 8, 2), 5, 1e-4f);
    vg::Ease fromFunction =
        EaseMethods::FromAnimationCurve(std::function<float(float)>([](float t) { return 2 * t; }));
    EXPECT_FLOAT_EQ(fromFunction(0.25f, 7, 7, 7), 0.5f);
}

TEST(EaseMethods, CubicBezierUsesTheBernsteinPolynomial) {
    // The four numbers are control values in one dimension. At half time the weights are 1/8, 3/8,
    // 3/8 and 1/8, so 0, 1, 1, 1 blend to 0.875 and the middle check expects 2 + 4 * 0.875 = 5.5.
    vg::Ease bezier = EaseMethods::CubicBezier(0, 1, 1, 1);
    EXPECT_FLOAT_EQ(bezier(0, 2, 4, 2), 2);
    EXPECT_FLOAT_EQ(bezier(1, 2, 4, 2), 2 + 4 * 0.875f);
    EXPECT_FLOAT_EQ(bezier(2, 2, 4, 2), 6);
}

TEST(EasingFunctions, EveryCurveGivesStartAtZeroAndEndAtOne) {
    for (int i = 0; i <= 31; ++i) {
        SCOPED_TRACE(i);
        auto f = EasingFunctions::GetEasingFunction(static_cast<EasingFunctions::EaseFunctionType>(i));
        // The second argument is where the curve ends, so a function that treated it as a change
        // would arrive at 8 and fail the check at fraction 1.
        EXPECT_NEAR(f(2, 6, 0), 2, 1e-4f);
        EXPECT_NEAR(f(2, 6, 1), 6, 1e-4f);
    }
}

TEST(EasingFunctions, SelectionByType) {
    using T = EasingFunctions::EaseFunctionType;
    EXPECT_EQ(EasingFunctions::GetEasingFunction(T::easeInOutCubic), &EasingFunctions::easeInOutCubic);
    EXPECT_EQ(EasingFunctions::GetEasingFunction(T::spring), &EasingFunctions::spring);
    EXPECT_EQ(EasingFunctions::GetEasingFunction(T::easeInOutElastic), &EasingFunctions::easeInOutElastic);
    // Punch takes only an amplitude and a fraction, so it does not fit the three-argument pointer
    // that is returned here; its type yields linear instead.
    EXPECT_EQ(EasingFunctions::GetEasingFunction(T::punch), &EasingFunctions::linear);
    // A number without a curve also gives linear, so the caller gets something it can call rather
    // than a null pointer.
    EXPECT_EQ(EasingFunctions::GetEasingFunction(static_cast<T>(40)), &EasingFunctions::linear);
}

TEST(EasingFunctions, KnownValues) {
    EXPECT_FLOAT_EQ(EasingFunctions::easeInOutCubic(0, 1, 0.5f), 0.5f);
    // In the first half the curve is 4 * t^3, so 0.25 gives 0.0625, and 8 * 0.0625 = 0.5.
    EXPECT_FLOAT_EQ(EasingFunctions::easeInOutCubic(0, 8, 0.25f), 0.5f);
    EXPECT_FLOAT_EQ(EasingFunctions::easeInQuad(0, 10, 0.5f), 2.5f);
    EXPECT_FLOAT_EQ(EasingFunctions::easeOutBounce(0, 1, 0.5f), 0.765625f);
    EXPECT_NEAR(EasingFunctions::easeOutElastic(0, 1, 0.5f), 1.015625f, 1e-5f);
    // A quarter of the whole is the middle of the first half, which puts -0.5 into the decaying
    // sine. The sine comes to 0.5, so the value is -0.5 * 0.03125 * 0.5 = -0.0078125, slightly
    // below the start.
    EXPECT_NEAR(EasingFunctions::easeInOutElastic(0, 1, 0.25f),
                -0.5f * std::pow(2.0f, -5) * std::sin((-0.5f - 0.075f) * 2 * 3.14159265f / 0.3f), 1e-5f);
    EXPECT_FLOAT_EQ(EasingFunctions::linear(0, 10, 1.5f), 10);  // clamped
    EXPECT_FLOAT_EQ(EasingFunctions::linear(0, 10, -1), 0);
    EXPECT_GT(EasingFunctions::easeOutBack(0, 1, 0.7f), 1.0f);
    EXPECT_GT(EasingFunctions::spring(0, 1, 0.6f), 1.0f);  // springs past the end
    // A fraction above 1 is held at 1, so the spring rests exactly on the end value.
    EXPECT_FLOAT_EQ(EasingFunctions::spring(0, 1, 2), 1);
}

TEST(EasingFunctions, PunchAndClerp) {
    // Punch returns an offset that starts and ends at exactly zero, so an object shaken by it
    // comes back to where it was.
    EXPECT_EQ(EasingFunctions::punch(2, 0), 0);
    EXPECT_EQ(EasingFunctions::punch(2, 1), 0);
    EXPECT_NE(EasingFunctions::punch(2, 0.1f), 0);
    // Across 0/360 the shorter way.
    EXPECT_FLOAT_EQ(EasingFunctions::clerp(350, 10, 0.5f), 360);
    // From 10 to 350 the shorter way is 20 degrees backwards, and half of that leads to 0. The
    // case above moves forwards to 360, which shows that results are not wrapped back into the
    // range.
    EXPECT_FLOAT_EQ(EasingFunctions::clerp(10, 350, 0.5f), 0);
    // A difference of 40 does not cross the seam, so this is plain interpolation.
    EXPECT_FLOAT_EQ(EasingFunctions::clerp(10, 50, 0.5f), 30);
}

}  // namespace
