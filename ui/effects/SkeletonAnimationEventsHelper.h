#pragma once
// Operations interface events call on a skeleton: change its animation, show or hide it.

#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"

namespace vg {

class SkeletonAnimationEventsHelper : public engine::Component {
public:
    engine::SkeletonAnimation* _skeletonAnimation = nullptr;

    void ChangeSkeletonAnimation(const std::string& animationKey);
    void ChangeSkeletonAnimationWithoutLoop(const std::string& animationKey);
    void ActiveSkeleton();
    void DeactivateSkeleton();
};

}  // namespace vg
