#pragma once
// The part of every bus subscriber that the bus holds on to.
//
// The bus never touches the subscriber object itself off the main thread: it keeps the
// subscriber's control block, which knows the message types the object receives and whether
// the object still exists. Deliveries run on the main thread and skip an object that was
// destroyed after the broadcast.

#include <functional>
#include <memory>
#include <mutex>
#include <typeindex>
#include <utility>
#include <vector>

namespace vg {

class MessageSubscriberBase {
public:
    class ControlBlock {
    public:
        using Receiver = std::function<void(const void* message)>;

        bool Receives(std::type_index type) const;
        bool Alive() const;
        // Main thread: hands the message to the object unless it is gone. True when delivered.
        bool Deliver(std::type_index type, const void* message) const;

    private:
        friend class MessageSubscriberBase;
        void Add(std::type_index type, Receiver receiver);
        void Kill();

        mutable std::mutex _mutex;
        bool _alive = true;
        std::vector<std::pair<std::type_index, Receiver>> _receivers;
    };

    MessageSubscriberBase(const MessageSubscriberBase&) = delete;
    MessageSubscriberBase& operator=(const MessageSubscriberBase&) = delete;

    const std::shared_ptr<ControlBlock>& SubscriberBlock() const { return _block; }

protected:
    MessageSubscriberBase() = default;
    virtual ~MessageSubscriberBase();
    void AddReceiver(std::type_index type, ControlBlock::Receiver receiver) {
        _block->Add(type, std::move(receiver));
    }

private:
    std::shared_ptr<ControlBlock> _block = std::make_shared<ControlBlock>();
};

}  // namespace vg
