#pragma once
// A trigger volume that sends the player to one of a few fixed points of the world, with a
// sound and a particle effect.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Math.h"
#include "engine/physics/ITriggerListener.h"

namespace engine {
class AudioClip;
class Entity;
}  // namespace engine

namespace vg {

class IPlayerTrigger;

class WorldPortal : public engine::Component, public engine::ITriggerListener {
public:
    static constexpr const char* kPlayerTriggerTag = "PlayerTrigger";
    static constexpr float kSoundVolume = 0.75f;

    // Configured.
    std::vector<engine::Vector3> _teleportSpawnPoints;
    std::shared_ptr<engine::AudioClip> _teleportSound;
    std::string _teleportFx;  // particle effect template, borrowed from the pool
    float _teleportDelay = 0.25f;

    bool TeleportPending() const { return _teleport.IsRunning(); }

    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Routine Teleport(engine::Ref<engine::Entity> trigger);
    engine::RoutineHandle _teleport;
};

}  // namespace vg
