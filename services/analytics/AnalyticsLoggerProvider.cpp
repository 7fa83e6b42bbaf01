/*
 * Builds the loggers and keeps the app and platform records that go with events. Init fills
 * whichever record is still missing, and the getters hand out copies. Init should run before the
 * first GetAppInfo: that call puts an empty record in place, and Init then leaves it alone, so
 * market, version and language would stay empty.
 */
#include "services/analytics/AnalyticsLoggerProvider.h"

#include "services/analytics/AnalyticsLoggers.h"
#include "services/device/VelkoDeviceInfo.h"

namespace vg {

std::vector<std::shared_ptr<IAnalyticsLogger>> AnalyticsLoggerProvider::GetLoggersList() {
    // Each call makes new logger objects; none are kept here.
    return {AnalyticsLoggerFactory::CreateVelkoLogger(form),
            AnalyticsLoggerFactory::CreateAnalyticsServiceLogger(form)};
}

engine::Routine AnalyticsLoggerProvider::Init() {
    if (!_appInfo) {
        _appInfo = AnalyticsAppInfo("", "", MarketType::GooglePlay, "", "None", ApplicationVersionText(),
                                    appLanguage ? appLanguage() : std::string("English"), false);
    }
    if (!_platformInfo) {
        const VelkoDeviceInfo device =
            VelkoDeviceInfoExtractorFactory::CreateVelkoDeviceInfoExtractor(form)->Extract();
        _platformInfo = AnalyticsPlatformInfo(
            DeviceInfoUtils::Name(DeviceInfoUtils::GetDeviceType()), device.deviceId, device.timezone,
            device.manufacturer, device.language, device.platform, device.system, device.systemVersion);
    }
    co_await engine::NextFrame{};
}

// Both init calls run the same routine. Whichever runs first fills both records, and the other
// finds them there and just waits a frame.
engine::Routine AnalyticsLoggerProvider::InitAppInfo() {
    return Init();
}

engine::Routine AnalyticsLoggerProvider::InitPlatformInfo() {
    return Init();
}

AnalyticsAppInfo AnalyticsLoggerProvider::GetAppInfo() {
    if (!_appInfo) _appInfo = AnalyticsAppInfo{};
    // Read from the hooks at each call and stored as given, without lower-casing.
    _appInfo->currentScreen = currentScreen ? currentScreen() : std::string();
    _appInfo->previousScreen = previousScreen ? previousScreen() : std::string();
    _appInfo->userId = userId ? userId() : std::string();
    _appInfo->isLoggedIn = isEmailLoggedIn && isEmailLoggedIn();
    _appInfo->customDefaultParameters = customDefaultParameters;
    return *_appInfo;
}

AnalyticsPlatformInfo AnalyticsLoggerProvider::GetPlatformInfo() {
    // The empty fallback is not stored, so a later Init can still fill the record.
    return _platformInfo.value_or(AnalyticsPlatformInfo{});
}

}  // namespace vg
