/*
 * Holds the settings and the layer mask that the trigger handler uses to place an EnergyFieldFX
 * where its ray hits.
 */
#pragma once
// An invisible wall that shimmers where the player walks into it.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/ITriggerListener.h"

namespace vg {

class EnergyFieldFX;

class ForceField : public engine::Component, public engine::ITriggerListener {
public:
    static constexpr const char* kPlayerTriggerTag = "PlayerTrigger";
    static constexpr const char* kFieldLayer = "IgnoreWorld";
    static constexpr float kRayLength = 3.5f;

    // Configured.
    engine::Ref<EnergyFieldFX> _fieldFx;
    // Chooses the effect's yaw: 90 degrees when set, 180 otherwise.
    bool _xAligned = false;
    float _heightOffset = 0.4f;

    int LayerMask() const { return _layerMask; }

    void OnCreate() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    // Zero until OnCreate builds it from kFieldLayer.
    int _layerMask = 0;
};

}  // namespace vg
