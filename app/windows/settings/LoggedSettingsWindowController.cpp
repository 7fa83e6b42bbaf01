#include "app/windows/settings/LoggedSettingsWindowController.h"

#include "app/navigation/NavigationManager.h"
#include "app/navigation/intents/GenericModalIntent.h"
#include "app/windows/ShellTexts.h"
#include "engine/core/ActionExtensions.h"
#include "services/events/LibraryEvents.h"

namespace vg {

void LoggedSettingsWindowController::Setup(std::shared_ptr<WindowNavigationIntent> intent) {
    BaseSettingsWindowController::Setup(std::move(intent));
    if (_usernameText) _usernameText->text = ActionExtensions::Fire(_hooks.userEmail);
}

void LoggedSettingsWindowController::BindOwnButtons() {
    if (_logoutButton) _logoutButton->onClick.AddListener([this] { OpenLogoutConfirmation(); });
}

void LoggedSettingsWindowController::OpenLogoutConfirmation() {
    auto back = [] {
        if (auto* nav = NavigationManager::Instance()) nav->Back();
    };
    // The pop-up's close button goes back by itself after its action; an action that went back
    // too would close this window with the pop-up. So the close action only shows the button.
    auto closeOnly = [] {};
    // This window stays under the pop-up until the log-out, so the pop-up may call it.
    Navigate(std::make_shared<GenericModalIntent>(
        ShellTexts::Get(LogoutTitleKey), ShellTexts::Get(LogoutTextKey), ShellTexts::Get(LogoutYesKey),
        [this] { LogOut(); }, AlertIcon::AlertType::ERROR, closeOnly, ShellTexts::Get(LogoutNoKey), back));
}

void LoggedSettingsWindowController::LogOut() {
    NavigationManager* nav = NavigationManager::Instance();
    if (nav) nav->Back();
    ActionExtensions::Fire(_hooks.accountSignOut);
    ActionExtensions::Fire(_hooks.missionsSignOut);
    ActionExtensions::Fire(_hooks.resetEventsInfo);
    ActionExtensions::Fire(_hooks.backendSignOut);
    ActionExtensions::Fire(_hooks.playerDataSignOut);
    if (nav) nav->BackToFirstSceneIntent();
    SignOutEvent().Send();
}

}  // namespace vg
