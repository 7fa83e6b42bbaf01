#pragma once
// The player's coin balance changed: the new balance, and whether the coin display should count
// up to it with its animation (coins granted in the game) or just show it (a confirmed balance).

#include <cstdint>

#include "vocabulary/bus/IMessage.h"

namespace vg {

struct WalletValueChanged : IMessage {
    WalletValueChanged(int32_t coins, bool showCoinsAnimation) : Coins(coins), ShowCoinsAnimation(showCoinsAnimation) {}
    int32_t Coins;
    bool ShowCoinsAnimation;
};

}  // namespace vg
