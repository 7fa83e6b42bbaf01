#pragma once
// The floor strip under the world cells: its aspect ratio follows the cells' width, so the strip
// is as wide as the cells less the screen's right margin, at its own height.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/RectRef.h"
#include "engine/ui/RectTransform.h"

namespace vg {

class BottomFloorSizeController : public engine::Component {
public:
    static constexpr float Margin = 86;

    // Configured.
    engine::RectRef _bottomTile;

    // Aspect ratio = (|width of content| - 86) / the tile's height; the tile's width follows it.
    void PositionBottomTile(const engine::RectTransform& content);
    float AspectRatio() const { return _aspectRatio; }

private:
    float _aspectRatio = 1;
};

}  // namespace vg
