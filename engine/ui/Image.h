#pragma once
// A sprite drawn in the rectangle: stretched, nine-sliced by its border, or filled part way
// (horizontally, vertically or radially) for progress bars and timers.

#include <memory>

#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/Sprite.h"

namespace engine {

class Image : public Graphic, public ILayoutElement {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    std::shared_ptr<Sprite> sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    float fillAmount = 1;
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom, 1 right, 2 top, 3 left.
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;
    // Pixels whose alpha is below this (0..1) let touches through; 0 tests nothing.
    float alphaHitTestMinimumThreshold = 0;

    std::shared_ptr<Texture2D> MainTexture() const override { return sprite ? sprite->texture : nullptr; }
    void PopulateMesh(UiMesh& mesh) const override;
    bool IsRaycastLocationValid(Vector2 screenPoint) const override;

    float PreferredWidth() const override { return sprite ? sprite->Size().x : 0; }
    float PreferredHeight() const override { return sprite ? sprite->Size().y : 0; }
    float MinWidth() const override { return 0; }
    float MinHeight() const override { return 0; }

    // The part of the rect the picture covers (x, y, width, height), aspect kept when asked.
    Vector4 DrawingRect() const;

private:
    void PopulateSliced(UiMesh& mesh, Vector4 r, Vector4 uv) const;
    void PopulateFilled(UiMesh& mesh, Vector4 r, Vector4 uv) const;
    void PopulateRadial(UiMesh& mesh, Vector4 r, Vector4 uv, float amount) const;
};

}  // namespace engine
