/*
 * Measures time across any number of start and stop periods, using one clock shared by all
 * stopwatches. Replace that clock only while none is running, since a period begun on one clock
 * would otherwise end on another.
 */
#include "services/events/AnalyticsStopwatch.h"

namespace vg {

namespace {
AnalyticsStopwatch::Clock& ClockFunction() {
    static AnalyticsStopwatch::Clock clock;
    return clock;
}
}  // namespace

void AnalyticsStopwatch::SetClock(Clock clock) {
    ClockFunction() = std::move(clock);
}

std::chrono::steady_clock::time_point AnalyticsStopwatch::Now() {
    return ClockFunction() ? ClockFunction()() : std::chrono::steady_clock::now();
}

AnalyticsStopwatch AnalyticsStopwatch::StartNew() {
    AnalyticsStopwatch stopwatch;
    stopwatch.Start();
    return stopwatch;
}

void AnalyticsStopwatch::Start() {
    if (_running) return;
    _running = true;
    _startedAt = Now();
}

void AnalyticsStopwatch::Stop() {
    if (!_running) return;
    _accumulated += Now() - _startedAt;
    _running = false;
}

// Can be read while running without stopping the count. Rounding down happens once, on the sum:
// two periods of 0.6 ms read as 1, not 0.
int64_t AnalyticsStopwatch::ElapsedMilliseconds() const {
    auto total = _accumulated;
    if (_running) total += Now() - _startedAt;
    return std::chrono::duration_cast<std::chrono::milliseconds>(total).count();
}

}  // namespace vg
