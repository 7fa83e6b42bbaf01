/*
 * Checks the two types that are evaluated over time from sorted keys: AnimationCurve, which joins
 * float keys with Hermite segments, and Gradient, which keeps colour and alpha keys apart.
 * Expected values are worked out by hand at key times, between keys and beyond both ends, where
 * the nearest key's value holds. Empty, single-key and zero-length inputs must give defined
 * results too.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Gradient.h"

using namespace engine;

// With s = (t - 1) / 2, t = 1.5 gives s = 0.25, so smoothstep is 0.1875 - 0.03125 = 0.15625 and
// the eased value is 11.5625, against 12.5 on the straight line.
TEST(AnimationCurveTest, LinearAndEaseInOutWithClampedEnds) {
    AnimationCurve linear = AnimationCurve::Linear(1, 10, 3, 20);
    AnimationCurve ease = AnimationCurve::EaseInOut(1, 10, 3, 20);
    struct Case {
        float t, linear, ease;
    };
    // Ease in-out with flat ends is smoothstep: 3s^2 - 2s^3.
    for (Case c : {Case{-5, 10, 10}, Case{1, 10, 10}, Case{1.5f, 12.5f, 10 + 10 * 0.15625f}, Case{2, 15, 15},
                   Case{2.5f, 17.5f, 10 + 10 * 0.84375f}, Case{3, 20, 20}, Case{99, 20, 20}}) {
        EXPECT_NEAR(linear.Evaluate(c.t), c.linear, 1e-4f) << c.t;
        EXPECT_NEAR(ease.Evaluate(c.t), c.ease, 1e-4f) << c.t;
    }
    // Flat at the ends, steepest in the middle.
    float d = 1e-3f;
    EXPECT_NEAR((ease.Evaluate(1 + d) - ease.Evaluate(1)) / d, 0, 0.05f);
    // Smoothstep has slope 1.5 at its middle; scaled by 10 units of value over 2 of time that is
    // 7.5.
    EXPECT_NEAR((ease.Evaluate(2 + d) - ease.Evaluate(2 - d)) / (2 * d), 7.5f, 0.05f);
}

TEST(AnimationCurveTest, HermiteSegmentsFollowTheKeysTangents) {
    // Value 0 -> 0 with slope 1 leaving and slope -1 arriving: a hump with peak 0.25 at the middle.
    AnimationCurve hump({Keyframe(0, 0, 0, 1), Keyframe(1, 0, -1, 0)});
    // Between two keys of value 0, the middle of a segment is (slope out - slope in) * length / 8,
    // so (1 + 1) * 1 / 8 = 0.25. A length of 2 doubles it to 0.5.
    EXPECT_NEAR(hump.Evaluate(0.5f), 0.25f, 1e-5f);
    EXPECT_NEAR(hump.Evaluate(0.001f) / 0.001f, 1, 0.01f);
    // Tangents scale with the segment length: over two seconds the same slopes make twice the hump.
    AnimationCurve wide({Keyframe(0, 0, 0, 1), Keyframe(2, 0, -1, 0)});
    EXPECT_NEAR(wide.Evaluate(1), 0.5f, 1e-5f);
    // Three keys: each segment uses its own pair.
    AnimationCurve three({Keyframe(0, 0), Keyframe(1, 1), Keyframe(2, 0)});
    EXPECT_NEAR(three.Evaluate(1), 1, 1e-6f);
    EXPECT_NEAR(three.Evaluate(0.5f), 0.5f, 1e-6f);
    EXPECT_NEAR(three.Evaluate(1.5f), 0.5f, 1e-6f);
}

TEST(AnimationCurveTest, InfiniteTangentMakesAStep) {
    float inf = std::numeric_limits<float>::infinity();
    // The infinite slopes sit on the two sides facing the segment: leaving the first key and
    // arriving at the second. The first value holds right up to the second key's time.
    AnimationCurve step({Keyframe(0, 1, 0, inf), Keyframe(1, 5, inf, 0)});
    EXPECT_FLOAT_EQ(step.Evaluate(0.99f), 1);
    EXPECT_FLOAT_EQ(step.Evaluate(1), 5);
}

TEST(AnimationCurveTest, KeysStaySortedAndDegenerateCurvesAreSafe) {
    AnimationCurve curve;
    EXPECT_FLOAT_EQ(curve.Evaluate(3), 0);
    // AddKey returns the index at which the key landed after sorting. The key at time 0 therefore
    // also gets index 0 and pushes the one at time 2 back.
    EXPECT_EQ(curve.AddKey(2, 20), 0);
    EXPECT_FLOAT_EQ(curve.Evaluate(-1), 20) << "one key holds its value";
    EXPECT_EQ(curve.AddKey(0, 0), 0);
    EXPECT_EQ(curve.AddKey(1, 10), 1);
    EXPECT_EQ(curve.AddKey(1, 99), -1) << "a second key at the same time is refused";
    ASSERT_EQ(curve.Length(), 3);
    EXPECT_FLOAT_EQ(curve.Keys()[2].time, 2);
    curve.RemoveKey(1);
    // An index outside the list is ignored, so only the call before it shortens the curve.
    curve.RemoveKey(7);
    EXPECT_EQ(curve.Length(), 2);
    AnimationCurve unsorted({Keyframe(1, 1), Keyframe(0, 0)});
    EXPECT_FLOAT_EQ(unsorted.Keys()[0].time, 0);
    // Both keys fall on time 1, where a division by the length would give no finite number. Which
    // value wins is left open here.
    AnimationCurve zeroLength = AnimationCurve::EaseInOut(1, 3, 1, 7);
    EXPECT_TRUE(std::isfinite(zeroLength.Evaluate(1)));
    EXPECT_FLOAT_EQ(AnimationCurve::Linear(0, 2, 0, 2).Evaluate(0), 2);
}

TEST(GradientTest, BlendsColourAndAlphaKeysSeparately) {
    Gradient g;
    // The colour keys are out of order on purpose: evaluation must still run green at 0, red at
    // 0.5, blue at 1.
    g.SetKeys({{Color::Red(), 0.5f}, {Color::Blue(), 1.0f}, {Color::Green(), 0.0f}}, {{0, 0}, {1, 0.25f}});
    struct Case {
        float t;
        Color expected;
    };
    // Colour and alpha use their own neighbours. At 0.125 the colour is a quarter of the way from
    // green to red, (0.25, 0.75, 0), while alpha is halfway to its key at 0.25, so 0.5.
    for (Case c : {Case{-1, {0, 1, 0, 0}}, Case{0, {0, 1, 0, 0}}, Case{0.25f, {0.5f, 0.5f, 0, 1}},
                   Case{0.5f, {1, 0, 0, 1}}, Case{0.75f, {0.5f, 0, 0.5f, 1}}, Case{2, {0, 0, 1, 1}},
                   Case{0.125f, {0.25f, 0.75f, 0, 0.5f}}}) {
        Color got = g.Evaluate(c.t);
        EXPECT_NEAR(got.r, c.expected.r, 1e-5f) << c.t;
        EXPECT_NEAR(got.g, c.expected.g, 1e-5f) << c.t;
        EXPECT_NEAR(got.b, c.expected.b, 1e-5f) << c.t;
        EXPECT_NEAR(got.a, c.expected.a, 1e-5f) << c.t;
    }
}

TEST(GradientTest, FixedModeHoldsTheNextKeyAndDefaultsAreWhite) {
    Gradient g;
    EXPECT_EQ(g.Evaluate(0.3f), Color::White());
    g.mode = GradientMode::Fixed;
    g.SetKeys({{Color::Red(), 0.25f}, {Color::Blue(), 0.75f}}, {{1, 0}});
    // Fixed mode takes the first key at or after the time: 0.25 is still red, 0.3 is already blue,
    // and past the last key blue stays.
    EXPECT_EQ(g.Evaluate(0.1f), Color::Red());
    EXPECT_EQ(g.Evaluate(0.25f), Color::Red());
    EXPECT_EQ(g.Evaluate(0.3f), Color::Blue());
    EXPECT_EQ(g.Evaluate(0.9f), Color::Blue());
    g.SetKeys({}, {});
    EXPECT_EQ(g.Evaluate(0.5f), Color::White()) << "no keys: white";
}
