/*
 * Keeps a skeleton and its animation state matched to the component's data. Both getters and
 * Update go through Initialize, so the pair is built on first use and again when the data pointer
 * changes. Each frame advances the state, applies it to the skeleton, then refreshes the world
 * transforms, in that order.
 */
#include "engine/anim/SkeletonAnimation.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

void SkeletonAnimation::Initialize(bool overwrite) {
    if (_skeleton && !overwrite && _builtFrom == skeletonData) return;
    // A listener called from _state->Update must not destroy the state it runs in, so the rebuild
    // waits.
    if (_updating) {
        _rebuildAfterUpdate = true;
        return;
    }
    // Listeners on the old state are lost here and must be attached again.
    _state.reset();
    _builtFrom = skeletonData;
    _skeleton = std::make_unique<skeleton::Skeleton>(skeletonData);
    _state = std::make_unique<skeleton::AnimationState>(skeletonData);
    if (!initialSkinName.empty() && !_skeleton->SetSkin(initialSkinName))
        Log::Warning(fmt::format("Skeleton on {} has no skin {}", GetName(), initialSkinName));
    if (!animationName.empty()) _state->SetAnimation(0, animationName, loop);
    _state->Apply(*_skeleton);
    _skeleton->UpdateWorldTransform();
}

skeleton::Skeleton& SkeletonAnimation::GetSkeleton() {
    Initialize();
    return *_skeleton;
}

skeleton::AnimationState& SkeletonAnimation::GetAnimationState() {
    Initialize();
    return *_state;
}

void SkeletonAnimation::Update(float deltaSeconds) {
    Initialize();
    _updating = true;
    _state->Update(deltaSeconds * timeScale);
    _updating = false;
    if (_rebuildAfterUpdate) {
        _rebuildAfterUpdate = false;
        // Overwrite is passed because the request may have come with unchanged data.
        Initialize(true);
        return;
    }
    _state->Apply(*_skeleton);
    _skeleton->UpdateWorldTransform();
}

void SkeletonAnimation::OnCreate() {
    Initialize();
}

void SkeletonAnimation::OnStart() {
    if (!skeletonData) Log::Warning(fmt::format("Skeleton animation on {} has no skeleton data", GetName()));
}

void SkeletonAnimation::OnFrame() {
    Update(Time::DeltaTime());
}

}  // namespace engine
