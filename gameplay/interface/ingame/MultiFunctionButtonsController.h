#pragma once
// The in-game interface's left-corner button, whose action the interface decides: whatever it
// did before, it then does only the action given last.

#include <functional>

#include "engine/core/Component.h"
#include "engine/ui/Button.h"

namespace vg {

class MultiFunctionButtonsController : public engine::Component {
public:
    engine::Ref<engine::Button> _leftCornerButton;

    // Removes every click action of the left-corner button and adds `leftCornerButtonAction`.
    void Setup(std::function<void()> leftCornerButtonAction);
};

}  // namespace vg
