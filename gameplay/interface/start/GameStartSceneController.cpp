/*
 * Runs the title screen: music, the cross-promotion banner and the buttons that lead on to other
 * views. The banner is chosen by a remote value, with the embedded default as a fallback. Pressing
 * play starts an anonymous sign-up if there is no session token and moves to the world selector
 * without waiting for the answer. The other buttons only open their windows.
 */
#include "gameplay/interface/start/GameStartSceneController.h"

#include <memory>

#include "app/navigation/intents/LoginWindowIntent.h"
#include "app/navigation/intents/MoreAppsWindowIntent.h"
#include "app/navigation/intents/SettingsWindowIntent.h"
#include "app/navigation/intents/WorldSelectorIntent.h"
#include "assets/audio/AudioManager.h"
#include "backend/AccountManager.h"
#include "backend/VelkoApi.h"
#include "backend/account/AccountServiceSettings.h"
#include "gameplay/interface/start/CrossAppVideoBannerController.h"
#include "services/remoteconfig/RemoteConfigurationManager.h"
#include "vocabulary/Logger.h"
#include "vocabulary/bus/MessageBroadcaster.h"

namespace vg {

// The comparison is exact and case-sensitive, so "Tavimo" counts as unknown.
bool GameStartSceneController::IsKnownBannerValue(const std::string& appId) {
    return appId == "veskara" || appId == "tavimo" || appId == "tzorb" || appId == "off";
}

bool GameStartSceneController::HasSessionToken() {
    const AccountServiceSettings settings = AccountServiceSettings::FromStoredSettings();
    return VelkoApi::Instance(settings.baseUrl, settings.applicationKey, settings.applicationSecret).HasAuthToken();
}

void GameStartSceneController::OnCreate() {
    auto& bus = MessageBroadcaster::Instance();
    bus.Subscribe<UserLoggedOutMessage>(this);
    bus.Subscribe<UserLoggedInMessage>(this);
}

// Mirrors OnCreate, since the bus was given this object and must not keep it after its
// destruction.
void GameStartSceneController::OnDestroy() {
    auto& bus = MessageBroadcaster::Instance();
    bus.Unsubscribe<UserLoggedOutMessage>(this);
    bus.Unsubscribe<UserLoggedInMessage>(this);
}

void GameStartSceneController::OnStart() {
    SceneController::OnStart();
    IsLoggedIn();
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayBackgroundMusic();
    SetupCrossAppButton(RemoteConfigurationManager::GetPrimitiveParameter<std::string>(RemoteConfigKey));
    if (auto* play = _playGameButton.Get()) play->onClick.AddListener([this] { LoadNextScene(); });
    if (auto* login = _loginButton.Get()) login->onClick.AddListener([this] { StartLoginFlow(); });
    if (auto* more = _moreAppsButton.Get()) more->onClick.AddListener([this] { OpenMoreApps(); });
    if (auto* settings = _settingsButton.Get()) settings->onClick.AddListener([this] { OpenSettings(); });
}

// Returns no answer despite its name: it shows the login button only while there is no session
// token.
void GameStartSceneController::IsLoggedIn() {
    if (auto* login = _loginButton.Get()) login->GetEntity().SetActive(!HasSessionToken());
}

// An index past the list or an empty slot is ignored, so a scene may configure fewer banners than
// the remote values can ask for.
void GameStartSceneController::ShowBanner(size_t index, const std::string& appId) {
    if (index >= _crossAppButtons.size()) return;
    engine::Entity* banner = _crossAppButtons[index].Get();
    if (!banner) return;
    banner->SetActive(true);
    if (auto* controller = banner->GetComponent<CrossAppVideoBannerController>()) controller->Setup(appId);
}

// The remote value wins if it is known, then the embedded default, then "off". An unknown remote
// value with a default of "tzorb" shows the first slot, for example.
void GameStartSceneController::SetupCrossAppButton(const std::string& appId) {
    std::string value = appId;
    if (!IsKnownBannerValue(value)) {
        value = RemoteConfigurationManager::GetEmbeddedPrimitiveParameter<std::string>(RemoteConfigKey);
        // A default that is not one of the four would leave the choice to chance: no banner.
        if (!IsKnownBannerValue(value)) {
            Logger::Log(Tag, "Unknown cross-promotion value \"" + appId + "\" and default \"" + value +
                                 "\": no banner");
            value = "off";
        }
    }
    // "veskara" has the second slot to itself; the other two apps share the first, where the id
    // passed on picks the app.
    if (value == "veskara") {
        ShowBanner(1, value);
    } else if (value == "tavimo" || value == "tzorb") {
        ShowBanner(0, value);
    } else {
        for (auto& banner : _crossAppButtons)
            if (auto* entity = banner.Get()) entity->SetActive(false);
    }
}

void GameStartSceneController::AuthenticateVelko() {
    if (HasSessionToken()) return;
    // One anonymous sign-up at a time: a press while one runs waits for that one.
    if (_authenticating) {
        Logger::Log(Tag, "An account session is already being made");
        return;
    }
    AccountManager* accounts = AccountManager::Instance();
    if (!accounts) {
        Logger::Log(Tag, "No account manager: no session");
        return;
    }
    // Set before the call, so an answer that arrives during Authenticate still leaves the flag
    // cleared.
    _authenticating = true;
    // The scene may be gone when the answer arrives, because LoadNextScene navigates away straight
    // after this. The callback therefore checks its reference to the controller and holds its own
    // copy of the fetch function, which lets the events load even then.
    engine::Ref<GameStartSceneController> self = this;
    std::function<void()> fetch = fetchAllEvents;
    accounts->Authenticate([self, fetch](const std::string& token) {
        if (auto* controller = self.Get()) controller->_authenticating = false;
        // An empty token means there is no session: nothing is fetched, but the flag is already
        // cleared, so another press can try again.
        if (!token.empty() && fetch) fetch();
    });
}

void GameStartSceneController::LoadNextScene() {
    // Every early return in the sign-up comes back here, so play still leads on when no session
    // can be made.
    AuthenticateVelko();
    NavigationManager* navigation = NavigationManager::Instance();
    if (!navigation) return;
    navigation->NavigateToNextView(std::make_shared<WorldSelectorIntent>(), true, false);
    // Windows are warmed up only after the navigation request has been made.
    navigation->WarmUpWindows();
}

// Opens the login window without starting the anonymous sign-up that play does.
void GameStartSceneController::StartLoginFlow() {
    if (NavigationManager* navigation = NavigationManager::Instance())
        navigation->NavigateToNextView(std::make_shared<LoginWindowIntent>(), true, false);
}

void GameStartSceneController::OpenMoreApps() {
    if (NavigationManager* navigation = NavigationManager::Instance())
        navigation->NavigateToNextView(std::make_shared<MoreAppsWindowIntent>(), true, false);
}

void GameStartSceneController::OpenSettings() {
    if (NavigationManager* navigation = NavigationManager::Instance())
        navigation->NavigateToNextView(std::make_shared<SettingsWindowIntent>(), true, false);
}

}  // namespace vg
