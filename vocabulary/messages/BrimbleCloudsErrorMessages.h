#pragma once
// Errors the backend manager broadcasts on the bus.

#include <cstdint>

#include "vocabulary/bus/IMessage.h"

namespace vg {

class BrimbleCloudsConnectionError : public IMessage {};

class BrimbleCloudsOfferNotFoundError : public IMessage {};

class BrimbleCloudsInsufficientBalanceError : public IMessage {
public:
    BrimbleCloudsInsufficientBalanceError(int32_t balanceValue, int32_t required)
        : balance(balanceValue), requiredAmount(required) {}
    int32_t balance;
    int32_t requiredAmount;
};

}  // namespace vg
