#include "ui/effects/SkeletonEventHandler.h"

#include "engine/core/Entity.h"

namespace vg {

void SkeletonEventHandler::EventHandler(engine::skeleton::TrackEntry&, const engine::skeleton::Event&) {}

void SkeletonEventHandler::OnStart() {
    _meshRenderer = GetEntity().GetComponent<engine::MeshRenderer>();
    _skeletonAnimation = GetEntity().GetComponent<engine::SkeletonAnimation>();
    if (!_skeletonAnimation) return;
    _subscription = _skeletonAnimation->GetAnimationState().Event.Add(
        [this](engine::skeleton::TrackEntry& entry, const engine::skeleton::Event& e) { EventHandler(entry, e); });
}

void SkeletonEventHandler::OnDestroy() {
    // Only while the skeleton is still on the entity (it may have been taken off first).
    if (_subscription && _skeletonAnimation &&
        GetEntity().GetComponent<engine::SkeletonAnimation>() == _skeletonAnimation)
        _skeletonAnimation->GetAnimationState().Event.Remove(_subscription);
    _subscription = 0;
}

}  // namespace vg
