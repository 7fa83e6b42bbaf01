#pragma once
// What the world's trigger volumes need of the player's trigger collider: the player's own
// trigger component implements it.

#include "engine/math/Math.h"

namespace vg {

class IPlayerTrigger {
public:
    virtual ~IPlayerTrigger() = default;
    // The look-ahead trigger that runs in front of the player, not the player itself.
    virtual bool IsPreTrigger() const = 0;
    // Moves the player (through its controller) to a world position.
    virtual void TeleportPlayer(const engine::Vector3& position) = 0;
};

}  // namespace vg
