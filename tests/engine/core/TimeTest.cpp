/*
 * Checks the time values a runtime publishes and the replaceable clock. Time is read through
 * static functions, so its settings are shared state that a new Runtime resets; the tests build a
 * fresh one before relying on defaults. Step feeds in the frame length, and the scaled and
 * unscaled totals grow from it.
 */
#include <gtest/gtest.h>

#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

using namespace engine;

TEST(TimeTest, DeltaIsScaledAndUnscaledFrameByFrame) {
    struct Case {
        float scale;
        float dt;
        float delta;
    };
    // With scale 0.5 a step of 0.25 gives a delta of 0.125, so two steps total 0.25 scaled and 0.5
    // unscaled. A negative scale acts like 0: scaled time stands still while frames and unscaled
    // time go on.
    for (Case c : {Case{1, 0.25f, 0.25f}, Case{0.5f, 0.25f, 0.125f}, Case{0, 0.25f, 0}, Case{2, 0.25f, 0.5f},
                   Case{-1, 0.25f, 0}}) {
        Runtime rt;
        Time::SetTimeScale(c.scale);
        rt.Step(c.dt);
        rt.Step(c.dt);
        EXPECT_FLOAT_EQ(Time::DeltaTime(), c.delta) << c.scale;
        EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), c.dt);
        EXPECT_DOUBLE_EQ(Time::TimeSinceStart(), 2.0 * c.delta);
        EXPECT_DOUBLE_EQ(Time::UnscaledTimeSinceStart(), 2.0 * c.dt);
        EXPECT_EQ(Time::FrameCount(), 2);
    }
}

TEST(TimeTest, ANewRuntimeStartsFromZeroAndNegativeStepsCountAsZero) {
    {
        // Leaves non-default settings and elapsed time behind, so the checks after this block fail
        // if any of it carries over.
        Runtime rt;
        Time::SetTimeScale(3);
        Time::SetTargetFrameRate(30);
        rt.Step(1);
    }
    Runtime rt;
    EXPECT_EQ(Time::FrameCount(), 0);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1);
    EXPECT_EQ(Time::TargetFrameRate(), 60);
    // The frame is still counted, but time must not run backwards.
    rt.Step(-1);
    EXPECT_EQ(Time::FrameCount(), 1);
    EXPECT_DOUBLE_EQ(Time::TimeSinceStart(), 0);
}

TEST(TimeTest, TargetFrameRateAndFixedDeltaSettings) {
    Runtime rt;
    Time::SetTargetFrameRate(30);
    EXPECT_EQ(Time::TargetFrameRate(), 30);
    Time::SetFixedDeltaTime(0.05f);
    EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), 0.05f);
    Time::SetFixedDeltaTime(0);  // refused: it would spin the fixed loop
    EXPECT_GT(Time::FixedDeltaTime(), 0);
}

TEST(TimeTest, FixedStepSeesTheFixedDeltaAndFrameSeesTheFrameDelta) {
    struct Reader : Component {
        // The value -1 is no valid delta, so a callback that never ran is noticed.
        float fixed = -1, frame = -1;
        // DeltaTime() depends on the phase that asks: 0.125 here and 0.25 in OnFrame, within the
        // same Step.
        void OnFixedStep() override { fixed = Time::DeltaTime(); }
        void OnFrame() override { frame = Time::DeltaTime(); }
    };
    Runtime rt;
    Time::SetFixedDeltaTime(0.125f);
    auto* r = Entity::Create("r")->AddComponent<Reader>();
    rt.Step(0.25f);
    EXPECT_FLOAT_EQ(r->fixed, 0.125f);
    EXPECT_FLOAT_EQ(r->frame, 0.25f);
}

TEST(ClockTest, SourcesAreInjectableAndReset) {
    using namespace std::chrono;
    Clock::TimePoint day = sys_days{year{2026} / 1 / 15} + hours{10};
    // day is captured by reference, so moving it forward below changes what the clock reports.
    Clock::SetUtcSource([&] { return day; });
    Clock::SetLocalSource([&] { return day + hours{2}; });
    EXPECT_EQ(Clock::UtcNow(), day);
    EXPECT_EQ(Clock::LocalNow(), day + hours{2});
    day += hours{24};
    EXPECT_EQ(Clock::UtcNow(), day) << "the source is asked every time";
    // Puts the system clock back before day, which both sources refer to, goes out of scope.
    Clock::Reset();
    auto now = system_clock::now();
    // The two readings are taken at slightly different moments, so they are compared with a
    // tolerance.
    EXPECT_LT(abs(duration_cast<seconds>(Clock::UtcNow() - now).count()), 5);
    // Local time differs from UTC by at most a day's offset.
    EXPECT_LE(abs(duration_cast<hours>(Clock::LocalNow() - Clock::UtcNow()).count()), 14);
}
