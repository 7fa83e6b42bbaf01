#pragma once
// The confirm and cancel buttons of tools that work in two steps; shown while such a tool is held.

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Object.h"

namespace vg {

class ToolTwoStepController : public engine::Component {
public:
    engine::Ref<engine::Entity> _confirmButton;
    engine::Ref<engine::Entity> _cancelButton;

    void EnableToolsButtons(bool enabled) {
        _buttonsShown = enabled;
        if (auto* b = _confirmButton.Get()) b->SetActive(enabled);
        if (auto* b = _cancelButton.Get()) b->SetActive(enabled);
    }
    bool ButtonsShown() const { return _buttonsShown; }

private:
    bool _buttonsShown = false;
};

}  // namespace vg
