/*
 * Checks each frame which block the camera is in and switches the tint image and the particles
 * together when the answer changes. Colour and load state come from the world controller through
 * IWorldViewSource; until loading has finished, the effect keeps its last state.
 */
#include "world/effects/CameraUnderWaterEffect.h"

#include <algorithm>

#include "engine/core/Entity.h"
#include "engine/ui/Image.h"
#include "world/Block.h"
#include "world/World.h"
#include "world/effects/IWorldViewSource.h"

namespace vg {

namespace {
engine::Color32 ToColor32(const engine::Vector4& c) {
    auto channel = [](float v) { return uint8_t(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); };
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}
}  // namespace

void CameraUnderWaterEffect::OnCreate() {
    // Starts from the opposite state so that Show(false) gets past its early return and really
    // hides both objects.
    _shown = true;
    Show(false);
}

void CameraUnderWaterEffect::Show(bool show) {
    if (show == _shown) return;
    _shown = show;
    if (engine::Image* image = _effectImage.Get()) image->GetEntity().SetActive(show);
    if (engine::Entity* particles = _underwaterParticle.Get()) particles->SetActive(show);
}

void CameraUnderWaterEffect::OnFrame() {
    World* world = World::Instance();
    if (!world) return;
    auto* source = dynamic_cast<IWorldViewSource*>(_worldController.Get());
    // A new world brings its own underwater colour.
    if (world != _world) {
        _world = world;
        if (engine::Image* image = _effectImage.Get(); image && source)
            image->color = ToColor32(source->GetUnderwaterColor());
    }
    if (!source || !source->FinishedWorldLoad()) return;
    engine::Entity* camera = _camera.Get() ? _camera.Get() : &GetEntity();
    const engine::Vector3 p = camera->GetTransform().Position();
    Show(world->Get(int(p.x), int(p.y), int(p.z)).IsWater());
}

}  // namespace vg
