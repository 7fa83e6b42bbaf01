#pragma once
// Shared helpers of the animation tests: clips that move along x, and a component that
// writes down the animation events it receives.

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/IAnimationEventReceiver.h"
#include "engine/core/Component.h"

namespace animtest {

// A clip whose root x runs linearly from `from` to `to` over its length.
inline std::shared_ptr<engine::AnimationClip> MoveClip(const std::string& name, float length, float from,
                                                       float to, bool loop = false) {
    auto clip = std::make_shared<engine::AnimationClip>(name, length, loop);
    clip->SetCurve("", engine::AnimatedProperty::LocalPositionX,
                   engine::AnimationCurve::Linear(0, from, length, to));
    return clip;
}

// A clip that holds root x at one value.
inline std::shared_ptr<engine::AnimationClip> HoldClip(const std::string& name, float length, float x,
                                                       bool loop = false) {
    return MoveClip(name, length, x, x, loop);
}

// Takes the operations "Step" and "Say"; writes "<name>:<string>" for each, in order.
class EventLog : public engine::Component, public engine::IAnimationEventReceiver {
public:
    std::vector<std::string> lines;
    std::vector<engine::AnimationEvent> events;

    EventLog() {
        _ops.Add("Step", [this](const engine::AnimationEvent& e) { Note(e); });
        _ops.Add("Say", [this](const engine::AnimationEvent& e) { Note(e); });
    }
    bool OnAnimationEvent(const engine::AnimationEvent& e) override { return _ops.Invoke(e); }

private:
    void Note(const engine::AnimationEvent& e) {
        lines.push_back(e.functionName + ":" + e.stringParameter);
        events.push_back(e);
    }
    engine::AnimationEventOperations _ops;
};

}  // namespace animtest
