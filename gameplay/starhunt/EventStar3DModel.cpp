#include "gameplay/starhunt/EventStar3DModel.h"

#include "engine/physics/Collider.h"
#include "gameplay/starhunt/StarHuntEventStarCollectedMessage.h"
#include "vocabulary/bus/MessageBroadcaster.h"

namespace vg {

void EventStar3DModel::Setup(const Block& block) {
    Custom3DModel::Setup(block);
    // A pooled copy serves a new star from the start.
    _willBeDestroyedAlready = false;
    MessageBroadcaster::Instance().BroadcastMessage(
        StarHuntEventStarCollectedMessage(false, &GetEntity(), GetEntity().GetTransform().Position()));
}

void EventStar3DModel::OnTriggerEnter(engine::Collider& other) {
    if (_willBeDestroyedAlready) return;
    // The player's own trigger box sits on a child of the tagged character.
    engine::Entity& entity = other.GetEntity();
    const bool player = entity.tag == PlayerTag || (entity.Parent() && entity.Parent()->tag == PlayerTag);
    if (!player) return;
    _willBeDestroyedAlready = true;
    MessageBroadcaster::Instance().BroadcastMessage(
        StarHuntEventStarCollectedMessage(true, &GetEntity(), GetEntity().GetTransform().Position()));
}

}  // namespace vg
