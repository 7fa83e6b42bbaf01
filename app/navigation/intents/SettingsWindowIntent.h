#pragma once
// Opens the settings window: the signed-in form while the account is logged in by e-mail. The
// login state is read every time the id is, so an intent already on a stack follows it.

#include <functional>

#include "app/navigation/WindowNavigationIntent.h"

namespace vg {

class SettingsWindowIntent : public WindowNavigationIntent {
public:
    // The account subsystem sits above the shell; start-up installs the login-state source.
    static std::function<bool()>& EmailLoginSource() {
        static std::function<bool()> source;
        return source;
    }

    bool IsEmailLoggedIn() const { return EmailLoginSource() && EmailLoginSource()(); }
    WindowId Id() const override { return IsEmailLoggedIn() ? WindowId::LoggedSettings : WindowId::Settings; }
    WindowType Type() const override { return WindowType::FullScreen; }
};

}  // namespace vg
