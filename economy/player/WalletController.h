#pragma once
// The player's coin balance between backend answers. Coins granted in the game are added at
// once (with the coin animation); the backend's confirmed balance then replaces them.

#include <cstdint>

#include "backend/manager/BrimbleCloudsMessages.h"
#include "vocabulary/bus/IMessageSubscriber.h"

namespace vg {

class WalletController : public IMessageSubscriber<BrimbleCloudsUpdatedCoinsBalanceMessage> {
public:
    explicit WalletController(int32_t startBalance);
    ~WalletController() override;
    WalletController(const WalletController&) = delete;
    WalletController& operator=(const WalletController&) = delete;

    int32_t GetCoinsBalance() const { return _coinBalance; }
    // Adds `earnedValue` (clamped to the range of the balance) and announces the new balance.
    void ForceLocalCoinsEarnedValue(int32_t earnedValue, bool animateCoinsEarned);
    void ForceLocalCoinsNewValue(int32_t newValue, bool animateCoinsEarned);

    // The confirmed balance: taken as it is, announced without animation.
    void OnMessageReceived(const BrimbleCloudsUpdatedCoinsBalanceMessage& message) override;

private:
    void Announce(bool animate) const;

    int32_t _coinBalance = 0;
};

}  // namespace vg
