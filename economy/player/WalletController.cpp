/*
 * Holds one coin balance that local grants and backend messages both write, the latest write
 * winning. The methods that change it announce the result on the message bus, even when the number
 * stays the same.
 */
#include "economy/player/WalletController.h"

#include <algorithm>
#include <limits>

#include "vocabulary/bus/MessageBroadcaster.h"
#include "vocabulary/messages/WalletValueChanged.h"

namespace vg {

// The start balance is not announced, so a display must read it with GetCoinsBalance.
WalletController::WalletController(int32_t startBalance) : _coinBalance(startBalance) {
    MessageBroadcaster::Instance().Subscribe<BrimbleCloudsUpdatedCoinsBalanceMessage>(this);
}

WalletController::~WalletController() {
    MessageBroadcaster::Instance().Unsubscribe<BrimbleCloudsUpdatedCoinsBalanceMessage>(this);
}

void WalletController::ForceLocalCoinsEarnedValue(int32_t earnedValue, bool animateCoinsEarned) {
    // Summed wide and clamped: a huge grant never wraps the balance round to a negative one.
    const int64_t sum = static_cast<int64_t>(_coinBalance) + earnedValue;
    // A balance of 2,147,483,600 plus 100 stops at 2,147,483,647. A negative `earnedValue` lowers
    // the balance.
    _coinBalance = static_cast<int32_t>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                                            std::numeric_limits<int32_t>::max()));
    Announce(animateCoinsEarned);
}

void WalletController::ForceLocalCoinsNewValue(int32_t newValue, bool animateCoinsEarned) {
    _coinBalance = newValue;
    Announce(animateCoinsEarned);
}

// Replaces without adding: 150 shown after a local grant becomes 120 if the backend says 120.
void WalletController::OnMessageReceived(const BrimbleCloudsUpdatedCoinsBalanceMessage& message) {
    _coinBalance = message.CoinsBalance;
    Announce(false);
}

void WalletController::Announce(bool animate) const {
    MessageBroadcaster::Instance().BroadcastMessage(WalletValueChanged(_coinBalance, animate));
}

}  // namespace vg
