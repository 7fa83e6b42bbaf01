#pragma once
// Plays named clips directly, without a state machine: play one and stop the rest, cross-fade,
// queue one after the others, and sample a pose at a chosen time.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationPose.h"
#include "engine/anim/AnimationState.h"
#include "engine/core/Component.h"

namespace engine {

class ClipPlayer : public Component {
public:
    std::shared_ptr<AnimationClip> clip;  // the default clip
    bool playAutomatically = true;

    enum class QueueMode { CompleteOthers, PlayNow };

    // A clip already held under the name is replaced.
    void AddClip(std::shared_ptr<AnimationClip> newClip, const std::string& name);
    void AddClip(std::shared_ptr<AnimationClip> newClip) {
        if (newClip) AddClip(newClip, newClip->name);
    }
    void RemoveClip(std::string_view name);
    std::shared_ptr<AnimationClip> GetClip(std::string_view name) const;
    int GetClipCount() const { return static_cast<int>(_states.size()); }
    // Null for an unknown name.
    AnimationState* GetState(std::string_view name);
    AnimationState* operator[](std::string_view name) { return GetState(name); }

    // Plays the default clip, or the named one, from where it stands, stopping all others;
    // false when there is no such clip.
    bool Play();
    bool Play(std::string_view name);
    // Fades the named clip in and every other out over fadeLength seconds.
    void CrossFade(std::string_view name, float fadeLength = 0.3f);
    // Fades one clip towards a weight without touching the others.
    void Blend(std::string_view name, float targetWeight = 1, float fadeLength = 0.3f);
    // Starts the clip once every clip playing now has finished (or at once with PlayNow).
    bool PlayQueued(std::string_view name, QueueMode mode = QueueMode::CompleteOthers);

    bool IsPlaying() const;
    bool IsPlaying(std::string_view name) const;
    // Stopping rewinds; the pose last written stays.
    void Stop();
    void Stop(std::string_view name);
    void Rewind(std::string_view name);

    // Writes the pose of the enabled clips at their present times, without moving them.
    void Sample();
    // Moves the clips on by dt seconds, writes the pose and sends the events passed.
    void Update(float deltaSeconds);

    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

private:
    AnimationState* Ensure(std::string_view name);
    void StartState(AnimationState& state);
    void StopState(AnimationState& state);

    std::vector<std::unique_ptr<AnimationState>> _states;
    std::vector<std::string> _queue;
    AnimationPose _pose;
};

}  // namespace engine
