#pragma once
// The short error banner. One banner: a new message while it shows replaces the text and
// restarts its animation; nothing is queued.

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace vg {

class SimpleErrorController : public engine::Component {
public:
    SimpleErrorController() : animationState(engine::Animator::StringToHash("Show Error")) {}

    engine::Ref<engine::Text> _message;
    const int animationState;

    void OnCreate() override;
    void ShowErrorMessage(const std::string& message);
    // Called by the banner's animation when it ends.
    void DisableItSelf();

private:
    engine::Ref<engine::Animator> _animator;
};

}  // namespace vg
