/*
 * Switches a toggle on and off and keeps the toggles of a group consistent. Clicks and SetIsOn
 * pass through the group's rules, and the value itself changes in SetRaw, which then updates the
 * graphic and calls the listeners. The group uses SetRaw on its members directly, so switching
 * them does not come back into the group.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::OnCreate() {
    Selectable::OnCreate();
    UpdateGraphic();
}

void Toggle::OnDestroy() {
    if (auto* g = _group.Get()) g->UnregisterToggle(this);
}

// Joining while on silently turns the other members off, so the newcomer wins. Null just leaves
// the old group.
void Toggle::SetGroup(ToggleGroup* group) {
    if (auto* old = _group.Get()) old->UnregisterToggle(this);
    _group = group;
    if (group) {
        group->RegisterToggle(this);
        if (_isOn) group->NotifyToggleOn(this, false);
    }
}

void Toggle::SetRaw(bool on, bool sendCallback) {
    if (_isOn == on) return;
    _isOn = on;
    UpdateGraphic();
    if (sendCallback) onValueChanged.Invoke(on);
}

void Toggle::SetIsOn(bool on, bool sendCallback) {
    ToggleGroup* group = _group.Get();
    if (group && group->IsActiveAndEnabled()) {
        // The last toggle on in a group that must keep one stays on.
        if (!on && !group->allowSwitchOff) {
            bool othersOn = false;
            for (Toggle* t : group->ActiveToggles()) othersOn = othersOn || t != this;
            if (!othersOn) return;
        }
        // The others go off first, so their listeners run before this toggle's own value changes.
        if (on) group->NotifyToggleOn(this, sendCallback);
    }
    SetRaw(on, sendCallback);
}

void Toggle::OnPointerClick(PointerEventData& /*data*/) {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!_isOn);
}

void Toggle::UpdateGraphic() {
    if (auto* g = graphic.Get()) g->SetAlphaFactor(_isOn ? 1.0f : 0.0f);
}

std::vector<Toggle*> ToggleGroup::Live() const {
    std::vector<Toggle*> out;
    for (auto& r : _toggles)
        if (Toggle* t = r.Get()) out.push_back(t);
    return out;
}

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    for (Toggle* t : Live())
        if (t == toggle) return;
    _toggles.push_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    // Entries whose toggle is gone are swept out in the same pass.
    std::erase_if(_toggles, [toggle](const Ref<Toggle>& r) { return !r || r.Get() == toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
    // Live returns its own vector, so listeners that change the membership do not disturb this
    // loop.
    for (Toggle* t : Live())
        if (t != toggle) t->SetRaw(false, sendCallback);
}

bool ToggleGroup::AnyTogglesOn() const {
    return !ActiveToggles().empty();
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : Live())
        if (t->IsOn()) out.push_back(t);
    return out;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    for (Toggle* t : Live()) t->SetRaw(false, sendCallback);
}

void ToggleGroup::EnsureValidState() {
    auto on = ActiveToggles();
    auto all = Live();
    if (!allowSwitchOff && on.empty() && !all.empty()) {
        all.front()->SetRaw(true, true);
        return;
    }
    // The first on in registration order wins: with A off and B and C on, the list is B, C and
    // only C is turned off.
    for (size_t i = 1; i < on.size(); ++i) on[i]->SetRaw(false, true);
}

}  // namespace engine
