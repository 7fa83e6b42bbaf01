/*
 * Reports taps with the button's tab index and switches between two sets of objects for the
 * selected and unselected looks. A tap does not change the look itself; that is left to whoever
 * handles the callback. Taps before Setup do nothing.
 */
#include "economy/store/StoreTabButton.h"

namespace vg {

void StoreTabButton::OnCreate() {
    if (auto* button = _button.Get()) button->onClick.AddListener([this] { OnClick(); });
}

void StoreTabButton::Setup(int index, std::function<void(int)> tabButtonClicked) {
    _tabIndex = index;
    _onClick = std::move(tabButtonClicked);
}

// The inactive set is handled last, so an object in both lists ends up hidden.
void StoreTabButton::Select() {
    _selected = true;
    for (auto& object : _activeObjects)
        if (object) object->SetActive(true);
    for (auto& object : _inactiveObjects)
        if (object) object->SetActive(false);
}

void StoreTabButton::Deselect() {
    _selected = false;
    for (auto& object : _activeObjects)
        if (object) object->SetActive(false);
    for (auto& object : _inactiveObjects)
        if (object) object->SetActive(true);
}

void StoreTabButton::OnClick() {
    if (_onClick) _onClick(_tabIndex);
}

}  // namespace vg
