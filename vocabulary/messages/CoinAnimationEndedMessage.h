#pragma once
// The coin display finished counting up coins the player earned.

#include "vocabulary/bus/IMessage.h"

namespace vg {

struct CoinAnimationEndedMessage : IMessage {};

}  // namespace vg
