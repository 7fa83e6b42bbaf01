/*
 * Brings the application up and keeps its session count and deep links current. OnCreate installs
 * the log hook, the analytics provider and the callbacks other services use, then starts
 * StartupRoutine, which works through steps 0 to 7 with a wait between them. Later pause and focus
 * calls reuse the same helpers for statistics and links. A duplicate instance takes no part in any
 * of this. Managers are looked up when needed, and a missing one is tolerated.
 */
#include "app/startup/ApplicationManager.h"

#include <utility>

#include "app/navigation/NavigationManager.h"
#include "app/navigation/intents/AskForReviewWindowIntent.h"
#include "app/navigation/intents/GameStartSceneIntent.h"
#include "app/windows/NeedUpdateManager.h"
#include "app/windows/VersionNumber.h"
#include "assets/CrashLog.h"
#include "assets/localization/LocationProvider.h"
#include "backend/AccountManager.h"
#include "backend/VelkoApi.h"
#include "backend/account/AccountServiceSettings.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/storage/GameSettings.h"
#include "services/AdManager.h"
#include "services/UserStatistics.h"
#include "services/analytics/AnalyticsLoggerProvider.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/crash/CrashReporting.h"
#include "services/deeplinks/UrlSchemeManager.h"
#include "services/device/SecureStorage.h"
#include "services/device/VelkoDeviceInfo.h"
#include "services/events/GameEvents.h"
#include "services/notifications/NotificationManager.h"
#include "services/remoteconfig/RemoteConfigurationManager.h"
#include "services/review/ReviewController.h"

