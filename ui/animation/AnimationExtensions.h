#pragma once
// Waiting for a clip player to finish, and the skeleton helpers: tint and play-with-callback.

#include <functional>
#include <string>

#include "engine/anim/ClipPlayer.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"

namespace vg {

class AnimationExtensions {
public:
    // Ends at once without a player; else plays and waits while it plays (checked in the same
    // step first).
    static engine::Routine PlayUntilTheEnd(engine::Ref<engine::ClipPlayer> player);
    static engine::Routine PlayUntilTheEnd(engine::Ref<engine::ClipPlayer> player, std::string animationName);

    static void ApplyColor(engine::SkeletonAnimation& skeleton, const engine::Color& color);
    // Fires completeCallback once, on the first completion of an entry of that animation.
    static void PlayAnimation(engine::SkeletonAnimation& skeleton, int track,
                              const std::string& animationName, bool loop,
                              std::function<void()> completeCallback);
};

}  // namespace vg
