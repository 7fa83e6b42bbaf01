/*
 * Connects the menu's buttons to navigation requests; each handler asks the NavigationManager and
 * does nothing when there is none. Setup passes every intent to the base class but binds the
 * buttons only the first time, since listeners add up and a second set would run each action twice
 * per click.
 */
#include "gameplay/interface/ingame/InGameMenuController.h"

#include <memory>

#include "app/navigation/NavigationManager.h"
#include "app/navigation/intents/InGameResetConfirmationIntent.h"
#include "app/navigation/intents/SettingsWindowIntent.h"
#include "gameplay/interface/ingame/SettingsController.h"

namespace vg {

void InGameMenuController::Setup(std::shared_ptr<WindowNavigationIntent> intent) {
    WindowController::Setup(std::move(intent));
    if (_bound) return;
    _bound = true;
    // Buttons left unset are skipped, so a layout may omit any of them.
    auto bind = [](engine::Ref<engine::Button>& button, auto action) {
        if (auto* b = button.Get()) b->onClick.AddListener(action);
    };
    bind(_backButton, [this] { OnBackButtonClicked(); });
    bind(_continueGameButton, [this] { OnBackButtonClicked(); });
    bind(_settingsButton, [this] { OnSettingsButtonCLicked(); });
    // The stage's reset and the way out, through the window's settings part when it has one.
    if (auto* settings = GetEntity().GetComponent<SettingsController>()) {
        settings->Setup([this] { OnResetButtonClicked(); }, [this] { OnCloseGameButtonClicked(); });
        // Stops here so the menu's own exit and reset buttons are not bound as well; those serve
        // only without a SettingsController.
        return;
    }
    bind(_exitGameButton, [this] { OnCloseGameButtonClicked(); });
    bind(_resetButton, [this] { OnResetButtonClicked(); });
}

void InGameMenuController::OnBackButtonClicked() {
    if (auto* nav = NavigationManager::Instance()) nav->Back();
}

// The menu closes first; leaving the scene waits for that navigation to end.
void InGameMenuController::OnCloseGameButtonClicked() {
    NavigationManager* nav = NavigationManager::Instance();
    if (!nav) return;
    nav->Back();
    nav->BackFromScene({});
}

void InGameMenuController::OnResetButtonClicked() {
    if (auto* nav = NavigationManager::Instance()) nav->ReplaceView(std::make_shared<InGameResetConfirmationIntent>());
}

void InGameMenuController::OnSettingsButtonCLicked() {
    if (auto* nav = NavigationManager::Instance())
        nav->NavigateToNextView(std::make_shared<SettingsWindowIntent>(), true, false);
}

}  // namespace vg
