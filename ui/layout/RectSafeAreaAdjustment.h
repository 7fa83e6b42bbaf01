#pragma once
// Keeps a panel inside the screen's safe area (notches, rounded corners), again after rotation.

#include "engine/core/Component.h"
#include "engine/ui/RectRef.h"
#include "engine/ui/UiRect.h"

namespace vg {

class RectSafeAreaAdjustment : public engine::Component {
public:
    engine::RectRef panel;
    engine::UiRect lastSafeArea{0, 0, 0, 0};

    void OnFrame() override;
};

}  // namespace vg
