/*
 * Draws the whole rectangle as one quad, passing on the uv rectangle and color.
 */
#include "engine/ui/RawImage.h"

#include "engine/ui/RectTransform.h"

namespace engine {

void RawImage::PopulateMesh(UiMesh& mesh) const {
    UiRect r = Rect().GetRect();
    AddRectQuad(mesh, {r.x, r.y, r.width, r.height}, uvRect, color);
}

}  // namespace engine
