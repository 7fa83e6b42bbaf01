/*
 * Forwards interface events to the assigned skeleton; without one, the calls do nothing.
 */
#include "ui/effects/SkeletonAnimationEventsHelper.h"

#include "engine/core/Entity.h"

namespace vg {

void SkeletonAnimationEventsHelper::ChangeSkeletonAnimation(const std::string& animationKey) {
    // Uses the same slot 0 as the variant without loop, from which it differs just in the last
    // flag.
    if (_skeletonAnimation) _skeletonAnimation->GetAnimationState().SetAnimation(0, animationKey, true);
}

void SkeletonAnimationEventsHelper::ChangeSkeletonAnimationWithoutLoop(const std::string& animationKey) {
    if (_skeletonAnimation) _skeletonAnimation->GetAnimationState().SetAnimation(0, animationKey, false);
}

void SkeletonAnimationEventsHelper::ActiveSkeleton() {
    if (_skeletonAnimation) _skeletonAnimation->GetEntity().SetActive(true);
}

void SkeletonAnimationEventsHelper::DeactivateSkeleton() {
    if (_skeletonAnimation) _skeletonAnimation->GetEntity().SetActive(false);
}

}  // namespace vg
