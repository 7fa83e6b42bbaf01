#include "ui/layout/CanvasResolutionController.h"

#include "engine/core/Entity.h"
#include "ui/layout/ScreenSizeHelper.h"

namespace vg {

void CanvasResolutionController::OnStart() {
    _canvasScaler = GetEntity().GetComponent<engine::CanvasScaler>();
    if (!_canvasScaler) return;
    _defaultResolution = _canvasScaler->referenceResolution;
    _tabletResolution = _defaultResolution * 1.25f;
    ChangeRefResolution();
}

void CanvasResolutionController::ChangeRefResolution() {
    auto* scaler = _canvasScaler.Get();
    if (!scaler) return;
    scaler->referenceResolution = ScreenSizeHelper::DeviceDiagonalSizeInInches() > TabletInches
                                      ? _tabletResolution
                                      : _defaultResolution;
}

}  // namespace vg
