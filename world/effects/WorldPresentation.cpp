/*
 * Passes the world's look settings on to two scene components and keeps no state of its own. An
 * unset reference turns a call into a no-op.
 */
#include "world/effects/WorldPresentation.h"

#include "engine/core/Entity.h"
#include "world/effects/PerformanceManager.h"
#include "world/effects/Skydome.h"

namespace vg {

void WorldPresentation::SetFogColor(const engine::Vector4& fogColor) {
    if (PerformanceManager* pm = _performanceManager.Get()) pm->SetFogColor(fogColor);
}

void WorldPresentation::SetupBloom(const BloomData& bloom) {
    if (PerformanceManager* pm = _performanceManager.Get()) pm->SetupBloom(bloom);
}

void WorldPresentation::SetSkyMaterial(std::shared_ptr<engine::Material> material) {
    if (Skydome* sky = _skyDome.Get()) sky->SetMaterial(std::move(material));
}

void WorldPresentation::Show() {
    // Activates the whole entity that carries the performance manager, not just the component.
    if (PerformanceManager* pm = _performanceManager.Get()) pm->GetEntity().SetActive(true);
}

float WorldPresentation::FarClipPlane() const {
    const PerformanceManager* pm = _performanceManager.Get();
    // Callers must expect 0 when there is no performance manager.
    return pm ? pm->FarClipPlane() : 0.f;
}

}  // namespace vg
