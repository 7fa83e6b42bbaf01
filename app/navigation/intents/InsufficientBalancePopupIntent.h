#pragma once
// Opens the not-enough-coins pop-up with the balance and the price that was refused.

#include <cstdint>

#include "app/navigation/WindowNavigationIntent.h"

namespace vg {

class InsufficientBalancePopupIntent : public WindowNavigationIntent {
public:
    InsufficientBalancePopupIntent(int32_t balance, int32_t requiredAmount)
        : Balance(balance), RequiredAmount(requiredAmount) {}

    WindowId Id() const override { return WindowId::InsufficientBalancePopup; }
    WindowType Type() const override { return WindowType::Modal; }

    int32_t Balance;
    int32_t RequiredAmount;
};

}  // namespace vg
