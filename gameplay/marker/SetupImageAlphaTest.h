#pragma once
// Makes a screen image ignore touches on its nearly transparent pixels (round buttons, rings).

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

namespace vg {

class SetupImageAlphaTest : public engine::Component {
public:
    // Configured.
    engine::Ref<engine::Image> _image;
    float _alphaThreshold = 0.1f;

    void OnCreate() override {
        if (auto* image = _image.Get()) image->alphaHitTestMinimumThreshold = _alphaThreshold;
    }
};

}  // namespace vg
