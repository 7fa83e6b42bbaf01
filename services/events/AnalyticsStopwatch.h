#pragma once
// A stopwatch of the session statistics: it accumulates time while started; starting a running
// one changes nothing, stopping pauses it; its reading is the total in whole milliseconds. Tests
// replace the clock.

#include <chrono>
#include <cstdint>
#include <functional>

namespace vg {

class AnalyticsStopwatch {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    static AnalyticsStopwatch StartNew();
    void Start();
    void Stop();
    bool IsRunning() const { return _running; }
    int64_t ElapsedMilliseconds() const;
    float ElapsedSeconds() const { return static_cast<float>(ElapsedMilliseconds()) / 1000.0f; }

    // Empty restores the steady clock.
    static void SetClock(Clock clock);
    static std::chrono::steady_clock::time_point Now();

private:
    bool _running = false;
    std::chrono::steady_clock::time_point _startedAt{};
    std::chrono::steady_clock::duration _accumulated{};
};

}  // namespace vg
