#pragma once
// A star of the star hunt announced itself when the world placed it (WasCollected false), or
// the player touched it (WasCollected true).

#include "engine/core/Entity.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "vocabulary/bus/IMessage.h"

namespace vg {

struct StarHuntEventStarCollectedMessage : IMessage {
    StarHuntEventStarCollectedMessage(bool wasCollected, engine::Entity* coinObject, engine::Vector3 position)
        : WasCollected(wasCollected), CoinObject(coinObject), Position(position) {}
    bool WasCollected;
    // The star's object (it goes back to the model pool once touched) and where it stood.
    engine::Ref<engine::Entity> CoinObject;
    engine::Vector3 Position;
};

}  // namespace vg
