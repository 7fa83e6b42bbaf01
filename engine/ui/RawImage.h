#pragma once
// A texture drawn in the rectangle through a uv rectangle (for render targets and downloads).

#include <memory>

#include "engine/ui/Graphic.h"

namespace engine {

class RawImage : public Graphic {
public:
    std::shared_ptr<Texture2D> texture;
    // A camera's target, drawn instead of `texture` when set.
    std::shared_ptr<RenderTexture> renderTexture;
    Vector4 uvRect{0, 0, 1, 1};  // x, y, width, height

    std::shared_ptr<Texture2D> MainTexture() const override { return texture; }
    std::shared_ptr<RenderTexture> MainRenderTexture() const override { return renderTexture; }
    void PopulateMesh(UiMesh& mesh) const override;
};

}  // namespace engine
