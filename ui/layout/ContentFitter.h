#pragma once
// Sizes its own rectangle to enclose its children, pinning them to its left and/or top edge.

#include "engine/core/Component.h"
#include "engine/ui/ILayoutElement.h"

namespace vg {

class ContentFitter : public engine::Component, public engine::ILayoutController {
public:
    bool _fitHorizontal = false;
    bool _fitVertical = false;

    // The layout pass calls these every frame.
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
    // Both passes now.
    void Fit();
};

}  // namespace vg
