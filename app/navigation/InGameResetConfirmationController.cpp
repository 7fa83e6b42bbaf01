/*
 * Wires the two buttons of the reset window to navigation requests: cancel goes back, confirm
 * marks the game scene's intent and replaces the current view with it.
 */
#include "app/navigation/InGameResetConfirmationController.h"

#include "app/navigation/NavigationManager.h"
#include "app/navigation/intents/BrimvalePlayerSceneIntent.h"
#include "engine/core/Log.h"

namespace vg {

void InGameResetConfirmationController::Setup(std::shared_ptr<WindowNavigationIntent> intent) {
    WindowController::Setup(std::move(intent));
    // Either button may be left unset.
    if (_cancelButton) _cancelButton->onClick.AddListener([this] { OnBackButtonClicked(); });
    if (_confirmButton) _confirmButton->onClick.AddListener([this] { OnConfirmButtonClicked(); });
}

void InGameResetConfirmationController::OnBackButtonClicked() {
    if (auto* nav = NavigationManager::Instance()) nav->Back();
}

void InGameResetConfirmationController::OnConfirmButtonClicked() {
    auto* nav = NavigationManager::Instance();
    if (!nav) return;
    auto playerIntent = nav->GetSceneIntentFromStack<BrimvalePlayerSceneIntent>();
    if (!playerIntent) {
        engine::Log::Error("[InGameResetConfirmationController] No game scene to reset");
        return;
    }
    // Set on the stack's own intent, not a copy, and before the replace is requested, so the flag
    // is there when the scene reloads.
    playerIntent->NeedDeleteSave = true;
    // The same intent goes back on the stack; the replace keeps it alive throughout.
    nav->ReplaceView(playerIntent);
}

}  // namespace vg
