#pragma once
// The floor strip under the world cells: its aspect ratio follows the cells' width, so the strip
// is as wide as the cells less the screen's right margin, at its own height.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/RectTransform.h"

namespace vg {

class BottomFloorSizeController : public engine::Component {
public:
    static constexpr float Margin = 86;

    // Configured: the fitter of the bottom tile, its width following its height.
    engine::Ref<engine::AspectRatioFitter> _bottomTile;

    // The tile's aspect ratio = (|width of content| - 86) / the tile's height.
    void PositionBottomTile(const engine::RectTransform& content);
};

}  // namespace vg
