#pragma once
// Pins its object at an offset from where it was made, whatever an animation does to it.

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace vg {

class ForceOffset : public engine::Component {
public:
    engine::Vector3 _offset{0};
    engine::Vector3 _initialPosition{0};

    void OnCreate() override;
    void OnAfterFrame() override;
};

}  // namespace vg
