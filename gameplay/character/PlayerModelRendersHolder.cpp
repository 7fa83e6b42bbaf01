/*
 * Gathers a model's mesh renderers and writes shader values into their materials. The controllers
 * reach the list through PlayerRenders(), which finds or adds the holder on their own entity and
 * then remembers it. Renders() collects on first use, so it does not matter which component is
 * created first.
 */
#include "gameplay/character/PlayerModelRendersHolder.h"

#include "engine/core/Entity.h"
#include "engine/physics/LayerMask.h"

namespace vg {

void PlayerModelRendersHolder::Collect() {
    _collected = true;
    _renders.clear();
    bool skippedShadow = false;
    int toolsLayer = engine::LayerMask::NameToLayer("Tools");
    for (auto* r : GetEntity().GetComponentsInChildren<engine::MeshRenderer>(true)) {
        // Only the first renderer whose entity name contains "BlobMesh" is left out; a second
        // match stays in the list.
        if (!skippedShadow && r->GetEntity().GetName().find("BlobMesh") != std::string::npos) {
            skippedShadow = true;
            continue;
        }
        _renders.push_back(r);
    }
    // Renderers on the Tools layer stay listed but keep the materials they came with; the others
    // get an instance for each material slot.
    for (auto* r : _renders)
        if (r->GetEntity().layer != toolsLayer)
            for (size_t i = 0; i < r->sharedMaterials.size(); ++i) r->InstanceMaterial(i);
}

const std::vector<engine::MeshRenderer*>& BasePlayerRendersHolderDependantBehavior::PlayerRenders() {
    if (!_holder) {
        _holder = GetEntity().GetComponent<PlayerModelRendersHolder>();
        if (!_holder) _holder = GetEntity().AddComponent<PlayerModelRendersHolder>();
    }
    return _holder->Renders();
}

void PlayerAmbientLightController::UpdateAmbientLight(float light) {
    for (auto* r : PlayerRenders())
        for (auto& m : r->sharedMaterials)
            if (m) m->SetFloat(AmbientLightKey, light);
}

void PlayerAmbientLightController::ChangeMainColor(const engine::Vector4& color) {
    // Materials without a main texture keep their colour.
    for (auto* r : PlayerRenders())
        for (auto& m : r->sharedMaterials)
            if (m && m->GetTexture("_MainTex")) m->SetColor(MainColorKey, color);
}

void PlayerCurvatureMaterialController::SetIfUsingCurvature(bool state) {
    for (auto* r : PlayerRenders())
        for (auto& m : r->sharedMaterials)
            if (m) m->SetFloat(UseCurvatureKey, state ? 1.0f : 0.0f);
}

}  // namespace vg
