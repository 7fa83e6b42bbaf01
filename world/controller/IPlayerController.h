/*
 * Lets the world controller hold the player still while a world is built and release it
 * afterwards: FreezePlayer comes before Init, and UnfreezePlayer, StartPlayer and RespawnPlayer
 * follow in that order.
 */
#pragma once
// The player's movement as the world controller drives it.

#include "engine/math/Math.h"

namespace vg {

class VoxelWorldController;
class World;

class IPlayerController {
public:
    virtual ~IPlayerController() = default;
    virtual void Init(const engine::Vector3& respawnPosition, const engine::Vector3& respawnOrientation,
                      World& world, VoxelWorldController& worldController) = 0;
    virtual void SetIsFirstPerson(bool firstPerson) = 0;
    virtual void FreezePlayer() = 0;
    virtual void UnfreezePlayer() = 0;
    virtual void StartPlayer() = 0;
    virtual void RespawnPlayer() = 0;
    virtual bool CanActivateFlight() const = 0;
};

}  // namespace vg
