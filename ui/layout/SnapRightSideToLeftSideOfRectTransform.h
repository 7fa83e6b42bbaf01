#pragma once
// Stretches its right edge to reach another rectangle: one frame after every enabling (the first
// one included) its offsetMax becomes the distance to that rectangle.

#include "engine/core/Component.h"
#include "engine/ui/RectRef.h"

namespace vg {

class SnapRightSideToLeftSideOfRectTransform : public engine::Component {
public:
    engine::RectRef _snapInto;

    void OnEnable() override;
    void Snap();

private:
    engine::Routine SnapNextFrame();
};

}  // namespace vg
