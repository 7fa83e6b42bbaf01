#include "ui/layout/UpdateColliderSize.h"

#include "engine/core/Entity.h"
#include "engine/ui/RectTransform.h"

namespace vg {

void UpdateColliderSize::OnStart() {
    if (!_collider) _collider = GetEntity().GetComponent<engine::BoxCollider2D>();
    StartRoutine(FitAtEndOfFrame());
}

engine::Routine UpdateColliderSize::FitAtEndOfFrame() {
    co_await engine::WaitForEndOfFrame{};
    auto* rect = dynamic_cast<engine::RectTransform*>(&GetTransform());
    engine::BoxCollider2D* collider = _collider.Get();
    if (!rect || !collider) co_return;
    collider->size = rect->Size();
    const engine::Vector3 local = rect->LocalPosition();
    collider->offset = {local.x, local.y};
}

}  // namespace vg
