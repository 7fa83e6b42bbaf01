#pragma once
// The world controller's view of the scene's look: fog and bloom go to the performance
// manager, the map's sky to the sky dome.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "world/controller/IWorldPresentation.h"

namespace vg {

class PerformanceManager;
class Skydome;

class WorldPresentation : public engine::Component, public IWorldPresentation {
public:
    // Configured.
    engine::Ref<PerformanceManager> _performanceManager;
    engine::Ref<Skydome> _skyDome;

    void SetFogColor(const engine::Vector4& fogColor) override;
    void SetupBloom(const BloomData& bloom) override;
    void SetSkyMaterial(std::shared_ptr<engine::Material> material) override;
    void Show() override;
    float FarClipPlane() const override;
};

}  // namespace vg
