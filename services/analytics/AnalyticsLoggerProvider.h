#pragma once
// The game's loggers provider and both info providers in one component: the account-service
// logger, then the analytics-service logger, of the form built for; the app info (refreshed at
// every dispatch through the hooks the start-up installs: screens, user) and the platform info
// (made once, from the device information).

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/NativeBridge.h"
#include "services/analytics/IAnalyticsLogger.h"

namespace vg {

class AnalyticsLoggerProvider : public AnalyticsLoggersProviderBase,
                                public IAnalyticsAppInfoProvider,
                                public IAnalyticsPlatformInfoProvider {
public:
    // Hooks into the layers above; unset ones read as empty (or false).
    std::function<std::string()> currentScreen;
    std::function<std::string()> previousScreen;
    std::function<std::string()> userId;
    std::function<bool()> isEmailLoggedIn;
    std::function<std::string()> appLanguage;
    // Further default parameters of every event (the start-up's session counters).
    AnalyticsParameters customDefaultParameters;
    engine::NativePlatform form = engine::NativeBridge::BuiltFor();

    std::vector<std::shared_ptr<IAnalyticsLogger>> GetLoggersList() override;
    engine::Routine InitAppInfo() override;
    engine::Routine InitPlatformInfo() override;
    AnalyticsAppInfo GetAppInfo() override;
    AnalyticsPlatformInfo GetPlatformInfo() override;

    static MarketType GetMarketType() { return MarketType::GooglePlay; }
    static PlatformType GetPlatformType() { return PlatformType::Android; }

private:
    engine::Routine Init();
    std::optional<AnalyticsAppInfo> _appInfo;
    std::optional<AnalyticsPlatformInfo> _platformInfo;
};

}  // namespace vg
