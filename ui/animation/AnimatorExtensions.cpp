/*
 * Polls an animator frame by frame in two phases, entry and then end, before it fires a callback.
 */
#include "ui/animation/AnimatorExtensions.h"

#include "engine/core/ActionExtensions.h"

namespace vg {

engine::Routine AnimatorExtensions::WaitTillAnimationEnd(engine::Ref<engine::Animator> animator, int layer,
                                                         std::string state, std::function<void()> onFinish) {
    while (!animator || !animator->GetCurrentAnimatorStateInfo(layer).IsName(state))
        co_await engine::NextFrame{};
    // Only the time is tested here, whatever state the layer is in by now.
    while (!animator || animator->GetCurrentAnimatorStateInfo(layer).normalizedTime < 1)
        co_await engine::NextFrame{};
    ActionExtensions::Fire(onFinish);
}

}  // namespace vg
