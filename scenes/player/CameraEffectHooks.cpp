/*
 * Passes the renderer's camera calls on to the culling and bloom effects. CullingCallbacks
 * forwards the two steps around culling, and BloomImageEffect first says whether it wants the
 * image and then has the bloom draw it. Both look their effect up again on every call, so an
 * absent one is tolerated.
 */
#include "scenes/player/CameraEffectHooks.h"

#include "world/effects/BloomPostFX.h"
#include "world/effects/ChangeCameraCulling.h"

namespace vg {
namespace {

// The bloom's blits go to the renderer's post-processing stage.
class StageBlitter : public ImageEffectBlitter {
public:
    // Keeps only a reference to the renderer's blitter, so the adapter must not outlive the
    // OnRenderImage call that creates it.
    explicit StageBlitter(engine::ImageBlitter& stage) : _stage(stage) {}
    std::shared_ptr<engine::RenderTexture> GetTemporary(int width, int height,
                                                        const engine::RenderTexture&) override {
        // Every off-screen image has the one colour format.
        return _stage.GetTemporary(width, height);
    }
    void ReleaseTemporary(const std::shared_ptr<engine::RenderTexture>& texture) override {
        _stage.ReleaseTemporary(texture);
    }
    void SetTexture(engine::Material& material, const char* name,
                    const std::shared_ptr<engine::RenderTexture>& texture) override {
        _stage.SetTexture(material, name, texture);
    }
    void Blit(const std::shared_ptr<engine::RenderTexture>& source,
              const std::shared_ptr<engine::RenderTexture>& destination, engine::Material& material,
              int pass) override {
        _stage.Blit(source, destination, material, pass);
    }

private:
    engine::ImageBlitter& _stage;
};

}  // namespace

void CullingCallbacks::OnPreCull(engine::Camera&) {
    // Without a culling effect the camera keeps its settings.
    if (ChangeCameraCulling* culling = _culling.Get()) culling->OnPreCull();
}

void CullingCallbacks::OnPreRender(engine::Camera&) {
    if (ChangeCameraCulling* culling = _culling.Get()) culling->OnPreRender();
}

// A missing or disabled bloom declines the image.
bool BloomImageEffect::WantsImage() const {
    const BloomPostFX* bloom = _bloom.Get();
    return bloom && bloom->IsActiveAndEnabled();
}

void BloomImageEffect::OnRenderImage(const std::shared_ptr<engine::RenderTexture>& source,
                                     const std::shared_ptr<engine::RenderTexture>& destination,
                                     engine::ImageBlitter& blitter) {
    // Adapts the engine's blitter to the interface the bloom draws through. If the bloom is gone
    // by now, the source is still blitted to the destination with a plain material, so the
    // destination gets written either way.
    StageBlitter stage(blitter);
    if (BloomPostFX* bloom = _bloom.Get())
        bloom->OnRenderImage(source, destination, stage);
    else
        stage.Blit(source, destination, *std::make_shared<engine::Material>(), 0);
}

}  // namespace vg
