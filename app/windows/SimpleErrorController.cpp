/*
 * Sets the text first and then shows the banner, until its animation calls back to deactivate it.
 */
#include "app/windows/SimpleErrorController.h"

#include "engine/core/Entity.h"

namespace vg {

void SimpleErrorController::OnCreate() {
    _animator = GetEntity().GetComponent<engine::Animator>();
}

void SimpleErrorController::ShowErrorMessage(const std::string& message) {
    if (_message) _message->text = message;
    // Only a banner already on screen needs this: time 0 restarts its running animation from the
    // beginning.
    if (IsActiveAndEnabled() && _animator) _animator->Play(animationState, 0, 0);
    GetEntity().SetActive(true);
}

void SimpleErrorController::DisableItSelf() {
    GetEntity().SetActive(false);
}

}  // namespace vg
