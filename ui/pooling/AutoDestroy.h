#pragma once
// Gives its object back to the pool (or destroys it) a set time after the object is enabled.

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace vg {

class AutoDestroy : public engine::Component {
public:
    // Configured.
    float _time = 1;
    bool _returnToPool = true;

    void OnEnable() override;

private:
    engine::Routine WaitAndRelease();
};

}  // namespace vg
