#pragma once
// Opens the login window.

#include "app/navigation/WindowNavigationIntent.h"

namespace vg {

class LoginWindowIntent : public WindowNavigationIntent {
public:
    WindowId Id() const override { return WindowId::Login; }
    WindowType Type() const override { return WindowType::FullScreen; }
};

}  // namespace vg
