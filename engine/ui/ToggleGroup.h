#pragma once
// Keeps at most one of its toggles on; without allowSwitchOff exactly one stays on.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

class Toggle;

class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    void OnStart() override { EnsureValidState(); }

    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    // Turns every other toggle off.
    void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool sendCallback = true);
    // Without allowSwitchOff: turns the first toggle on when none is, and keeps only one on.
    void EnsureValidState();

private:
    std::vector<Toggle*> Live() const;
    std::vector<Ref<Toggle>> _toggles;
};

}  // namespace engine
