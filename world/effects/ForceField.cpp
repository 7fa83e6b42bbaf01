/*
 * Answers a player trigger entering the field by casting a ray forward from it and playing the
 * effect where the ray meets the field's layer.
 */
#include "world/effects/ForceField.h"

#include "engine/core/Entity.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "world/effects/EnergyFieldFX.h"

namespace vg {

void ForceField::OnCreate() {
    _layerMask = engine::LayerMask::GetMask(kFieldLayer);
}

void ForceField::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag(kPlayerTriggerTag)) return;
    EnergyFieldFX* fx = _fieldFx.Get();
    if (!fx) return;
    const engine::Transform& from = other.GetTransform();
    auto hit = engine::Physics::Raycast(from.Position(), from.Forward(), kRayLength, _layerMask,
                                        engine::QueryTriggerInteraction::UseGlobal);
    // The order matters: a miss must not start the effect, and Play returning false means it is
    // still running, so it is not moved halfway through.
    if (!hit || !fx->Play()) return;
    engine::Transform& t = fx->GetTransform();
    t.SetPosition(hit->point + engine::Vector3(0, _heightOffset, 0));
    t.SetEulerAngles({90, _xAligned ? 90 : 180, 0});
}

}  // namespace vg
