#pragma once
// Opens the countdown pop-up; the action runs when the countdown ends.

#include <functional>
#include <utility>
#include "app/navigation/WindowNavigationIntent.h"

namespace vg {

class CountdownWindowIntent : public WindowNavigationIntent {
public:
    explicit CountdownWindowIntent(std::function<void()> onCountdownEnds = {})
        : OnCountdowEndsAction(std::move(onCountdownEnds)) {}

    std::function<void()> OnCountdowEndsAction;

    WindowId Id() const override { return WindowId::CountdownWindow; }
    WindowType Type() const override { return WindowType::Modal; }
};

}  // namespace vg
