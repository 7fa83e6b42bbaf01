#pragma once
// The dissolving shimmer of a force field: plays once, then switches itself off.

#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace vg {

class EnergyFieldFX : public engine::Component {
public:
    static constexpr const char* kDissolved = "_Dissolved";

    // Configured.
    std::shared_ptr<engine::Material> _material;
    float _speed = 1;

    // False (and nothing changes) while it is still playing.
    bool Play();
    bool Animating() const { return _animating; }
    float Progress() const { return _progress; }

    void OnFrame() override;

private:
    float _progress = 0;
    bool _animating = false;
};

}  // namespace vg
