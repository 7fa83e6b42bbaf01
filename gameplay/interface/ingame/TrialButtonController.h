#pragma once
// The countdown widget that timed play puts on screen (a try-out's time, the star hunt's): a
// ring that empties and a text, and an action when the time is up.

#include <algorithm>
#include <functional>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace vg {

class TrialButtonController : public engine::Component {
public:
    static constexpr const char* _animatorParameter = "Blend";

    engine::Ref<engine::Entity> _holder;
    engine::Ref<engine::Text> _timer;
    engine::Ref<engine::Image> _counter;
    engine::Ref<engine::Button> _timerButton;
    engine::Ref<engine::Animator> _timerAnimator;

    // Shows the widget when `hasTrial` and counts `totalTrialTime` seconds down by the frame
    // time; a total of 0 or less finishes on the next step, after Setup has returned.
    void Setup(bool hasTrial, float totalTrialTime, std::function<void()> onTouch, std::function<void()> onTimerFinish,
               bool isGameplay);
    void StopCountdown();

    float TotalTrialTime() const { return _totalTrialTime; }
    bool Running() const { return _running; }
    float SecondsLeft() const { return _running ? std::max(0.0f, _totalTrialTime - _elapsed) : 0.0f; }

private:
    engine::Routine Countdown();
    // The text outside gameplay mode: minutes and seconds left, rounded up.
    static std::string Clock(float secondsLeft);

    float _totalTrialTime = 0;
    float _elapsed = 0;
    bool _running = false;
    std::function<void()> _onTouch;
    std::function<void()> _onTimerFinish;
    bool _isGameplay = false;
    bool _touchBound = false;
};

}  // namespace vg
