/*
 * Connects the login and sign-up buttons, where the window has them, to the navigation that opens
 * their windows; sign-up also receives a localized message and this window's own intent to return
 * to.
 */
#include "app/windows/settings/SettingsWindowController.h"

#include "app/navigation/intents/LoginWindowIntent.h"
#include "app/navigation/intents/SignupWindowIntent.h"
#include "app/windows/ShellTexts.h"

namespace vg {

void SettingsWindowController::BindOwnButtons() {
    if (_loginButton) _loginButton->onClick.AddListener([this] { OpenLogin(); });
    if (_signupButton) _signupButton->onClick.AddListener([this] { OpenSignup(); });
}

void SettingsWindowController::OpenLogin() {
    Navigate(std::make_shared<LoginWindowIntent>());
}

void SettingsWindowController::OpenSignup() {
    Navigate(std::make_shared<SignupWindowIntent>(ShellTexts::Get(SignupMessageKey), Intent()));
}

}  // namespace vg
