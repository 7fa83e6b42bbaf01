#pragma once
// Small components on and around the player: its trigger colliders, the box that tells whether
// the player stands inside an area, and the glow that replaces the shadow.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ITriggerListener.h"
#include "world/portal/IPlayerTrigger.h"

namespace vg {

class PlayerController;

// On the player's trigger colliders (tagged "PlayerTrigger"); portals react only to one that is
// not a pre-trigger.
class PlayerTrigger : public engine::Component, public IPlayerTrigger {
public:
    engine::Ref<PlayerController> _playerController;
    bool _isPreTrigger = true;

    PlayerController* GetPlayerController() const { return _playerController.Get(); }
    bool IsPreTrigger() const override { return _isPreTrigger; }
    void TeleportPlayer(const engine::Vector3& position) override;
};

class CharacterOverlapTrigger : public engine::Component, public engine::ITriggerListener {
public:
    std::string _objectTriggerName;
    engine::Ref<engine::BoxCollider> _box;  // none: the box collider on this entity

    bool IsInsideCollider() const { return _isInsideCollider; }
    void OnCreate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    bool BoxOverlaps(engine::Collider& other);
    bool _isInsideCollider = false;
};

class GlowOnShadowOff : public engine::Component {
public:
    engine::Ref<engine::Entity> _shadow;
    void OnEnable() override {
        if (auto* s = _shadow.Get()) s->SetActive(false);
    }
    void OnDisable() override {
        if (auto* s = _shadow.Get()) s->SetActive(true);
    }
};

}  // namespace vg
