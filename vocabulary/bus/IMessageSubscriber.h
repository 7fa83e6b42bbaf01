#pragma once
// The receiver interface of the bus: implement it once per message type received.
//     class Panel : public engine::Component, public IMessageSubscriber<ToolChangedMessage>,
//                   public IMessageSubscriber<BlockChangedMessage> { ... };

#include <typeindex>

#include "vocabulary/bus/MessageSubscriberBase.h"

namespace vg {

template <class T>
class IMessageSubscriber : public virtual MessageSubscriberBase {
public:
    virtual void OnMessageReceived(const T& message) = 0;

protected:
    IMessageSubscriber() {
        AddReceiver(typeid(T),
                    [this](const void* message) { OnMessageReceived(*static_cast<const T*>(message)); });
    }
    ~IMessageSubscriber() override = default;
};

}  // namespace vg
