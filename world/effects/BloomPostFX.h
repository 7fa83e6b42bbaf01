#pragma once
// The bloom post-effect of the high detail level: the bright parts of the frame are shrunk to a
// quarter and an eighth of the screen, blurred and added back. The renderer has no
// post-processing stage yet: it calls OnRenderImage through an ImageEffectBlitter once it has one.

#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"

namespace vg {

// What an image effect needs from the renderer's post-processing stage.
class ImageEffectBlitter {
public:
    virtual ~ImageEffectBlitter() = default;
    virtual std::shared_ptr<engine::RenderTexture> GetTemporary(int width, int height,
                                                                const engine::RenderTexture& formatOf) = 0;
    virtual void ReleaseTemporary(const std::shared_ptr<engine::RenderTexture>& texture) = 0;
    // Binds an off-screen image to a material's texture slot for the next blits.
    virtual void SetTexture(engine::Material& material, const char* name,
                            const std::shared_ptr<engine::RenderTexture>& texture) = 0;
    // Draws source through one pass of the material into destination (null: the screen).
    virtual void Blit(const std::shared_ptr<engine::RenderTexture>& source,
                      const std::shared_ptr<engine::RenderTexture>& destination, engine::Material& material,
                      int pass) = 0;
};

class BloomPostFX : public engine::Component {
public:
    static constexpr const char* kBloomAmount = "_BloomAmount";
    static constexpr const char* kBlurAmount = "_BlurAmount";
    static constexpr const char* kFadeAmount = "_FadeAmount";
    static constexpr const char* kBloomTex = "_BloomTex";

    // Configured.
    float _bloomAmount = 1;
    float _blurAmount = 2;
    float _fadeAmount = 0.2f;
    // Three passes: bright pass, blur, combine.
    std::shared_ptr<engine::Material> _material;

    void Setup(float bloom, float blur, float fade);
    // A quarter of the screen in whole pixels (at least 1 x 1).
    static engine::Vector2Int QuarterSize();
    void OnRenderImage(const std::shared_ptr<engine::RenderTexture>& source,
                       const std::shared_ptr<engine::RenderTexture>& destination,
                       ImageEffectBlitter& blitter);
};

}  // namespace vg
