#pragma once
// Gives tablets (a diagonal over TabletInches) a 1.25 times larger reference resolution so the
// UI looks smaller there.

#include "engine/core/Component.h"
#include "engine/ui/CanvasScaler.h"

namespace vg {

class CanvasResolutionController : public engine::Component {
public:
    bool _executeInEditor = false;
    engine::Vector2 initialResolution{0, 0};
    float TabletInches = 6.5f;

    void OnStart() override;
    void ChangeRefResolution();

    engine::Vector2 DefaultResolution() const { return _defaultResolution; }
    engine::Vector2 TabletResolution() const { return _tabletResolution; }

private:
    engine::Vector2 _defaultResolution{0, 0};
    engine::Vector2 _tabletResolution{0, 0};
    engine::Ref<engine::CanvasScaler> _canvasScaler;
};

}  // namespace vg
