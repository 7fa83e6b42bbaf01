#pragma once
// Opens the in-game reset confirmation window.

#include "app/navigation/WindowNavigationIntent.h"

namespace vg {

class InGameResetConfirmationIntent : public WindowNavigationIntent {
public:
    WindowId Id() const override { return WindowId::InGameResetConfirmation; }
    WindowType Type() const override { return WindowType::FullScreen; }
};

}  // namespace vg
