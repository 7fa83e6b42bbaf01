/*
 * Drives the flying coins from one routine that writes each coin's transition every frame, while
 * the coins place themselves from that value. Showing the effect again restarts the routine from
 * zero.
 */
#include "gameplay/interface/coins/EarnCoinsUIController.h"

#include <algorithm>

#include "assets/audio/AudioManager.h"
#include "engine/core/Time.h"
#include "gameplay/interface/coins/SingleCoinUIController.h"

namespace vg {

void EarnCoinsUIController::OnCreate() {
    if (_effect) _effect->SetActive(false);
}

// An effect given its object after creation is hidden too, unless it already plays.
void EarnCoinsUIController::OnStart() {
    if (!_timeline.IsRunning()) Effect()->SetActive(false);
}

bool EarnCoinsUIController::Playing() const { return Effect()->ActiveSelf(); }

void EarnCoinsUIController::ShowCoinsAnimation() {
    Effect()->SetActive(true);
    StopRoutine(_timeline);
    _timeline = StartRoutine(Timeline());
}

void EarnCoinsUIController::PlayCoinsAudio() {
    if (auto* audio = AudioManager::Instance()) audio->Play(_coinsAudioClipId, false, 1);
}

void EarnCoinsUIController::OnAnimationFinished() { Effect()->SetActive(false); }

engine::Routine EarnCoinsUIController::Timeline() {
    // Five coins with the defaults take 0.8 + 4 * 0.08 = 1.12 s. The max keeps an empty list from
    // wrapping the unsigned subtraction.
    const float total = _flightTime + _coinDelay * float(std::max<size_t>(_coins.size(), 1) - 1);
    bool sounded = false;
    float t = 0;
    while (t < total) {
        if (!sounded && t >= _soundTime) {
            sounded = true;
            PlayCoinsAudio();
        }
        // At t = 0.56 the coin at index 2 has (0.56 - 0.16) / 0.8 = 0.5; coins whose turn has not
        // come are clamped to 0.
        for (size_t i = 0; i < _coins.size(); ++i)
            if (auto* coin = _coins[i].Get())
                coin->transition = std::clamp((t - _coinDelay * float(i)) / _flightTime, 0.0f, 1.0f);
        co_await engine::NextFrame{};
        t += engine::Time::DeltaTime();
    }
    // A long frame or a late _soundTime can end the loop before the mark is seen; the sound then
    // plays here.
    if (!sounded) PlayCoinsAudio();
    OnAnimationFinished();
}

}  // namespace vg
