#pragma once
// Waiting for a state of a state-machine animator to play to its end.

#include <functional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace vg {

class AnimatorExtensions {
public:
    // Waits until the layer plays the state, then while its normalised time is below 1, then
    // fires onFinish. Never ends while the state is not entered (or the animator is gone).
    static engine::Routine WaitTillAnimationEnd(engine::Ref<engine::Animator> animator, int layer,
                                                std::string state, std::function<void()> onFinish);
};

}  // namespace vg
