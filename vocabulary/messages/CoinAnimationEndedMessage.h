#pragma once
// The coin display has finished counting up an earned amount.

#include "vocabulary/bus/IMessage.h"

namespace vg {

class CoinAnimationEndedMessage : public IMessage {};

}  // namespace vg
