/*
 * Guards a subscriber's receiver list and alive flag with one mutex, so the control block can
 * answer queries and refuse deliveries after the object itself is gone.
 */
#include "vocabulary/bus/MessageSubscriberBase.h"

#include <algorithm>

namespace vg {

MessageSubscriberBase::~MessageSubscriberBase() {
    // Others may still share the block, so it is marked dead here instead of relying on its
    // release.
    _block->Kill();
}

bool MessageSubscriberBase::ControlBlock::Receives(std::type_index type) const {
    std::lock_guard lock(_mutex);
    return std::any_of(_receivers.begin(), _receivers.end(), [&](const auto& r) { return r.first == type; });
}

bool MessageSubscriberBase::ControlBlock::Alive() const {
    std::lock_guard lock(_mutex);
    return _alive;
}

bool MessageSubscriberBase::ControlBlock::Deliver(std::type_index type, const void* message) const {
    Receiver receiver;
    {
        std::lock_guard lock(_mutex);
        if (!_alive) return false;
        auto it = std::find_if(_receivers.begin(), _receivers.end(),
                               [&](const auto& r) { return r.first == type; });
        if (it == _receivers.end()) return false;
        // A copy, because Kill() clears the list and would otherwise destroy the function while it
        // is running.
        receiver = it->second;
    }
    // Called without the lock: the receiver may destroy its own object.
    receiver(message);
    return true;
}

void MessageSubscriberBase::ControlBlock::Add(std::type_index type, Receiver receiver) {
    std::lock_guard lock(_mutex);
    _receivers.emplace_back(type, std::move(receiver));
}

void MessageSubscriberBase::ControlBlock::Kill() {
    std::lock_guard lock(_mutex);
    _alive = false;
    // Drops the closures too, so Receives() answers false for every type from here on.
    _receivers.clear();
}

}  // namespace vg
