/*
 * Holds the frame-time values in one static State that the Time getters read and the setters
 * adjust, and answers wall-clock queries from replaceable sources. A clock with no source
 * installed falls back to the system clock.
 */
#include "engine/core/Time.h"

#include <ctime>

namespace engine {

Time::State& Time::Current() {
    static State state;
    return state;
}

float Time::DeltaTime() { return Current().delta; }
float Time::UnscaledDeltaTime() { return Current().unscaledDelta; }
float Time::TimeScale() { return Current().timeScale; }
void Time::SetTimeScale(float scale) { Current().timeScale = scale < 0 ? 0 : scale; }
double Time::TimeSinceStart() { return Current().time; }
double Time::UnscaledTimeSinceStart() { return Current().unscaledTime; }
double Time::TimeSinceSceneLoad() { return Current().time - Current().sceneLoadTime; }
float Time::FixedDeltaTime() { return Current().fixedDelta; }
// Zero or a negative step is replaced by 0.02 s, the value State starts with.
void Time::SetFixedDeltaTime(float seconds) { Current().fixedDelta = seconds > 0 ? seconds : 0.02f; }
long Time::FrameCount() { return Current().frameCount; }
int Time::TargetFrameRate() { return Current().targetFrameRate; }
void Time::SetTargetFrameRate(int framesPerSecond) { Current().targetFrameRate = framesPerSecond; }

namespace {
std::function<Clock::TimePoint()>& UtcSource() {
    static std::function<Clock::TimePoint()> source;
    return source;
}
std::function<Clock::TimePoint()>& LocalSource() {
    static std::function<Clock::TimePoint()> source;
    return source;
}
}  // namespace

Clock::TimePoint Clock::UtcNow() {
    return UtcSource() ? UtcSource()() : std::chrono::system_clock::now();
}

Clock::TimePoint Clock::LocalNow() {
    // The two sources are independent: replacing only the UTC one leaves local time on the system
    // clock.
    if (LocalSource()) return LocalSource()();
    auto now = std::chrono::system_clock::now();
    std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    // tm_gmtoff is the offset east of UTC in seconds at this instant, daylight saving included. At
    // UTC+2 it is 7200, so 10:00 UTC becomes a point that reads 12:00 when formatted as UTC.
    return now + std::chrono::seconds(local.tm_gmtoff);
}

void Clock::SetUtcSource(std::function<TimePoint()> source) { UtcSource() = std::move(source); }
void Clock::SetLocalSource(std::function<TimePoint()> source) { LocalSource() = std::move(source); }
void Clock::Reset() {
    UtcSource() = nullptr;
    LocalSource() = nullptr;
}

}  // namespace engine
