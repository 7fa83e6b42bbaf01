#pragma once
// The operations animation events on clips call: sounds, and the one-use and repeating
// callbacks of the clip's owner.

#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace vg {

class AnimationEventDispatcher : public engine::Component {
public:
    std::function<void()> OnAnimationFinishedEvent;
    std::function<void()> OnAnimationEventRepeatingEvent;

    void PlaySound(const std::string& sound);
    void PlaySoundInLoop(const std::string& sound);
    void RegisterAnimationEndedCallbackForOneUse(std::function<void()> callback);
    void OnAnimationFinished();
    void OnAnimationEventRepeating();
};

}  // namespace vg
