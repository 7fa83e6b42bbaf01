/*
 * Starts a one-time fade when a collider with the chunk tag enters the trigger, and deactivates
 * the entity once the fade ends. The first renderer in the list decides when that is: its alpha
 * reaching zero ends the loop.
 */
#include "world/effects/FadeOnContact.h"

#include <algorithm>

#include "engine/core/Entity.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "world/physics/ChunkMeshCollider.h"

namespace vg {

// A renderer without a material counts as fully transparent, so the fade loop does not wait on
// something it cannot change.
float FadeOnContact::Alpha(engine::MeshRenderer& renderer) {
    auto material = renderer.InstanceMaterial(0);
    return material ? material->GetColor("_Color").a : 0.f;
}

void FadeOnContact::OnTriggerEnter(engine::Collider& other) {
    if (_faded || !other.CompareTag(ChunkMeshCollider::kChunkTag)) return;
    // Set before the routine starts and not cleared, so touching more chunks does not start a
    // second fade.
    _faded = true;
    StartRoutine(Fade(), "FadeOnContact");
}

engine::Routine FadeOnContact::Fade() {
    auto first = [this]() -> engine::MeshRenderer* {
        return _renderers.empty() ? nullptr : _renderers.front().Get();
    };
    while (first() && Alpha(*first()) > 0) {
        for (auto& ref : _renderers) {
            if (engine::MeshRenderer* renderer = ref.Get()) {
                if (auto material = renderer->InstanceMaterial(0)) {
                    engine::Vector4 c = material->GetColor("_Color");
                    c.a = std::max(c.a - _speed * engine::Time::DeltaTime(), 0.f);
                    material->SetColor("_Color", c);
                }
            }
            co_await engine::NextFrame{};
        }
    }
    GetEntity().SetActive(false);
}

}  // namespace vg
