#include "ui/layout/SnapRightSideToLeftSideOfRectTransform.h"

#include "engine/ui/RectTransform.h"

namespace vg {

void SnapRightSideToLeftSideOfRectTransform::OnEnable() {
    StartRoutine(SnapNextFrame(), "SnapRightSide");
}

engine::Routine SnapRightSideToLeftSideOfRectTransform::SnapNextFrame() {
    co_await engine::NextFrame{};
    Snap();
}

void SnapRightSideToLeftSideOfRectTransform::Snap() {
    auto* own = dynamic_cast<engine::RectTransform*>(&GetTransform());
    auto* target = _snapInto.Get();
    if (!own || !target) return;
    float d = glm::length(target->LocalPosition() - own->LocalPosition());
    own->SetOffsetMax({d, 0});
}

}  // namespace vg
