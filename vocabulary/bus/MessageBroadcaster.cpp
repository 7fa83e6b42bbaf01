#include "vocabulary/bus/MessageBroadcaster.h"

namespace vg {

MessageBroadcaster& MessageBroadcaster::Instance() {
    static MessageBroadcaster instance;
    return instance;
}

void MessageBroadcaster::Subscribe(const Block& block) {
    // Both steps hold the list's lock, so two threads cannot add the same object twice.
    std::lock_guard lock(_subscribers.SyncRoot());
    if (!_subscribers.Contains(block)) _subscribers.Add(block);
}

std::vector<MessageBroadcaster::Block> MessageBroadcaster::Snapshot() {
    std::vector<Block> live;
    for (Block& block : _subscribers.GetEnumerator()) {
        if (block->Alive()) {
            live.push_back(std::move(block));
        } else {
            _subscribers.Remove(block);
        }
    }
    return live;
}

}  // namespace vg
