/*
 * Passes animation events on to UiSound or to callbacks held by the component. The finished
 * callback is used up by one firing, while the repeating one stays until it is replaced.
 */
#include "ui/animation/AnimationEventDispatcher.h"

#include "engine/core/ActionExtensions.h"
#include "ui/animation/UiSound.h"

namespace vg {

void AnimationEventDispatcher::PlaySound(const std::string& sound) {
    UiSound::Play(sound, false, 1);
}

void AnimationEventDispatcher::PlaySoundInLoop(const std::string& sound) {
    UiSound::Play(sound, true, 1);
}

void AnimationEventDispatcher::RegisterAnimationEndedCallbackForOneUse(std::function<void()> callback) {
    // There is a single slot, so a callback still waiting is replaced and will not fire.
    OnAnimationFinishedEvent = std::move(callback);
}

void AnimationEventDispatcher::OnAnimationFinished() {
    // Taken out first: the callback may register the next one.
    auto callback = std::move(OnAnimationFinishedEvent);
    // A moved-from std::function may still hold something, so it is emptied explicitly.
    OnAnimationFinishedEvent = nullptr;
    ActionExtensions::Fire(callback);
}

void AnimationEventDispatcher::OnAnimationEventRepeating() {
    ActionExtensions::Fire(OnAnimationEventRepeatingEvent);
}

}  // namespace vg
