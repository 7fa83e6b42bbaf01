#pragma once
// Stands in for the player until the character arrives: the main camera held at the world's
// spawn point, looking the spawn orientation's way and a little down at the ground.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "world/controller/IPlayerController.h"

namespace engine {
class Camera;
}

namespace vg {

class FixedSpawnCamera : public engine::Component, public IPlayerController {
public:
    static constexpr float EyeHeight = 1.6f;
    static constexpr float LookDownDegrees = 30;

    // Configured.
    engine::Ref<engine::Camera> _camera;

    void Init(const engine::Vector3& respawnPosition, const engine::Vector3& respawnOrientation, World& world,
              VoxelWorldController& worldController) override;
    void SetIsFirstPerson(bool) override {}
    void FreezePlayer() override { _frozen = true; }
    void UnfreezePlayer() override { _frozen = false; }
    void StartPlayer() override {}
    void RespawnPlayer() override;
    bool CanActivateFlight() const override { return false; }

    bool Frozen() const { return _frozen; }

private:
    engine::Vector3 _position{0};
    engine::Vector3 _orientation{0};
    bool _frozen = false;
};

}  // namespace vg
