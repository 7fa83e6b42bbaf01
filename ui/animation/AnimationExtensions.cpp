/*
 * Offers routines that start a clip and wait frame by frame until it stops, and helpers that tint
 * a skeleton or play an animation on it. The skeleton helpers initialize the component on demand
 * and do nothing if it is still not valid afterwards.
 */
#include "ui/animation/AnimationExtensions.h"

#include <memory>

#include "engine/core/ActionExtensions.h"

namespace vg {

// The reference is tested again after each frame, so the wait also ends when the player goes away.
engine::Routine AnimationExtensions::PlayUntilTheEnd(engine::Ref<engine::ClipPlayer> player) {
    if (!player) co_return;
    player->Play();
    while (player && player->IsPlaying()) co_await engine::NextFrame{};
}

// The name is taken by value so that the routine keeps its own copy, whatever happens to the
// caller's string.
engine::Routine AnimationExtensions::PlayUntilTheEnd(engine::Ref<engine::ClipPlayer> player,
                                                     std::string animationName) {
    if (!player) co_return;
    player->Play(animationName);
    while (player && player->IsPlaying()) co_await engine::NextFrame{};
}

void AnimationExtensions::ApplyColor(engine::SkeletonAnimation& skeleton, const engine::Color& color) {
    if (!skeleton.Valid()) skeleton.Initialize();
    if (!skeleton.Valid()) return;
    skeleton.GetSkeleton().SetColor(color);
}

void AnimationExtensions::PlayAnimation(engine::SkeletonAnimation& skeleton, int track,
                                        const std::string& animationName, bool loop,
                                        std::function<void()> completeCallback) {
    if (!skeleton.Valid()) skeleton.Initialize();
    if (!skeleton.Valid()) return;
    auto& state = skeleton.GetAnimationState();
    state.SetAnimation(track, animationName, loop);
    // The listener needs its own id to remove itself, but Add returns the id only once the
    // listener exists. Both share this int, which is filled in afterwards.
    auto id = std::make_shared<int>(0);
    // The state outlives neither the skeleton component nor this listener: it removes itself.
    *id = state.Complete.Add(
        [&state, id, animationName, completeCallback](engine::skeleton::TrackEntry& entry) {
            // Completions of other animations leave the listener in place. Only the name is
            // compared, not the track.
            if (entry.AnimationName() != animationName) return;
            state.Complete.Remove(*id);
            ActionExtensions::Fire(completeCallback);
        });
}

}  // namespace vg
