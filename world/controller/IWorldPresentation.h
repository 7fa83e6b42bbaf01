#pragma once
// What the world's look needs beyond the chunks: fog and bloom (the performance manager), the
// sky dome's material, and the far clip distance the analytics report.

#include <memory>

#include "engine/math/Math.h"

namespace engine {
class Material;
}

namespace vg {

struct BloomData;

class IWorldPresentation {
public:
    virtual ~IWorldPresentation() = default;
    virtual void SetFogColor(const engine::Vector4& fogColor) = 0;
    virtual void SetupBloom(const BloomData& bloom) = 0;
    virtual void SetSkyMaterial(std::shared_ptr<engine::Material> material) = 0;
    // Shows the performance manager's object once the game starts.
    virtual void Show() = 0;
    virtual float FarClipPlane() const = 0;
};

}  // namespace vg
