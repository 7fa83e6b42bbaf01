/*
 * Paints small white textures whose alpha comes from a formula and wraps them in particle
 * materials. Each look is shared through a weak pointer: it lives as long as some effect holds it
 * and is drawn again when next asked for after that.
 */
#include "gameplay/tools/ParticleLooks.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"

namespace vg {

namespace {

constexpr int kSize = 32;

// A white picture whose alpha is `alpha(x, y)` for x, y in -1..1.
std::shared_ptr<engine::Texture2D> Draw(const std::function<float(float, float)>& alpha) {
    auto texture = std::make_shared<engine::Texture2D>(kSize, kSize);
    for (int py = 0; py < kSize; ++py)
        for (int px = 0; px < kSize; ++px) {
            // Samples pixel centres, so the range is symmetric: pixel 0 gives -0.96875 and pixel
            // 31 gives 0.96875.
            const float x = (px + 0.5f) / kSize * 2 - 1, y = (py + 0.5f) / kSize * 2 - 1;
            // The formulas can go below 0, as the glint's rays do away from the axes, and a
            // negative float must not be cast to uint8_t.
            const float a = std::clamp(alpha(x, y), 0.0f, 1.0f);
            texture->SetPixel(px, py, {255, 255, 255, uint8_t(a * 255)});
        }
    texture->MarkChanged();
    return texture;
}

float Soft(float x, float y) {
    // Falls from 1 at the centre to 0 at radius 1 with a flat start and end. Radius 0.5 gives 0.5,
    // radius 0.75 gives about 0.16, and the corners stay clear.
    const float t = std::clamp(1 - std::hypot(x, y), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

std::shared_ptr<engine::Material> Make(const char* shader, std::shared_ptr<engine::Texture2D> texture) {
    auto material = std::make_shared<engine::Material>(shader);
    material->SetTexture("_MainTex", std::move(texture));
    material->renderQueue = 3000;
    return material;
}

std::shared_ptr<engine::Material> Cached(std::weak_ptr<engine::Material>& slot,
                                         const std::function<std::shared_ptr<engine::Material>()>& make) {
    // The caller's shared pointer is the owner, since the slot alone does not keep the material
    // alive.
    if (auto material = slot.lock()) return material;
    auto material = make();
    slot = material;
    return material;
}

}  // namespace

std::shared_ptr<engine::Material> ParticleLooks::Puff() {
    static std::weak_ptr<engine::Material> slot;
    return Cached(slot, [] { return Make(engine::shaders::kParticlesAlpha, Draw(Soft)); });
}

std::shared_ptr<engine::Material> ParticleLooks::GlowPuff() {
    static std::weak_ptr<engine::Material> slot;
    return Cached(slot, [] { return Make(engine::shaders::kParticlesAdditive, Draw(Soft)); });
}

std::shared_ptr<engine::Material> ParticleLooks::Glint() {
    static std::weak_ptr<engine::Material> slot;
    return Cached(slot, [] {
        return Make(engine::shaders::kParticlesAdditive, Draw([](float x, float y) {
                        // Each ray is long on one axis and fades eight times as fast across it: on
                        // the x axis it reaches 1, but 0.125 off it is gone. The soft core added
                        // below ends at radius 0.4.
                        const float rays =
                            std::max(1 - std::abs(x) * 8 - std::abs(y), 1 - std::abs(y) * 8 - std::abs(x));
                        return std::max(rays, Soft(x * 2.5f, y * 2.5f));
                    }));
    });
}

}  // namespace vg
