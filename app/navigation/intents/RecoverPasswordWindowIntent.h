#pragma once
// Opens the password recovery window.

#include "app/navigation/WindowNavigationIntent.h"

namespace vg {

class RecoverPasswordWindowIntent : public WindowNavigationIntent {
public:
    WindowId Id() const override { return WindowId::PasswordRecover; }
    WindowType Type() const override { return WindowType::FullScreen; }
};

}  // namespace vg
