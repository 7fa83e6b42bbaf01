#pragma once
// A text input whose placeholder can hide while it is highlighted or pressed, and whose outline
// shows exactly then.

#include "engine/core/Entity.h"
#include "engine/ui/InputField.h"

namespace vg {

class ImprovedInputText : public engine::InputField {
public:
    bool _makePlaceholderDisappearWhenHighlighted = false;
    engine::Ref<engine::Entity> _outline;

    void OnFrame() override;
};

}  // namespace vg
