/*
 * Keeps the shown number and the known balance apart: _currentCoinsValue takes the new balance at
 * once, while the text may still be counting towards _targetCoinsValue. A message that changes the
 * display stops the running count first, so two routines don't write the text together.
 */
#include "gameplay/interface/coins/CoinsValueHolderController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Time.h"
#include "vocabulary/bus/MessageBroadcaster.h"
#include "vocabulary/messages/CoinAnimationEndedMessage.h"

namespace vg {

void CoinsValueHolderController::OnStart() {
    _currentCoinsValue = _backendBalance ? _backendBalance() : 0;
    Show(_walletBalance ? _walletBalance() : 0);
    MessageBroadcaster::Instance().Subscribe<WalletValueChanged>(this);
}

void CoinsValueHolderController::OnDestroy() { MessageBroadcaster::Instance().Unsubscribe<WalletValueChanged>(this); }

void CoinsValueHolderController::Show(int32_t value) {
    if (auto* text = _coinsValue.Get()) text->text = std::to_string(value);
}

// A plain message with an unchanged balance leaves a running count alone.
void CoinsValueHolderController::OnMessageReceived(const WalletValueChanged& message) {
    const int32_t coins = message.Coins;
    if (message.ShowCoinsAnimation) {
        if (auto* effect = _earnCoinsUIController.Get()) effect->ShowCoinsAnimation();
        StopRoutine(_animateCoinsValueRoutine);
        _targetCoinsValue = coins;
        // The old balance is the start of the count, so it must be read before the assignment
        // below overwrites it.
        _animateCoinsValueRoutine = StartRoutine(AnimateCoinsValueRoutine(_currentCoinsValue));
    } else if (coins != _currentCoinsValue) {
        StopRoutine(_animateCoinsValueRoutine);
        Show(coins);
    }
    _currentCoinsValue = coins;
}

engine::Routine CoinsValueHolderController::AnimateCoinsValueRoutine(int32_t beginValue) {
    co_await engine::WaitForSeconds(PauseBeforeCount);
    float elapsed = 0;
    while (elapsed < CountTime) {
        const float f = std::clamp(elapsed / CountTime, 0.0f, 1.0f);
        // From 100 to 110 at f = 0.25 this gives 102.5, shown as 102. Doubles keep the difference
        // of two int32 values from overflowing.
        const double value = double(beginValue) + (double(_targetCoinsValue) - double(beginValue)) * f;
        Show(int32_t(std::nearbyint(value)));  // the default rounding mode sends halves to the even neighbour
        co_await engine::NextFrame{};
        elapsed += engine::Time::DeltaTime();
    }
    MessageBroadcaster::Instance().BroadcastMessage(CoinAnimationEndedMessage{});
    Show(_targetCoinsValue);
}

}  // namespace vg
