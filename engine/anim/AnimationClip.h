#pragma once
// A clip: named keyframed curves that set properties on an entity tree, and events at times.

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/AnimationEvent.h"
#include "engine/math/AnimationCurve.h"

namespace engine {

enum class AnimatedProperty {
    LocalPositionX,
    LocalPositionY,
    LocalPositionZ,
    LocalEulerX,
    LocalEulerY,
    LocalEulerZ,
    LocalScaleX,
    LocalScaleY,
    LocalScaleZ,
    Active,  // above 0.5 is active
    Float,   // a named channel of the entity's AnimatedProperties
};

// Which property of which entity a curve drives. The path names children from the animated
// root, "/"-separated; empty is the root itself.
struct AnimationBinding {
    std::string path;
    AnimatedProperty property = AnimatedProperty::LocalPositionX;
    std::string channel;  // for AnimatedProperty::Float
    friend bool operator==(const AnimationBinding&, const AnimationBinding&) = default;
};

struct AnimationCurveBinding {
    AnimationBinding binding;
    AnimationCurve curve;
};

class AnimationClip {
public:
    AnimationClip() = default;
    explicit AnimationClip(std::string clipName, float clipLength = 0, bool looping = false)
        : name(std::move(clipName)), length(clipLength), loop(looping) {}

    std::string name;
    float length = 0;  // seconds
    bool loop = false;
    std::vector<AnimationCurveBinding> curves;
    std::vector<AnimationEvent> events;  // any order; kept sorted by AddEvent

    void SetCurve(std::string path, AnimatedProperty property, AnimationCurve curve);
    void SetFloatCurve(std::string path, std::string channel, AnimationCurve curve);
    void AddEvent(AnimationEvent event);

    // The clip time of a play time: wrapped for a looping clip, clamped for one that plays once.
    float ClipTime(float playTime) const { return ClipTime(playTime, loop); }
    // The same with the looping decided by the player (an animator state loops on its own).
    float ClipTime(float playTime, bool looping) const;

    // Calls visit for every event passed when play time moves from `from` to `to` (times not
    // wrapped; a looping clip passes its events once per loop). `from` itself counts only when
    // includeFrom is set, so that the events at the very start fire once.
    void ForEachEventBetween(float from, float to, bool includeFrom,
                             const std::function<void(const AnimationEvent&)>& visit) const {
        ForEachEventBetween(from, to, includeFrom, loop, visit);
    }
    void ForEachEventBetween(float from, float to, bool includeFrom, bool looping,
                             const std::function<void(const AnimationEvent&)>& visit) const;
};

}  // namespace engine
