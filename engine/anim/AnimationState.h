#pragma once
// One clip inside a ClipPlayer: where it is, how fast it runs and how much it counts.

#include <memory>
#include <string>

#include "engine/anim/AnimationClip.h"

namespace engine {

class AnimationState {
public:
    AnimationState(std::string stateName, std::shared_ptr<AnimationClip> stateClip)
        : name(std::move(stateName)), clip(std::move(stateClip)), loop(clip && clip->loop) {}

    std::string name;
    std::shared_ptr<AnimationClip> clip;
    float speed = 1;
    float time = 0;  // seconds, not wrapped
    bool enabled = false;
    float weight = 0;
    bool loop = false;

    float Length() const { return clip ? clip->length : 0; }
    float NormalizedTime() const { return Length() > 0 ? time / Length() : 0; }
    void SetNormalizedTime(float t) { time = t * Length(); }

private:
    friend class ClipPlayer;
    float _fadeTarget = 0;
    float _fadeSpeed = 0;  // weight per second; 0 = no fade
    bool _stopWhenFaded = false;
    bool _fresh = true;  // events at its start time not yet sent
};

}  // namespace engine
