#pragma once
// The run's timer on the event world's screen: the whole seconds left, counted down by the
// frame time; the finish action runs once when it reaches zero.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace vg {

class StarHuntRunTimer : public engine::Component {
public:
    // Configured.
    engine::Ref<engine::Text> _timer;
    engine::Ref<engine::Image> _counter;  // its fill shows the time left

    void Setup(float totalSeconds, std::function<void()> onFinish);
    void Stop();
    float SecondsLeft() const { return _left; }
    bool Running() const { return _running; }

private:
    engine::Routine Countdown();
    void Show();

    float _total = 0;
    float _left = 0;
    bool _running = false;
    std::function<void()> _onFinish;
};

}  // namespace vg
