#pragma once
// A texture drawn in the rectangle through a uv rectangle (for render targets and downloads).

#include <memory>

#include "engine/ui/Graphic.h"

namespace engine {

class RawImage : public Graphic {
public:
    std::shared_ptr<Texture2D> texture;
    Vector4 uvRect{0, 0, 1, 1};  // x, y, width, height

    std::shared_ptr<Texture2D> MainTexture() const override { return texture; }
    void PopulateMesh(UiMesh& mesh) const override;
};

}  // namespace engine
