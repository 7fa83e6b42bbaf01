#include "gameplay/interface/worldselection/BottomFloorSizeController.h"

#include <cmath>

namespace vg {

void BottomFloorSizeController::PositionBottomTile(const engine::RectTransform& content) {
    auto* fitter = _bottomTile.Get();
    if (!fitter) return;
    auto* tile = dynamic_cast<engine::RectTransform*>(&fitter->GetTransform());
    // A tile without height has no ratio to take.
    const float height = tile ? tile->Size().y : 0;
    if (height <= 0) return;
    fitter->SetAspectRatio((std::abs(content.Size().x) - Margin) / height);
}

}  // namespace vg
