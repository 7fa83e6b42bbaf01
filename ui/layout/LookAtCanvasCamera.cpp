#include "ui/layout/LookAtCanvasCamera.h"

#include "engine/core/Entity.h"
#include "engine/render/Camera.h"

namespace vg {

void LookAtCanvasCamera::OnStart() {
    StartRoutine(LookNextFrame(), "LookAtCanvasCamera");
}

engine::Routine LookAtCanvasCamera::LookNextFrame() {
    co_await engine::NextFrame{};
    for (engine::Entity* e = GetEntity().Parent(); e; e = e->Parent())
        if (auto* c = e->GetComponent<engine::Canvas>()) _topmostCanvas = c;
    LookUpdate();
}

void LookAtCanvasCamera::LookUpdate() {
    if (!_topmostCanvas) return;
    if (auto* camera = engine::Camera::Main()) GetTransform().LookAt(camera->GetTransform().Position());
}

}  // namespace vg
