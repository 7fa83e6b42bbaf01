/*
 * Turns a star's touch into a world change: the bus delivers the message, the cell at its position
 * is looked up, and the star there is destroyed and its chunk re-meshed. The subscription spans
 * the component's life.
 */
#include "gameplay/starhunt/StarBlockCollector.h"

#include "vocabulary/BlockType.h"
#include "vocabulary/bus/MessageBroadcaster.h"
#include "world/Block.h"
#include "world/World.h"

namespace vg {

void StarBlockCollector::OnCreate() {
    MessageBroadcaster::Instance().Subscribe<StarHuntEventStarCollectedMessage>(this);
}

void StarBlockCollector::OnDestroy() {
    MessageBroadcaster::Instance().Unsubscribe<StarHuntEventStarCollectedMessage>(this);
}

void StarBlockCollector::OnMessageReceived(const StarHuntEventStarCollectedMessage& message) {
    if (!message.WasCollected) return;
    World* world = World::Instance();
    if (!world) return;
    // Each coordinate truncated toward zero: the model stands at its cell's centre.
    Block block = world->Get(int(message.Position.x), int(message.Position.y), int(message.Position.z));
    // Only a cell still holding a star is cleared, so a repeated message leaves whatever replaced
    // it alone.
    if (block.Type() != BlockType::Star) return;
    if (block.Destroy(ClearedLight)) world->RefreshChunkMesh(block);
}

}  // namespace vg
