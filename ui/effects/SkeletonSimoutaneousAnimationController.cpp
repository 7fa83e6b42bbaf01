#include "ui/effects/SkeletonSimoutaneousAnimationController.h"

namespace vg {

void SkeletonSimoutaneousAnimationController::OnStart() {
    engine::SkeletonAnimation* target = _skeletonAnimation ? _skeletonAnimation : _skeletonGraphic;
    if (!target) return;
    for (size_t i = 0; i < _idles.size(); ++i)
        target->GetAnimationState().SetAnimation(static_cast<int>(i), _idles[i].animationName, _idles[i].isLoop);
}

}  // namespace vg
