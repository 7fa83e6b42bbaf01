#pragma once
// The pack cube's animation: it turns about its vertical axis and passes its repeating event
// once per `_eventInterval` seconds of turning (the preview shows the next block then).

#include "engine/core/Component.h"
#include "engine/core/Time.h"
#include "ui/animation/AnimationEventDispatcher.h"

namespace vg {

class BlockPackCubeSpin : public engine::Component {
public:
    float _degreesPerSecond = 60;
    float _eventInterval = 1.5f;
    engine::Ref<AnimationEventDispatcher> _dispatcher;

    void OnFrame() override {
        const float dt = engine::Time::DeltaTime();
        engine::Vector3 euler = GetTransform().LocalEulerAngles();
        euler.y += _degreesPerSecond * dt;
        GetTransform().SetLocalEulerAngles(euler);
        _elapsed += dt;
        if (_eventInterval > 0 && _elapsed >= _eventInterval) {
            _elapsed -= _eventInterval;
            if (auto* dispatcher = _dispatcher.Get()) dispatcher->OnAnimationEventRepeating();
        }
    }

private:
    float _elapsed = 0;
};

}  // namespace vg
