#pragma once
// The message bus. Any thread may subscribe, unsubscribe or broadcast; every delivery runs
// later on the main thread, in the dispatcher pass of a following frame. The subscriber list
// is untyped: a subscribed object gets every message type it implements a receiver for, and
// unsubscribing ends all of them. The receivers of a broadcast are fixed when it is made; one
// whose object is destroyed before the delivery runs is skipped.

#include <memory>
#include <typeindex>
#include <utility>

#include "engine/core/Dispatcher.h"
#include "vocabulary/bus/IMessageSubscriber.h"
#include "vocabulary/bus/SafeList.h"

namespace vg {

class MessageBroadcaster {
public:
    using Block = std::shared_ptr<MessageSubscriberBase::ControlBlock>;

    static MessageBroadcaster& Instance();

    // Adds the object at the end unless it is already in (for whatever type).
    template <class T>
    void Subscribe(IMessageSubscriber<T>* subscriber) {
        if (subscriber) Subscribe(subscriber->SubscriberBlock());
    }
    // Removes the object, for every message type.
    template <class T>
    void Unsubscribe(IMessageSubscriber<T>* subscriber) {
        if (subscriber) _subscribers.Remove(subscriber->SubscriberBlock());
    }

    // One delivery per subscriber that receives T, sharing one message; returns at once.
    template <class T>
    void BroadcastMessage(T message) {
        BroadcastShared(std::make_shared<const T>(std::move(message)));
    }
    template <class T>
    void BroadcastShared(std::shared_ptr<const T> message) {
        std::type_index type = typeid(T);
        for (const Block& block : Snapshot()) {
            if (!block->Receives(type)) continue;
            engine::Dispatcher::Main().Post([block, message, type] { block->Deliver(type, message.get()); });
        }
    }

    size_t SubscriberCount() const { return _subscribers.Count(); }

private:
    MessageBroadcaster() = default;
    void Subscribe(const Block& block);
    // The live subscribers in order; entries of destroyed objects are dropped on the way.
    std::vector<Block> Snapshot();

    SafeList<Block> _subscribers;
};

}  // namespace vg
