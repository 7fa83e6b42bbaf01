/*
 * Clears the button's listeners before adding the new action, so an empty action leaves the button
 * without one.
 */
#include "gameplay/interface/ingame/MultiFunctionButtonsController.h"

#include <utility>

namespace vg {

void MultiFunctionButtonsController::Setup(std::function<void()> leftCornerButtonAction) {
    auto* button = _leftCornerButton.Get();
    if (!button) return;
    button->onClick.RemoveAllListeners();
    if (leftCornerButtonAction) button->onClick.AddListener(std::move(leftCornerButtonAction));
}

}  // namespace vg
