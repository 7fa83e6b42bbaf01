#pragma once
// The contracts the analytics manager works with: loggers (one flag bit each), the app-info and
// the platform-info providers, and the component that lists the loggers.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "services/analytics/AnalyticsInfo.h"
#include "services/analytics/AnalyticsParameters.h"
#include "services/analytics/BaseAnalyticsEvent.h"

namespace vg {

class IAnalyticsLogger {
public:
    virtual ~IAnalyticsLogger() = default;
    // `defaultParameters` is shared by the loggers of one event, in registration order.
    virtual void Track(BaseAnalyticsEvent event, AnalyticsParameters& defaultParameters) = 0;
    virtual int32_t GetLoggerFlag() const = 0;
};

class IAnalyticsAppInfoProvider {
public:
    virtual ~IAnalyticsAppInfoProvider() = default;
    virtual engine::Routine InitAppInfo() = 0;
    virtual AnalyticsAppInfo GetAppInfo() = 0;
};

class IAnalyticsPlatformInfoProvider {
public:
    virtual ~IAnalyticsPlatformInfoProvider() = default;
    virtual engine::Routine InitPlatformInfo() = 0;
    virtual AnalyticsPlatformInfo GetPlatformInfo() = 0;
};

class AnalyticsLoggersProviderBase : public engine::Component {
public:
    virtual std::vector<std::shared_ptr<IAnalyticsLogger>> GetLoggersList() = 0;
};

}  // namespace vg
