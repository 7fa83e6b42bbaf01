/*
 * Runs a three-pass bloom over a rendered frame: bright pass into a quarter-size image, blur down
 * to an eighth and back up to a quarter, then a combine with the untouched source. Each temporary
 * goes back to the blitter once its last reader has drawn.
 */
#include "world/effects/BloomPostFX.h"

#include <algorithm>

#include "engine/platform/Screen.h"

namespace vg {

void BloomPostFX::Setup(float bloom, float blur, float fade) {
    _bloomAmount = bloom;
    _blurAmount = blur;
    _fadeAmount = fade;
}

engine::Vector2Int BloomPostFX::QuarterSize() {
    // Read every frame: the screen turns between portrait and landscape windows.
    return {std::max(engine::Screen::Width() / 4, 1), std::max(engine::Screen::Height() / 4, 1)};
}

void BloomPostFX::OnRenderImage(const std::shared_ptr<engine::RenderTexture>& source,
                                const std::shared_ptr<engine::RenderTexture>& destination,
                                ImageEffectBlitter& blitter) {
    if (!source) return;
    // Without a material the frame is still copied on, so the destination is not left unwritten.
    if (!_material) {
        blitter.Blit(source, destination, *std::make_shared<engine::Material>(), 0);
        return;
    }
    engine::Material& m = *_material;
    m.SetFloat(kBlurAmount, _blurAmount * 0.5f);
    m.SetFloat(kFadeAmount, _fadeAmount);
    const engine::Vector2Int quarter = QuarterSize();
    // A 1080 x 1920 screen gives 270 x 480 and then 135 x 240; the clamp keeps a tiny window from
    // asking for a zero-sized image.
    const engine::Vector2Int eighth{std::max(quarter.x / 2, 1), std::max(quarter.y / 2, 1)};
    auto t1 = blitter.GetTemporary(quarter.x, quarter.y, *source);
    blitter.Blit(source, t1, m, 0);
    auto t2 = blitter.GetTemporary(eighth.x, eighth.y, *source);
    blitter.Blit(t1, t2, m, 1);
    blitter.ReleaseTemporary(t1);
    auto t3 = blitter.GetTemporary(quarter.x, quarter.y, *source);
    blitter.Blit(t2, t3, m, 1);
    blitter.ReleaseTemporary(t2);
    m.SetFloat(kBloomAmount, _bloomAmount);
    blitter.SetTexture(m, kBloomTex, t3);
    blitter.Blit(source, destination, m, 2);
    blitter.ReleaseTemporary(t3);
}

}  // namespace vg
