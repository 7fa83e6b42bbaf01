#pragma once
// Turns its entity to face the camera of the topmost canvas above it (the main camera, as our
// canvases draw over the screen), one frame after its first frame and on LookUpdate.

#include "engine/core/Component.h"
#include "engine/ui/Canvas.h"

namespace vg {

class LookAtCanvasCamera : public engine::Component {
public:
    void OnStart() override;
    void LookUpdate();
    engine::Canvas* TopmostCanvas() const { return _topmostCanvas.Get(); }

private:
    engine::Routine LookNextFrame();
    engine::Ref<engine::Canvas> _topmostCanvas;
};

}  // namespace vg
