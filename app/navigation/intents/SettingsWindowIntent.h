#pragma once
// Opens the settings window: the signed-in form while the account is logged in by e-mail. The
// login state is read every time the id is, so an intent already on a stack follows it.

#include "app/navigation/WindowNavigationIntent.h"
#include "backend/AccountManager.h"

namespace vg {

class SettingsWindowIntent : public WindowNavigationIntent {
public:
    bool IsEmailLoggedIn() const { return AccountManager::IsEmailLoggedIn(); }
    WindowId Id() const override { return IsEmailLoggedIn() ? WindowId::LoggedSettings : WindowId::Settings; }
    WindowType Type() const override { return WindowType::FullScreen; }
};

}  // namespace vg
