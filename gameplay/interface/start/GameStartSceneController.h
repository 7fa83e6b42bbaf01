#pragma once
// The title screen: background music, the login button while the device has no account, one
// cross-promotion banner chosen by the remote value "cross_app_video", and the play, login,
// more-apps and settings buttons. Play makes sure the device has an account session (one
// anonymous sign-up at a time) and opens the world selection.

#include <functional>
#include <string>
#include <vector>

#include "app/navigation/SceneController.h"
#include "app/navigation/intents/GameStartSceneIntent.h"
#include "engine/core/Entity.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "vocabulary/bus/IMessageSubscriber.h"
#include "vocabulary/messages/AccountMessages.h"

namespace vg {

class GameStartSceneController : public SceneController<GameStartSceneIntent>,
                                 public IMessageSubscriber<UserLoggedOutMessage>,
                                 public IMessageSubscriber<UserLoggedInMessage> {
public:
    static constexpr const char* RemoteConfigKey = "cross_app_video";
    static constexpr const char* Tag = "[GameStartSceneController]";

    // Configured: element 0 serves "tavimo" and "tzorb", element 1 "veskara"; each holds a
    // CrossAppVideoBannerController.
    std::vector<engine::Ref<engine::Entity>> _crossAppButtons;
    engine::Ref<engine::Button> _playGameButton;
    engine::Ref<engine::Button> _loginButton;
    engine::Ref<engine::Button> _moreAppsButton;
    engine::Ref<engine::Button> _settingsButton;

    // Installed by the builder: fetches the events once a session exists.
    std::function<void()> fetchAllEvents;

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void IsLoggedIn();
    void SetupCrossAppButton(const std::string& appId);
    void AuthenticateVelko();
    void LoadNextScene();
    void StartLoginFlow();
    void OpenMoreApps();
    void OpenSettings();

    bool IsAuthenticating() const { return _authenticating; }

    void OnMessageReceived(const UserLoggedOutMessage&) override { IsLoggedIn(); }
    void OnMessageReceived(const UserLoggedInMessage&) override { IsLoggedIn(); }

    // The banner values the screen knows.
    static bool IsKnownBannerValue(const std::string& appId);

private:
    void ShowBanner(size_t index, const std::string& appId);
    static bool HasSessionToken();

    bool _authenticating = false;
};

}  // namespace vg
