#pragma once
// The two buttons that end a stay in a world from the in-game menu: start the stage again (after
// asking) and leave the world.

#include <functional>

#include "engine/core/Component.h"
#include "engine/ui/Button.h"

namespace vg {

class SettingsController : public engine::Component {
public:
    engine::Ref<engine::Button> _resetStageButton;
    engine::Ref<engine::Button> _leaveGameButton;

    // Adds `openResetProgressPopup` to the reset-stage button and `leaveGame` to the leave-game
    // button.
    void Setup(std::function<void()> openResetProgressPopup, std::function<void()> leaveGame);
};

}  // namespace vg
