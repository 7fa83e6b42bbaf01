/*
 * Fills in the leave question and connects its two buttons: cancelling steps back, confirming
 * replaces the view with the world selector. Confirming registers no attempt itself; the in-game
 * controller does that when it is destroyed.
 */
#include "gameplay/interface/starhunt/windows/InGameEventBackConfirmationWindowController.h"

#include "app/navigation/NavigationManager.h"
#include "app/navigation/intents/WorldSelectorIntent.h"
#include "gameplay/interface/starhunt/windows/StarHuntTexts.h"

namespace vg {

void InGameEventBackConfirmationWindowController::Setup(std::shared_ptr<WindowNavigationIntent> intent) {
    WindowController::Setup(std::move(intent));
    // A count of 1 gives the last-chance text and 2 the ordinary one; without a source the
    // ordinary text is used.
    _isLastChance = _remainingAttempts && _remainingAttempts() <= 1;
    if (auto* text = _informationText.Get())
        text->text = StarHuntTexts::Get(_isLastChance ? LastChanceKey : LeaveKey);
    if (_cancelButton) _cancelButton->onClick.AddListener([this] { OnCancel(); });
    if (_confirmButton) _confirmButton->onClick.AddListener([this] { OnConfirm(); });
}

void InGameEventBackConfirmationWindowController::OnCancel() {
    if (auto* nav = NavigationManager::Instance()) nav->Back();
}

void InGameEventBackConfirmationWindowController::OnConfirm() {
    if (auto* nav = NavigationManager::Instance()) nav->ReplaceView(std::make_shared<WorldSelectorIntent>());
}

}  // namespace vg