namespace vg {

std::function<void(bool, bool)>& ApplicationManager::MuteSink() {
    // Built on first use, so another layer can install its function before an ApplicationManager
    // exists. It is empty until then, and step 6 tests for that.
    static std::function<void(bool, bool)> sink;
    return sink;
}

std::function<engine::Routine()>& ApplicationManager::ServicesPreparation() {
    static std::function<engine::Routine()> preparation;
    return preparation;
}

engine::ScreenOrientation ApplicationManager::GetScreenOrientation() {
    return engine::Screen::Orientation();
}

void ApplicationManager::OnCreate() {
    SceneSingleton::OnCreate();
    // A duplicate leaves before it installs a hook or starts a second routine; the destroy, pause
    // and focus methods repeat the test.
    if (IsDuplicate()) return;

    // The hook holds the forwarder, not this component: a line logged on another thread while
    // the component goes away never reaches a freed object.
    _exceptions = std::make_shared<ExceptionForwarder>(CrashReportingPluginFactory::Create());
    _logHook =
        engine::Log::AddHook([forwarder = _exceptions](const std::string& condition,
                                                       const std::string& stackTrace, engine::LogType type) {
            forwarder->HandleException(condition, stackTrace, type);
        });
    // Diagnostic lines of the layers below go to the crash reporter's log.
    CrashLog::SetSink([](const std::string& tag, const std::string& message) {
        CrashReportingPluginFactory::Create()->Log(tag, message);
    });
    ApplicationVersionText() = VersionNumber::ApplicationVersion();
    // Has to run before PublishSessionStatistics, which writes into the provider kept here. The
    // statistics are updated between the two, so the published counters are the new ones.
    EnsureAnalytics();
    UserStatistics::UpdateAppSessionStatistics();
    PublishSessionStatistics();
    UserStatistics::LogDeviceStatistics();
    engine::Log::SetStackTraceEnabled(engine::LogType::Debug, false);
    engine::Time::SetTargetFrameRate(StartupFrameRate);

    NotificationManager::Reset();  // the stored notifications are read afresh at every start
    NotificationManager::Localize() = [](const std::string& key) {
        LocationProvider* location = LocationProvider::Instance();
        return location ? location->GetLocalizedString(key) : key;
    };
    ReviewController::OpenWindow() = [] {
        if (NavigationManager* nav = NavigationManager::Instance())
            nav->NavigateToNextView(std::make_shared<AskForReviewWindowIntent>(), true, false);
    };
    // This callback outlives OnCreate, so it holds a Ref and tests it on each call; an empty Ref
    // answers false.
    UrlSchemeManager::CompletedStartupOperation() = [self = engine::Ref<ApplicationManager>(this)] {
        return self && self->CompletedStartupOperation();
    };
    // Comes last, so the start-up steps find the callbacks above already in place.
    StartRoutine(StartupRoutine());
}

void ApplicationManager::OnDestroy() {
    // -1 means that no hook is held, so a hook is removed at most once.
    if (!IsDuplicate()) {
        if (_logHook >= 0) engine::Log::RemoveHook(_logHook);
        _logHook = -1;
    }
    SceneSingleton::OnDestroy();
}

void ApplicationManager::HandleException(const std::string& condition, const std::string& stackTrace,
                                         engine::LogType type) {
    // Empty in a duplicate and before OnCreate; the call then does nothing.
    if (_exceptions) _exceptions->HandleException(condition, stackTrace, type);
}

engine::Routine ApplicationManager::StartupRoutine() {
    // Each step stores its number before its work begins, so StartupStep() names the step in
    // progress: while step 0 awaits the preparation, it reads 0.
    _startupStep = 0;
    // The first call returns the stored function and the second runs it. Calling an empty
    // std::function throws, hence the test.
    if (ServicesPreparation()) co_await ServicesPreparation()();
    co_await engine::NextFrame{};

    _startupStep = 1;
    try {
        RemoteConfigurationManager::Init();
    } catch (const std::exception& e) {
        // Look-ups fall back to the embedded values; start-up goes on.
        engine::Log::Error(Tag() + "Remote configuration: " + e.what());
    }
    co_await engine::NextFrame{};

    _startupStep = 2;
    NotificationManager::NotificationStartupOperation();
    co_await engine::NextFrame{};

    _startupStep = 3;
    if (AdManager* ads = AdManager::Instance())
        ads->Setup();
    else
        engine::Log::Warning(Tag() + "No ad manager: ads are off");
    co_await engine::NextFrame{};

    _startupStep = 4;
    // Set before the link is resolved, so CompletedStartupOperation() already answers true during
    // that call. StartupFinished() stays false until step 7 ends.
    _completedStartupOperation = true;
    ResolveDeepLink();
    co_await engine::NextFrame{};

    _startupStep = 5;
    AuthenticateIfNeeded();
    co_await engine::NextFrame{};

    _startupStep = 6;
    // Without a navigation manager the error is logged and the remaining steps still run.
    if (NavigationManager* nav = NavigationManager::Instance())
        nav->NavigateToNextView(std::make_shared<GameStartSceneIntent>(), true, false);
    else
        engine::Log::Error(Tag() + "No navigation manager: the game start scene cannot open");
    if (MuteSink()) MuteSink()(GameSettings::IsMusicMuted(), GameSettings::IsSfxMuted());
    co_await engine::WaitForEndOfFrame{};

    _startupStep = 7;
    NeedUpdateManager::VerifyVersion();
    _startupFinished = true;
}

void ApplicationManager::EnsureAnalytics() {
    // An existing manager is left as it is; _analyticsProvider then stays empty and
    // PublishSessionStatistics writes nothing.
    if (AnalyticsManager::Instance()) return;
    engine::Entity* entity = engine::Entity::Create("AnalyticsManager");
    AnalyticsLoggerProvider* provider = entity->AddComponent<AnalyticsLoggerProvider>();
    // The three callbacks look their manager up on each call, so one created after analytics is
    // still found. Until then the screen names are empty and the language is English.
    provider->currentScreen = [] {
        NavigationManager* nav = NavigationManager::Instance();
        return nav ? nav->GetCurrentWindowAnalyticsName() : std::string();
    };
    provider->appLanguage = [] {
        LocationProvider* location = LocationProvider::Instance();
        return location ? location->GetLanguage() : std::string("English");
    };
    provider->previousScreen = [] {
        NavigationManager* nav = NavigationManager::Instance();
        return nav ? nav->GetPreviousWindowAnalyticsName() : std::string();
    };
    AnalyticsManager* manager = entity->AddComponent<AnalyticsManager>();
    // One provider component fills all three roles.
    manager->_analyticsLoggersProviderBase = provider;
    manager->_analyticsAppInfoProvider = provider;
    manager->_analyticsPlatformInfoProvider = provider;
    _analyticsProvider = provider;
}

void ApplicationManager::PublishSessionStatistics() {
    auto* provider = _analyticsProvider.Get();
    if (!provider) return;
    provider->customDefaultParameters.Set("numberOfDeviceSessions",
                                          static_cast<int32_t>(UserStatistics::NumberOfDeviceSessions()));
    provider->customDefaultParameters.Set("sequenceOpenDays",
                                          static_cast<int32_t>(UserStatistics::SequenceOpenDays()));
}

void ApplicationManager::AuthenticateIfNeeded() {
    const AccountServiceSettings settings = AccountServiceSettings::FromStoredSettings();
    VelkoApi& api = VelkoApi::Instance(settings.baseUrl, settings.applicationKey, settings.applicationSecret);
    // Without a stored token there is no session to restore, so no account manager is created
    // here.
    if (!api.HasAuthToken()) return;
    AccountManager* accounts = AccountManager::Instance();
    if (!accounts) accounts = engine::Entity::Create("AccountManager")->AddComponent<AccountManager>();
    // Not waited for: the game start scene opens while the session is made.
    accounts->Authenticate({});
}

void ApplicationManager::OnApplicationPause(bool paused) {
    if (IsDuplicate()) return;
    if (paused) {
        // A full-screen ad's own screen pauses the game; coming back from it is no new session.
        AdManager* ads = AdManager::Instance();
        // Decided at the pause and used at the resume. A pause during an ad stores true, and the
        // next resume is not counted; a later pause without an ad stores false, and its resume is
        // counted.
        _pausedForAd = ads && ads->IsShowingFullScreenAd();
        return;
    }
    // Reads and clears the flag in one step, so one ad excuses only one resume.
    if (std::exchange(_pausedForAd, false)) return;
    UserStatistics::UpdateAppSessionStatistics();
    PublishSessionStatistics();
}

void ApplicationManager::OnApplicationFocus(bool focused) {
    if (IsDuplicate()) return;
    // Focus can return before step 4; CompletedStartupOperation() still answers false then.
    if (focused) ResolveDeepLink();
}

// Called in step 4 and at each regained focus, so a link that arrives while the game is running is
// picked up without a restart.
void ApplicationManager::ResolveDeepLink() {
    // A link the game cannot read ends here: start-up goes on to the start scene.
    try {
        UrlSchemeManager::ResolveUrlSchemeIfAvailable();
    } catch (const std::exception& e) {
        engine::Log::Error(Tag() + "Deep link not followed: " + e.what());
    }
}

}  // namespace vg
