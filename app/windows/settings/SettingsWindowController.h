#pragma once
// The settings window of a player without an e-mail account: besides the shared switches and
// pages, it leads to the login and sign-up windows.

#include "app/windows/settings/BaseSettingsWindowController.h"

namespace vg {

class SettingsWindowController : public BaseSettingsWindowController {
public:
    static constexpr const char* SignupMessageKey = "EmailAccountTitleKey";

    engine::Ref<engine::Button> _loginButton;
    engine::Ref<engine::Button> _signupButton;

    WindowId Id() const override { return WindowId::Settings; }

    void OpenLogin();
    // After a successful sign-up this window's own intent takes the sign-up window's place.
    void OpenSignup();

protected:
    void BindOwnButtons() override;
};

}  // namespace vg
