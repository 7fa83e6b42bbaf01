/*
 * Checks the scalar helpers with small hand-worked cases, mostly at the edges: values outside the
 * range, equal bounds, negative input and angles that wrap at 360. SmoothDamp is the one with
 * state, as the caller keeps the velocity and passes it back in on each step.
 */
#include <gtest/gtest.h>

#include "engine/math/Mathf.h"

using namespace engine;

TEST(MathfTest, ClampLerpAndInverseLerp) {
    EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
    EXPECT_EQ(Mathf::Clamp(-1, 0, 3), 0);
    EXPECT_FLOAT_EQ(Mathf::Clamp01(1.5f), 1);
    EXPECT_FLOAT_EQ(Mathf::Lerp(2, 4, 0.25f), 2.5f);
    EXPECT_FLOAT_EQ(Mathf::Lerp(2, 4, 3), 4) << "clamped";
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(2, 4, 3), 8);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2, 4, 3), 0.5f);
    // Reversed bounds work as well: (3.5 - 4) / (2 - 4) = 0.25.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(4, 2, 3.5f), 0.25f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2, 2, 3), 0) << "no division by zero";
}

TEST(MathfTest, MoveTowardsNeverOvershoots) {
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 10, 3), 3);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, -10, 3), -3);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(9, 10, 3), 10);
    // Angles take the short way: from 350 to 10 is +20 through 360, so a step of 5 goes up to 355,
    // not down.
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350, 10, 5), 355);
}

TEST(MathfTest, RepeatPingPongAndDeltaAngle) {
    struct Case {
        float t, length, repeat, pingPong;
    };
    // Repeat wraps at the length, PingPong runs there and back over twice the length. For t = 4
    // and length 3 that is 1 and 2; for t = -1 it is 2 and 1. At t = 3 Repeat is back at 0 while
    // PingPong is at its peak.
    for (Case c : {Case{0, 3, 0, 0}, Case{2, 3, 2, 2}, Case{4, 3, 1, 2}, Case{7, 3, 1, 1}, Case{-1, 3, 2, 1},
                   Case{6, 3, 0, 0}, Case{3, 3, 0, 3}}) {
        EXPECT_NEAR(Mathf::Repeat(c.t, c.length), c.repeat, 1e-5f) << c.t;
        EXPECT_NEAR(Mathf::PingPong(c.t, c.length), c.pingPong, 1e-5f) << c.t;
    }
    struct AngleCase {
        float a, b, delta;
    };
    // The result is the signed short turn. 540 wraps to 180, and an exact half turn comes out as
    // +180, not -180.
    for (AngleCase c : {AngleCase{10, 30, 20}, AngleCase{350, 10, 20}, AngleCase{10, 350, -20},
                        AngleCase{0, 180, 180}, AngleCase{0, 540, 180}, AngleCase{-720, 90, 90}})
        EXPECT_NEAR(Mathf::DeltaAngle(c.a, c.b), c.delta, 1e-4f) << c.a << " -> " << c.b;
}

TEST(MathfTest, SignApproximatelyAndRounding) {
    EXPECT_EQ(Mathf::Sign(0), 1);
    EXPECT_EQ(Mathf::Sign(-0.1f), -1);
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 1e-8f));
    // The tolerance has to grow with the values: near 10000 neighbouring floats are already about
    // 0.001 apart.
    EXPECT_TRUE(Mathf::Approximately(10000.0f, 10000.001f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
    // Rounding goes towards minus infinity, where a plain cast to int would give 0.
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(0.2f), 1);
}

TEST(MathfTest, SmoothDampSettlesOnTheTargetWithoutOvershoot) {
    // Very different step sizes must all settle and never pass the target, even a step of 0.5 that
    // is longer than the smoothing time of 0.3.
    for (float dt : {1 / 60.0f, 0.1f, 0.5f}) {
        float value = 0, velocity = 0;
        float highest = 0;
        for (int i = 0; i < 2000; ++i) {
            value = Mathf::SmoothDamp(value, 10, velocity, 0.3f, dt);
            highest = std::max(highest, value);
        }
        EXPECT_NEAR(value, 10, 1e-3f) << dt;
        EXPECT_LE(highest, 10.0f) << dt;
    }
    // maxSpeed limits how far one step goes.
    float velocity = 0;
    // The target is 100 away, but a speed of 0.1 over one second allows 0.1 at most.
    float v = Mathf::SmoothDamp(0, 100, velocity, 0.1f, 1.0f, 0.1f);
    EXPECT_LE(v, 0.1f + 1e-4f);
    // A zero time step leaves the value where it is.
    velocity = 0;
    EXPECT_FLOAT_EQ(Mathf::SmoothDamp(3, 10, velocity, 0.3f, 0), 3);
    Vector3 vel(0);
    Vector3 p = Mathf::SmoothDamp(Vector3(0), Vector3(1, 2, 3), vel, 0.2f, 0.05f);
    // Each component closes a similar share of its own distance, so z, with three times as far to
    // go, must be ahead of x.
    EXPECT_GT(p.z, p.x);
}
