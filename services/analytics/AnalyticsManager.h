#pragma once
// Carries every analytics event to the loggers whose flag bit the event names. Events sent
// before the start routine has finished wait in arrival order and are delivered once, with the
// default parameters of their delivery time. Main thread only.
//
// The wait is bounded: past PendingCap events, or once the start routine has failed (a missing
// provider), further events are dropped and that is logged once. A logger that throws is
// logged and skipped; the loggers after it still receive the event and the sender never sees
// the exception.

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/SceneSingleton.h"
#include "services/analytics/IAnalyticsLogger.h"

namespace vg {

class AnalyticsManager : public SceneSingleton<AnalyticsManager> {
public:
    static constexpr std::string_view kTypeName = "AnalyticsManager";
    static constexpr size_t PendingCap = 512;

    // Set by the scene before the component starts.
    AnalyticsLoggersProviderBase* _analyticsLoggersProviderBase = nullptr;
    IAnalyticsAppInfoProvider* _analyticsAppInfoProvider = nullptr;
    IAnalyticsPlatformInfoProvider* _analyticsPlatformInfoProvider = nullptr;

    static int32_t AllTrackersFlag() { return BaseAnalyticsEvent::AllTrackersFlag; }

    void LogEvent(const BaseAnalyticsEvent& event);

    bool HasInitialized() const { return _hasInitialized; }
    bool HasFailed() const { return _failed; }
    size_t PendingCount() const { return _pendingEvents.size(); }
    size_t LoggerCount() const { return _subscribedLoggers.size(); }

    AnalyticsParameters BuildDefaultParameters();

    void OnCreate() override;
    void OnStart() override;

private:
    engine::Routine StartupRoutine();
    void Fail(const std::string& message);
    void Drop(const BaseAnalyticsEvent& event, const char* why);

    std::vector<std::pair<int32_t, std::shared_ptr<IAnalyticsLogger>>> _subscribedLoggers;
    std::vector<BaseAnalyticsEvent> _pendingEvents;
    bool _hasInitialized = false;
    bool _failed = false;
    bool _reportedDrop = false;
};

}  // namespace vg
