#pragma once
// The main camera's effects as the renderer calls them: the wider culling angle runs in the
// camera's callbacks around culling, the bloom as its image effect (through the renderer's
// post-processing stage). Each follows its effect's own enabled state, which the performance
// manager sets.

#include <memory>

#include "engine/core/Object.h"
#include "engine/render/CameraHooks.h"

namespace vg {

class BloomPostFX;
class ChangeCameraCulling;

class CullingCallbacks : public engine::CameraCallbacks {
public:
    // Configured.
    engine::Ref<ChangeCameraCulling> _culling;

    void OnPreCull(engine::Camera& camera) override;
    void OnPreRender(engine::Camera& camera) override;
};

class BloomImageEffect : public engine::ImageEffect {
public:
    // Configured.
    engine::Ref<BloomPostFX> _bloom;

    bool WantsImage() const override;
    void OnRenderImage(const std::shared_ptr<engine::RenderTexture>& source,
                       const std::shared_ptr<engine::RenderTexture>& destination,
                       engine::ImageBlitter& blitter) override;
};

}  // namespace vg
