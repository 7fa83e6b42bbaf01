#pragma once
// The coin display: shows the player's balance and follows the wallet. A plain change replaces
// the number at once; a change marked for animation plays the earn-coins effect and, after a
// pause, counts the number up, announcing the end of the count-up on the bus.

#include <cstdint>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "gameplay/interface/coins/EarnCoinsUIController.h"
#include "vocabulary/bus/IMessageSubscriber.h"
#include "vocabulary/messages/WalletValueChanged.h"

namespace vg {

class CoinsValueHolderController : public engine::Component, public IMessageSubscriber<WalletValueChanged> {
public:
    static constexpr float PauseBeforeCount = 1.5f;
    static constexpr float CountTime = 1.0f;

    engine::Ref<engine::Text> _coinsValue;
    engine::Ref<EarnCoinsUIController> _earnCoinsUIController;
    // The last balance fetched from the backend, and the wallet's balance; empty sources read 0.
    std::function<int32_t()> _backendBalance;
    std::function<int32_t()> _walletBalance;

    void OnStart() override;
    void OnDestroy() override;
    void OnMessageReceived(const WalletValueChanged& message) override;

    engine::Routine AnimateCoinsValueRoutine(int32_t beginValue);

    int32_t CurrentCoinsValue() const { return _currentCoinsValue; }
    int32_t TargetCoinsValue() const { return _targetCoinsValue; }
    bool Counting() const { return _animateCoinsValueRoutine.IsRunning(); }

private:
    void Show(int32_t value);

    int32_t _currentCoinsValue = 0;
    int32_t _targetCoinsValue = 0;
    engine::RoutineHandle _animateCoinsValueRoutine;
};

}  // namespace vg
