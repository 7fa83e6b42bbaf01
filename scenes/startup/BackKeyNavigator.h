#pragma once
// Takes the device back key to navigation: one step back (the front window, else the scene
// before this one), never past the first scene. A navigation already running swallows it.

#include "engine/core/Component.h"
#include "vocabulary/bus/IMessageSubscriber.h"
#include "vocabulary/messages/AndroidBackButtonClickedMessage.h"

namespace vg {

class BackKeyNavigator : public engine::Component,
                         public IMessageSubscriber<AndroidBackButtonClickedMessage> {
public:
    void OnCreate() override;
    void OnDestroy() override;
    void OnMessageReceived(const AndroidBackButtonClickedMessage& message) override;
};

}  // namespace vg
