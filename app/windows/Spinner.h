#pragma once
// Turns its object by a fixed angle every frame (per frame, not per second).

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace vg {

class Spinner : public engine::Component {
public:
    engine::Vector3 _spin{0, 0, 0};  // degrees per frame

    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
};

}  // namespace vg
