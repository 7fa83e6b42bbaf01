/*
 * Casts a ray straight down each frame and fits the shadow quad to the ground it hits, taking size
 * and opacity from the distance.
 */
#include "gameplay/character/BlobShadow.h"

#include <algorithm>

#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"

namespace vg {

void BlobShadow::OnFrame() {
    engine::Entity* quad = _model.Get();
    if (!quad) return;
    // The quad's own scale must be read before the code below first overwrites it.
    if (!_prepared) {
        _prepared = true;
        _initialScale = quad->GetTransform().LocalScale().x;
        if (auto* renderer = quad->GetComponent<engine::MeshRenderer>();
            renderer && !renderer->sharedMaterials.empty())
            _material = renderer->sharedMaterials.front();
        const int ignore = engine::LayerMask::NameToLayer("IgnoreWorld");
        // A missing layer gives a negative index, which must not be shifted by; the ray then tests
        // every layer.
        _layerMask = ignore >= 0 ? ~(1 << ignore) : ~0;
    }
    auto hit = engine::Physics::Raycast(GetTransform().Position(), {0, -1, 0}, RayLength, _layerMask,
                                        engine::QueryTriggerInteraction::Ignore);
    if (!hit) {
        quad->GetTransform().SetLocalScale(engine::Vector3(0));
        return;
    }
    // Hit 5 below, t is 0.5 and the quad has half its size; from 10 on it has none.
    const float t = std::clamp(hit->distance / FadeHeight, 0.f, 1.f);
    const float s = _initialScale + (0 - _initialScale) * t;
    quad->GetTransform().SetLocalScale(engine::Vector3(s));
    if (_material) {
        const float alpha = s * _lightFactor;
        _material->SetFloat("_Alpha", alpha);
        engine::Vector4 tint = _material->GetColor("_MainColor", engine::Vector4(0, 0, 0, 1));
        tint.a = alpha;
        _material->SetColor("_MainColor", tint);
    }
    quad->GetTransform().SetPosition(hit->point + engine::Vector3(0, GroundOffset, 0));
}

}  // namespace vg
