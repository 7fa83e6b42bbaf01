#pragma once
// Gives its object back to the pool (or destroys it) a set time after the object is enabled.
// A borrowed effect plays its particle systems afresh each time it is enabled.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/ParticleSystem.h"

namespace vg {

class AutoDestroy : public engine::Component {
public:
    // Configured.
    float _time = 1;
    bool _returnToPool = true;

    void OnCreate() override;
    void OnEnable() override;

private:
    engine::Routine WaitAndRelease();

    // The particle system on its own object, and every one on the object and its children.
    engine::Ref<engine::ParticleSystem> _particleSystem;
    std::vector<engine::Ref<engine::ParticleSystem>> _subParticleSystem;
};

}  // namespace vg
