/*
 * Keeps at most one tab marked as selected and passes each valid selection on through
 * OnNewSelection. Taps and SelectTab share the same path.
 */
#include "economy/store/StoreTabButtonsController.h"

#include <string>

#include "engine/core/Log.h"

namespace vg {

void StoreTabButtonsController::SetupButtons() {
    for (size_t i = 0; i < _buttonsList.size(); ++i)
        if (auto* button = _buttonsList[i].Get()) {
            // The index is the slot in the list, so an empty slot still takes up a number.
            button->Setup(static_cast<int>(i), [this](int index) { TabButtonClicked(index); });
            // Every tab starts unselected; selecting one shows it as the only selected one.
            if (button != _selectedButton.Get()) button->Deselect();
        }
}

void StoreTabButtonsController::TabButtonClicked(int index) {
    if (index < 0 || index >= static_cast<int>(_buttonsList.size()) || !_buttonsList[index]) {
        engine::Log::Warning("[StoreTabButtonsController] no tab button at " + std::to_string(index));
        return;
    }
    // Deselecting comes first so that choosing the current tab again leaves it selected; the
    // callback then fires again too.
    if (auto* previous = _selectedButton.Get()) previous->Deselect();
    StoreTabButton* button = _buttonsList[index].Get();
    _selectedButton = button;
    button->GetEntity().SetSiblingIndex(static_cast<size_t>(-1));  // drawn on top
    button->Select();
    if (OnNewSelection) OnNewSelection(index);
}

}  // namespace vg
