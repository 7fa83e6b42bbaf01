/*
 * Collects the usable loggers and awaits the two info providers in a start routine, then routes
 * each event to the loggers whose mask shares a bit with the event's. LogEvent is the one entry
 * point: until _hasInitialized is set it queues events or drops them, afterwards it delivers at
 * once. The start routine ends by sending the queue back through LogEvent, so early and late
 * events take the same path.
 */
#include "services/analytics/AnalyticsManager.h"

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace vg {

void AnalyticsManager::OnCreate() {
    SceneSingleton::OnCreate();
}

void AnalyticsManager::OnStart() {
    if (IsDuplicate()) return;
    StartRoutine(StartupRoutine());
}

// Ends the start for good: _hasInitialized stays false, so from here on LogEvent sends every event
// to Drop. Loggers subscribed before the failure stay in the list but receive nothing.
void AnalyticsManager::Fail(const std::string& message) {
    _failed = true;
    engine::Log::Error(Tag() + message);
    // Nothing will ever deliver the waiting events.
    if (!_pendingEvents.empty())
        engine::Log::Error(Tag() + fmt::format("{} waiting events dropped", _pendingEvents.size()));
    _pendingEvents.clear();
}

engine::Routine AnalyticsManager::StartupRoutine() {
    if (!_analyticsLoggersProviderBase) {
        Fail(
            "AnalyticsLoggersProvider id NULL. Fill it with an object that extends "
            "AnalyticsLoggersProviderBase.");
        co_return;
    }
    for (auto& logger : _analyticsLoggersProviderBase->GetLoggersList()) {
        if (!logger) continue;
        const int32_t flag = logger->GetLoggerFlag();
        bool present = false;
        // Only equal masks clash, and the first logger keeps the place. Masks 1 and 3 can both
        // register, and an event with flags 1 then reaches both.
        for (const auto& entry : _subscribedLoggers) present = present || entry.first == flag;
        if (present) {
            engine::Log::Error(fmt::format("Error adding Logger with mask '{}'", flag));
            engine::Log::Error("An item with the same key has already been added. Key: " +
                               std::to_string(flag));
            continue;
        }
        _subscribedLoggers.emplace_back(flag, logger);
    }
    if (!_analyticsAppInfoProvider) {
        Fail("AppInfoProvider is null.");
        co_return;
    }
    co_await _analyticsAppInfoProvider->InitAppInfo();
    if (!_analyticsPlatformInfoProvider) {
        Fail("PlatformInfoProvider is null.");
        co_return;
    }
    co_await _analyticsPlatformInfoProvider->InitPlatformInfo();
    // Must be set before the replay below, or LogEvent would put each event back in the queue
    // instead of delivering it.
    _hasInitialized = true;
    std::vector<BaseAnalyticsEvent> pending = std::move(_pendingEvents);
    _pendingEvents.clear();
    for (const auto& event : pending) LogEvent(event);
}

// _reportedDrop is shared by both reasons, so after a report about a full queue a later failed
// start adds no second one here.
void AnalyticsManager::Drop(const BaseAnalyticsEvent& event, const char* why) {
    if (_reportedDrop) return;
    _reportedDrop = true;
    engine::Log::Error(Tag() + "Analytics events are dropped (" + why + "), first: " + event.Name());
}

void AnalyticsManager::LogEvent(const BaseAnalyticsEvent& event) {
    if (!_hasInitialized) {
        if (_failed) return Drop(event, "the analytics manager could not start");
        // A full queue keeps the oldest events and refuses the new one: with 512 waiting, the
        // 513th is dropped.
        if (_pendingEvents.size() >= PendingCap) return Drop(event, "too many events wait for the start");
        _pendingEvents.push_back(event);
        return;
    }
    AnalyticsParameters defaults = BuildDefaultParameters();
    const int32_t flags = event.Flags();
    for (auto& [flag, logger] : _subscribedLoggers) {
        // Flags 6 reach a logger with mask 4 (4 & 6 = 4) but not one with mask 1 (1 & 6 = 0).
        if ((flag & flags) == 0) continue;
        engine::Log::Debug(Tag() + "Event name: " + event.Name());
        try {
            logger->Track(event.GetCopy(), defaults);
        } catch (const std::exception& e) {
            engine::Log::Error(Tag() +
                               fmt::format("Logger {} failed on {}: {}", flag, event.Name(), e.what()));
        }
    }
}

// Both providers must be set. The order of the Set calls decides clashes: a custom parameter
// replaces an app value of the same key, and a platform value replaces a custom one.
AnalyticsParameters AnalyticsManager::BuildDefaultParameters() {
    using K = EventDefaultParametersName;
    AnalyticsParameters out;
    AnalyticsAppInfo app = _analyticsAppInfoProvider->GetAppInfo();
    out.Set(K::CurrentScreen, app.currentScreen);
    out.Set(K::PreviousScreen, app.previousScreen);
    out.Set(K::SourceAppMarket, app.sourceAppMarket);
    out.Set(K::UserId, app.userId);
    out.Set(K::MediaNetwork, app.mediaNetwork);
    out.Set(K::AppVersion, app.appVersion);
    out.Set(K::AppLocale, app.appLocale);
    out.Set(K::IsLoggedIn, app.isLoggedIn);
    for (const auto& [key, value] : app.customDefaultParameters.Entries()) out.Set(key, value);
    AnalyticsPlatformInfo platform = _analyticsPlatformInfoProvider->GetPlatformInfo();
    out.Set(K::Timezone, platform.timeZone);
    out.Set(K::Manufacturer, platform.manufacturer);
    out.Set(K::SystemLocale, platform.systemLocale);
    out.Set(K::Platform, platform.platform);
    out.Set(K::SystemOSName, platform.systemOSName);
    out.Set(K::SystemOSVersion, platform.systemOsVersion);
    out.Set(K::InternetStatus, platform.internetStatus);
    out.Set(K::DeviceType, platform.deviceType);
    out.Set(K::DeviceId, platform.deviceId);
    return out;
}

}  // namespace vg
