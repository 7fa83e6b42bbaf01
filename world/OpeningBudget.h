#pragma once
// The share of a frame that the world's opening work (generation, meshing) takes before it
// yields to the next frame: bounded by time rather than by a count of steps, so a fast device
// opens in few frames and a slow one still draws its loading screen. A unit of work always runs
// before the check, so every frame makes progress.

#include <chrono>

namespace vg {

class OpeningBudget {
public:
    static constexpr double DefaultSeconds = 0.025;
    // The share for budgets started from now on (0: yield after every unit of work).
    static void SetSeconds(double seconds) { Share() = seconds > 0 ? seconds : 0; }
    static double Seconds() { return Share(); }

    OpeningBudget() : _seconds(Seconds()), _start(Clock::now()) {}
    // The frame's share is used up.
    bool Spent() const { return std::chrono::duration<double>(Clock::now() - _start).count() >= _seconds; }
    // A new frame: its share starts now.
    void Restart() { _start = Clock::now(); }

private:
    using Clock = std::chrono::steady_clock;
    static double& Share() {
        static double share = DefaultSeconds;
        return share;
    }
    double _seconds;
    Clock::time_point _start;
};

}  // namespace vg
