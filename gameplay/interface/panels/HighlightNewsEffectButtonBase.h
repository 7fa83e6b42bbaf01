#pragma once
// Marks a button while something new waits behind it: a message of type T switches the
// highlight on, and tapping the optional deactivation button hides it and tells every highlight
// of the same T to switch off.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/ui/Button.h"
#include "vocabulary/bus/IMessage.h"
#include "vocabulary/bus/IMessageSubscriber.h"
#include "vocabulary/bus/MessageBroadcaster.h"

namespace vg {

template <class T>
class HighlightNewsEffectButtonBase;

template <class T>
struct DeactivateHighlightNotification : IMessage {
    explicit DeactivateHighlightNotification(HighlightNewsEffectButtonBase<T>* highlightType)
        : HighlightType(highlightType) {}
    // The highlight that sent it (only compared, never followed: it may be gone on delivery).
    HighlightNewsEffectButtonBase<T>* const HighlightType;
};

template <class T>
class HighlightNewsEffectButtonBase : public engine::Component,
                                      public IMessageSubscriber<T>,
                                      public IMessageSubscriber<DeactivateHighlightNotification<T>> {
public:
    std::vector<engine::Ref<engine::Entity>> _objects;
    engine::Ref<engine::Button> _deactivationButton;

    void OnMessageReceived(const T&) override { OnEnableHighlight(); }
    void OnMessageReceived(const DeactivateHighlightNotification<T>&) override { OnDisableHighlight(); }

    void OnStart() override {
        MessageBroadcaster::Instance().Subscribe<T>(this);
        if (auto* button = _deactivationButton.Get()) button->onClick.AddListener([this] { DeactivateHighlight(); });
    }
    void OnDestroy() override { MessageBroadcaster::Instance().Unsubscribe<T>(this); }

    void DeactivateHighlight() {
        SetObjectsActiveState(false);
        MessageBroadcaster::Instance().BroadcastMessage(DeactivateHighlightNotification<T>(this));
    }

    void SetObjectsActiveState(bool state) {
        for (auto& ref : _objects)
            if (auto* object = ref.Get()) object->SetActive(state);
    }

protected:
    virtual void OnDisableHighlight() = 0;
    virtual void OnEnableHighlight() = 0;
};

}  // namespace vg
