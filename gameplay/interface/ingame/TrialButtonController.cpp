#include "gameplay/interface/ingame/TrialButtonController.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Time.h"

namespace vg {

void TrialButtonController::Setup(bool hasTrial, float totalTrialTime, std::function<void()> onTouch,
                                  std::function<void()> onTimerFinish, bool isGameplay) {
    _isGameplay = isGameplay;
    if (auto* holder = _holder.Get()) holder->SetActive(hasTrial);
    if (!hasTrial) return;
    _totalTrialTime = totalTrialTime;
    // The button runs the latest touch action; a second set-up adds no second handler.
    _onTouch = std::move(onTouch);
    if (auto* button = _timerButton.Get(); button && !_touchBound) {
        _touchBound = true;
        button->onClick.AddListener([this] {
            if (_onTouch) _onTouch();
        });
    }
    _onTimerFinish = std::move(onTimerFinish);
    if (auto* counter = _counter.Get()) counter->fillAmount = 1;
    StopAllRoutines();
    StartRoutine(Countdown());
}

void TrialButtonController::StopCountdown() {
    StopAllRoutines();
    _running = false;
    if (auto* holder = _holder.Get()) holder->SetActive(false);
}

std::string TrialButtonController::Clock(float secondsLeft) {
    const int whole = int(std::ceil(std::max(0.0f, secondsLeft)));
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", whole / 60, whole % 60);
    return text;
}

engine::Routine TrialButtonController::Countdown() {
    // The first step runs inside Setup; the finish is never run from there, so a caller that
    // sets the widget up sees its own set-up complete before the finish action.
    float t = 0;
    bool first = true;
    _running = true;
    while (true) {
        _elapsed = t;
        if (t >= _totalTrialTime) {
            if (first) co_await engine::NextFrame{};
            _running = false;
            if (auto* counter = _counter.Get()) counter->fillAmount = 0;
            if (auto* timer = _timer.Get()) timer->text = "00:00";
            if (_onTimerFinish) _onTimerFinish();
            co_return;
        }
        if (auto* counter = _counter.Get()) counter->fillAmount = 1 - t / _totalTrialTime;
        const float r = _totalTrialTime - t;
        if (auto* timer = _timer.Get()) timer->text = _isGameplay ? std::to_string(int(std::floor(r))) : Clock(r);
        if (_isGameplay)
            if (auto* animator = _timerAnimator.Get()) animator->SetFloat(_animatorParameter, 1 - r / _totalTrialTime);
        co_await engine::NextFrame{};
        first = false;
        t += engine::Time::DeltaTime();
    }
}

}  // namespace vg
