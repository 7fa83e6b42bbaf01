#pragma once
// Starts several idle animations at once, one per track, on the scene skeleton or, when there
// is none, on the interface skeleton.

#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"

namespace vg {

struct SimoutaneousAnimationController {
    std::string animationName;
    bool isLoop = false;
};

class SkeletonSimoutaneousAnimationController : public engine::Component {
public:
    engine::SkeletonAnimation* _skeletonAnimation = nullptr;  // a skeleton in the scene
    engine::SkeletonAnimation* _skeletonGraphic = nullptr;    // a skeleton on an interface entity
    std::vector<SimoutaneousAnimationController> _idles;

    void OnStart() override;
};

}  // namespace vg
