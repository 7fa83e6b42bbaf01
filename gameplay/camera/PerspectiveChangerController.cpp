/*
 * Turns a click on the HUD button into a broadcast ChangePerspectiveMessage and flips its own flag
 * and icon straight away, without waiting for an answer.
 */
#include "gameplay/camera/PerspectiveChangerController.h"

#include "gameplay/player/ChangePerspectiveMessage.h"
#include "vocabulary/bus/MessageBroadcaster.h"

namespace vg {

void PerspectiveChangerController::Setup() {
    // Without _bound a second Setup would add another listener and each click would switch twice.
    if (auto* button = _button.Get(); button && !_bound) {
        _bound = true;
        button->onClick.AddListener([this] { ChangePerspective(); });
    }
    if (auto* image = _buttonImage.Get()) image->sprite = _thirdpersonSprite;
}

void PerspectiveChangerController::ChangePerspective() {
    MessageBroadcaster::Instance().BroadcastMessage(ChangePerspectiveMessage{});
    bool wasFirstPerson = _isFirstPerson;
    _isFirstPerson = !_isFirstPerson;
    if (auto* image = _buttonImage.Get())
        image->sprite = wasFirstPerson ? _firstPersonSprite : _thirdpersonSprite;
}

}  // namespace vg
