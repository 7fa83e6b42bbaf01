#pragma once
// The store's tab bar: one button per tab, in tab order; selecting one deselects the other and
// tells the window which tab to show.

#include <functional>
#include <vector>

#include "economy/store/StoreTabButton.h"
#include "engine/core/Component.h"

namespace vg {

class StoreTabButtonsController : public engine::Component {
public:
    std::vector<engine::Ref<StoreTabButton>> _buttonsList;
    std::function<void(int)> OnNewSelection;

    void OnStart() override { SetupButtons(); }
    // Gives every button its position and this bar's click handler (also run when it starts).
    void SetupButtons();
    void TabButtonClicked(int index);
    void SelectTab(int index) { TabButtonClicked(index); }
    StoreTabButton* SelectedButton() const { return _selectedButton.Get(); }

private:
    engine::Ref<StoreTabButton> _selectedButton;
};

}  // namespace vg
