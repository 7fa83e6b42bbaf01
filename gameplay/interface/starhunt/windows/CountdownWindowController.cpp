/*
 * Runs the countdown as one routine that shows each step, plays its sound and waits for the length
 * the sound reports, then calls the intent's end action. The pace comes from the sounds alone:
 * without a play function every length is 0 and no step is held on screen.
 */
#include "gameplay/interface/starhunt/windows/CountdownWindowController.h"

#include "engine/core/Time.h"
#include "gameplay/interface/starhunt/windows/StarHuntTexts.h"

namespace vg {

void CountdownWindowController::Setup(std::shared_ptr<WindowNavigationIntent> intent) {
    WindowController::Setup(std::move(intent));
    StartRoutine(Countdown(), "Countdown");
}

engine::Routine CountdownWindowController::WaitFor(float seconds) {
    float left = seconds;
    while (left > 0) {
        co_await engine::NextFrame{};
        left -= engine::Time::DeltaTime();
    }
}

engine::Routine CountdownWindowController::Countdown() {
    for (int i = 3; i >= 1; --i) {
        if (auto* text = _countText.Get()) text->text = std::to_string(i);
        const float length = _playSound ? _playSound(_countSoundIdPrefix + std::to_string(i), 1.0f) : 0.f;
        co_await WaitFor(length);
    }
    if (auto* text = _countText.Get()) text->text = StarHuntTexts::Get(GoKey);
    const float length = _playSound ? _playSound(_goSoundId, 0.75f) : 0.f;
    co_await WaitFor(length);
    // Set before the action, so code run by it already sees Finished() as true.
    _finished = true;
    auto typed = Intent();
    if (typed && typed->OnCountdowEndsAction) typed->OnCountdowEndsAction();
}

}  // namespace vg
