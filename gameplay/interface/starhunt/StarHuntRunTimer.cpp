/*
 * Counts a time down frame by frame and redraws it as a number and a fill after each step. Setup
 * activates the entity before it starts the routine. Stop only clears a flag, which the routine
 * reads on its next frame and then leaves without the finish action.
 */
#include "gameplay/interface/starhunt/StarHuntRunTimer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Entity.h"
#include "engine/core/Time.h"

namespace vg {

void StarHuntRunTimer::Setup(float totalSeconds, std::function<void()> onFinish) {
    _total = totalSeconds;
    _left = totalSeconds;
    _onFinish = std::move(onFinish);
    _running = true;
    GetEntity().SetActive(true);
    Show();
    StartRoutine(Countdown(), "StarHuntRunTimer");
}

void StarHuntRunTimer::Stop() {
    _running = false;
}

void StarHuntRunTimer::Show() {
    // Rounds down: 59.9 shows 59, and 0 stands during the last second. The clamp keeps an
    // overshooting last frame from showing -1.
    if (auto* text = _timer.Get()) text->text = std::to_string(int(std::floor(std::max(_left, 0.f))));
    if (auto* counter = _counter.Get())
        counter->fillAmount = _total > 0 ? std::max(_left, 0.f) / _total : 0.f;
}

engine::Routine StarHuntRunTimer::Countdown() {
    // A total of 0 or less finishes on the next frame.
    do {
        co_await engine::NextFrame{};
        if (!_running) co_return;
        _left -= engine::Time::DeltaTime();
        Show();
    } while (_left > 0);
    _running = false;
    if (_onFinish) _onFinish();
}

}  // namespace vg
