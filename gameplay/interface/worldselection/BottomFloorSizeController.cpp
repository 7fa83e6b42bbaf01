#include "gameplay/interface/worldselection/BottomFloorSizeController.h"

#include <algorithm>
#include <cmath>

namespace vg {

void BottomFloorSizeController::PositionBottomTile(const engine::RectTransform& content) {
    auto* tile = _bottomTile.Get();
    if (!tile) return;
    const float height = tile->Size().y;
    if (height <= 0) return;
    _aspectRatio = (std::abs(content.Size().x) - Margin) / height;
    tile->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, std::max(0.0f, _aspectRatio * height));
}

}  // namespace vg
