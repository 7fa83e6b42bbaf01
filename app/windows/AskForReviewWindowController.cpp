/*
 * Wires each answer button to one ReviewController handler through a shared helper. The handler
 * runs first and the window navigates back after it; an unset button is skipped, and without a
 * NavigationManager only the handler runs.
 */
#include "app/windows/AskForReviewWindowController.h"

#include "app/navigation/NavigationManager.h"
#include "services/review/ReviewController.h"

namespace vg {

void AskForReviewWindowController::Setup(std::shared_ptr<WindowNavigationIntent> intent) {
    WindowController::Setup(std::move(intent));
    if (_yesButton) _yesButton->onClick.AddListener([this] { Answer(&ReviewController::OnYesClicked); });
    if (_noButton) _noButton->onClick.AddListener([this] { Answer(&ReviewController::OnNoClicked); });
    if (_laterButton) _laterButton->onClick.AddListener([this] { Answer(&ReviewController::OnLaterClicked); });
}

void AskForReviewWindowController::Answer(void (*answer)()) {
    answer();
    if (auto* nav = NavigationManager::Instance()) nav->Back();
}

}  // namespace vg
