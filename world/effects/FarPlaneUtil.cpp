/*
 * Adds a fixed step to the camera's far clip on each button click and rewrites the label every
 * frame, so that it also shows changes made elsewhere.
 */
#include "world/effects/FarPlaneUtil.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace vg {

void FarPlaneUtil::ChangeFarPlane(float delta) {
    engine::Camera* camera = _camera.Get();
    if (!camera) return;
    // With a near plane of 0.3 and a far plane of 50, a step of -100 gives max(-50, 0.4) = 0.4.
    camera->farClipPlane = std::max(camera->farClipPlane + delta, camera->nearClipPlane + 0.1f);
}

void FarPlaneUtil::OnStart() {
    const std::pair<engine::Ref<engine::Button>*, float> buttons[] = {
        {&_plus100, 100.f}, {&_plus10, 10.f}, {&_minus100, -100.f}, {&_minus10, -10.f}};
    for (auto [button, delta] : buttons)
        if (engine::Button* b = button->Get())
            b->onClick.AddListener([this, d = delta] { ChangeFarPlane(d); });
}

void FarPlaneUtil::OnFrame() {
    engine::Camera* camera = _camera.Get();
    engine::Text* text = _text.Get();
    if (camera && text) text->text = fmt::format("Far Plane: {}", camera->farClipPlane);
}

}  // namespace vg
