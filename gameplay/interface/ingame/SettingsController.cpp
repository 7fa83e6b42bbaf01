/*
 * Adds each action only when its button and the action itself are both set; nothing is removed
 * first, so a repeated Setup adds second listeners.
 */
#include "gameplay/interface/ingame/SettingsController.h"

#include <utility>

namespace vg {

void SettingsController::Setup(std::function<void()> openResetProgressPopup, std::function<void()> leaveGame) {
    if (auto* reset = _resetStageButton.Get(); reset && openResetProgressPopup)
        reset->onClick.AddListener(std::move(openResetProgressPopup));
    if (auto* leave = _leaveGameButton.Get(); leave && leaveGame) leave->onClick.AddListener(std::move(leaveGame));
}

}  // namespace vg
