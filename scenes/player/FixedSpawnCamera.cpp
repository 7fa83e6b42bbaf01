/*
 * Remembers the spawn pose given to Init and moves the camera there on each respawn, raised by
 * EyeHeight; Init has to run first.
 */
#include "scenes/player/FixedSpawnCamera.h"

#include "engine/core/Entity.h"
#include "engine/render/Camera.h"

namespace vg {

void FixedSpawnCamera::Init(const engine::Vector3& respawnPosition, const engine::Vector3& respawnOrientation,
                            World&, VoxelWorldController&) {
    _position = respawnPosition;
    _orientation = respawnOrientation;
}

void FixedSpawnCamera::RespawnPlayer() {
    engine::Camera* camera = _camera.Get();
    if (!camera) return;
    auto& transform = camera->GetEntity().GetTransform();
    transform.SetPosition(_position + engine::Vector3(0, EyeHeight, 0));
    // Only the pitch gets the extra tilt; yaw and roll stay as given.
    transform.SetEulerAngles({_orientation.x + LookDownDegrees, _orientation.y, _orientation.z});
}

}  // namespace vg
