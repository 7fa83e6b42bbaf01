#pragma once
// Frame time as the game reads it, and the injectable wall clocks.

#include <chrono>
#include <functional>

namespace engine {

class Time {
public:
    // Seconds of the last frame, scaled by TimeScale.
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float TimeScale();
    static void SetTimeScale(float scale);
    // Scaled seconds since the runtime started.
    static double TimeSinceStart();
    static double UnscaledTimeSinceStart();
    static double TimeSinceSceneLoad();
    static float FixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static long FrameCount();
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

private:
    friend class Runtime;
    struct State {
        float delta = 0, unscaledDelta = 0, timeScale = 1, fixedDelta = 0.02f;
        double time = 0, unscaledTime = 0, sceneLoadTime = 0;
        long frameCount = 0;
        int targetFrameRate = 60;
    };
    static State& Current();
};

// Wall clocks. Tests replace them to walk through days.
class Clock {
public:
    using TimePoint = std::chrono::system_clock::time_point;
    static TimePoint UtcNow();
    // Local time as a point on the same scale (UTC shifted by the local offset).
    static TimePoint LocalNow();
    static void SetUtcSource(std::function<TimePoint()> source);
    static void SetLocalSource(std::function<TimePoint()> source);
    static void Reset();
};

}  // namespace engine
