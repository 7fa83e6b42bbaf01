#pragma once
// Hears the events of the skeleton animation on its own entity: subscribes before its first
// frame and unsubscribes when destroyed. Subclasses act on the events.

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/render/MeshRenderer.h"

namespace vg {

class SkeletonEventHandler : public engine::Component {
public:
    engine::SkeletonAnimation* _skeletonAnimation = nullptr;
    engine::MeshRenderer* _meshRenderer = nullptr;

    virtual void EventHandler(engine::skeleton::TrackEntry& entry, const engine::skeleton::Event& e);

    void OnStart() override;
    void OnDestroy() override;

private:
    int _subscription = 0;
};

}  // namespace vg
