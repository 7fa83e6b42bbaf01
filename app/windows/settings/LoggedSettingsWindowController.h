#pragma once
// The settings window of a player signed in with e-mail: it shows the account's e-mail and signs
// the player out, after a confirmation, of the account and of every subsystem that keeps the
// player's data, then returns to the first scene.

#include "app/windows/settings/BaseSettingsWindowController.h"
#include "engine/ui/Text.h"

namespace vg {

class LoggedSettingsWindowController : public BaseSettingsWindowController {
public:
    static constexpr const char* LogoutTitleKey = "LogoutPopupTitleKey";
    static constexpr const char* LogoutTextKey = "LogoutPopupDescriptionKey";
    static constexpr const char* LogoutYesKey = "ReviewPopupYesButtonKey";
    static constexpr const char* LogoutNoKey = "ReviewPopupNoButtonKey";

    engine::Ref<engine::Button> _logoutButton;
    engine::Ref<engine::Text> _usernameText;

    WindowId Id() const override { return WindowId::LoggedSettings; }
    void Setup(std::shared_ptr<WindowNavigationIntent> intent) override;

    // The pop-up asking whether to log out.
    void OpenLogoutConfirmation();
    // Closes the confirmation, signs out everywhere, returns to the first scene and reports it.
    void LogOut();

protected:
    void BindOwnButtons() override;
};

}  // namespace vg
