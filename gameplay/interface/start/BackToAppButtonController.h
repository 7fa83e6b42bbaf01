#pragma once
// The button that takes the player back to our hub app. It stands only while the game was
// opened from the hub (the origin the deep links report, at creation and whenever a link
// changes it) and opens the hub with a link back to its home.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "vocabulary/OpenFromApps.h"
#include "vocabulary/bus/IMessageSubscriber.h"
#include "vocabulary/messages/OpenAppChangeMessage.h"

namespace vg {

class BackToAppButtonController : public engine::Component, public IMessageSubscriber<OpenAppChangeMessage> {
public:
    static constexpr const char* TavimoPackage = "com.orvane.tavimo";
    static constexpr const char* FromAppKey = "FROM_APP";
    static constexpr const char* FromAppUrl = "tavimo://home?trigger=fromApp&app=brimvale";
    static constexpr const char* BackButtonOrigin = "back_button";

    // Configured.
    engine::Ref<engine::Button> _backButton;

    void OnCreate() override;
    void OnDestroy() override;
    void OnMessageReceived(const OpenAppChangeMessage& message) override { SetBackApp(message.App); }

    void SetBackApp(OpenFromApps app);
    void backToApp();
    OpenFromApps App() const { return _app; }

private:
    OpenFromApps _app = OpenFromApps::noApp;
    bool _clickBound = false;
};

}  // namespace vg
