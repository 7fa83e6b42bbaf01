#pragma once
// Plays clips on a clip player and waits for them inside a routine, or freezes an object at a
// chosen moment of a clip.

#include <memory>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace vg {

class AnimationUtil {
public:
    using Player = engine::Ref<engine::ClipPlayer>;
    using Clip = std::shared_ptr<engine::AnimationClip>;

    // A clip whose name the player already has is left out, even if it is another clip.
    static void AddNewClip(engine::ClipPlayer& player, const Clip& clip);
    // One play of the named clip then lasts newDuration seconds.
    static void SetLength(engine::ClipPlayer& player, const std::string& name, float newDuration);
    static void SafePlay(engine::ClipPlayer& player, const Clip& clip);
    static void SafeCrossFade(engine::ClipPlayer& player, const Clip& clip, float fadeLength);

    static engine::Routine PlayAndWait(Player player);
    static engine::Routine PlayAndWait(Player player, std::string name);
    static engine::Routine PlayAndWait(Player player, Clip clip);
    static engine::Routine PlayAndWait(Player player, std::string name, float fadeLength);
    static engine::Routine PlayAndWait(Player player, Clip clip, float fadeLength);
    static engine::Routine CrossFadeAndWait(Player player, Clip clip, float fadeLength);
    // Waits at least one frame, then while the player lives, is enabled and plays.
    static engine::Routine WaitWhileIsplaying(Player player);

    static void PlayInNormalizedTime(engine::ClipPlayer& player, const std::string& name, float t);
    static void PlayInNormalizedTime(engine::ClipPlayer& player, float t);
    static void SampleInNormalizedTime(engine::ClipPlayer& player, const std::string& name, float t);
    static void SampleInNormalizedTime(engine::ClipPlayer& player, float t);
    static void SampleInAnimationStart(engine::ClipPlayer& player);
    static void SampleInAnimationStart(engine::ClipPlayer& player, const Clip& clip);
    static void SampleInAnimationStart(engine::ClipPlayer& player, const std::string& clipName);
    static void SampleInAnimationEnd(engine::ClipPlayer& player);
    static void SampleInAnimationEnd(engine::ClipPlayer& player, const Clip& clip);
    static void SampleInAnimationEnd(engine::ClipPlayer& player, const std::string& clipName);
    static void PlayFromTime(engine::ClipPlayer& player, const std::string& name, float time);

private:
    static std::string DefaultName(const engine::ClipPlayer& player);
};

}  // namespace vg
