/*
 * Turns raw device and app values into the texts analytics sends. The two info constructors pass
 * their texts through LowerInvariant, and enum values first become names through the Name
 * functions. The device type is worked out from the screen's pixels and dpi by way of the diagonal
 * in inches. Nothing here keeps state between calls.
 */
#include "services/analytics/AnalyticsInfo.h"

#include <cctype>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/platform/Screen.h"

namespace vg {

std::string LowerInvariant(const std::string& text) {
    std::string out = text;
    // The cast to unsigned char is needed because std::tolower is undefined for negative values,
    // which bytes above 127 give where char is signed. It works byte by byte: in the default "C"
    // locale only A to Z change, so other UTF-8 letters pass through as they are.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

const char* MarketTypeName(MarketType market) {
    switch (market) {
        case MarketType::GooglePlay:
            return "GooglePlay";
        case MarketType::AppleStore:
            return "AppleStore";
        default:
            // Also covers numbers outside the enum, so the result is never null.
            return "Unknown";
    }
}

// The market goes through its name first: MarketType::GooglePlay is stored as "googleplay".
// customDefaultParameters is not set here and starts empty.
AnalyticsAppInfo::AnalyticsAppInfo(const std::string& currentScreen_, const std::string& previousScreen_,
                                   MarketType market, const std::string& userId_,
                                   const std::string& mediaNetwork_, const std::string& appVersion_,
                                   const std::string& appLocale_, bool isLoggedIn_)
    : currentScreen(LowerInvariant(currentScreen_)),
      previousScreen(LowerInvariant(previousScreen_)),
      sourceAppMarket(LowerInvariant(MarketTypeName(market))),
      userId(LowerInvariant(userId_)),
      mediaNetwork(LowerInvariant(mediaNetwork_)),
      appVersion(LowerInvariant(appVersion_)),
      appLocale(LowerInvariant(appLocale_)),
      isLoggedIn(isLoggedIn_) {}

// Stores the texts in lower case, the device id included, so a comparison with the id as the
// device gives it has to ignore case.
AnalyticsPlatformInfo::AnalyticsPlatformInfo(const std::string& deviceType_, const std::string& deviceId_,
                                             const std::string& timeZone_, const std::string& manufacturer_,
                                             const std::string& systemLocale_, const std::string& platform_,
                                             const std::string& systemOSName_,
                                             const std::string& systemOsVersion_)
    : deviceType(LowerInvariant(deviceType_)),
      deviceId(LowerInvariant(deviceId_)),
      timeZone(LowerInvariant(timeZone_)),
      manufacturer(LowerInvariant(manufacturer_)),
      systemLocale(LowerInvariant(systemLocale_)),
      platform(LowerInvariant(platform_)),
      systemOSName(LowerInvariant(systemOSName_)),
      systemOsVersion(LowerInvariant(systemOsVersion_)),
      internetStatus(LowerInvariant(ConnectivityUtils::Name(ConnectivityUtils::GetConnectivityStatus()))) {}

ConnectivityUtils::ConnectionType ConnectivityUtils::FromReachability(Reachability reachability) {
    switch (reachability) {
        case Reachability::NotReachable:
            return ConnectionType::Offline;
        case Reachability::ViaCarrierDataNetwork:
            return ConnectionType::Cellular;
        case Reachability::ViaLocalAreaNetwork:
            return ConnectionType::Wifi;
        default:
            return ConnectionType::Unavailable;
    }
}

ConnectivityUtils::ConnectionType ConnectivityUtils::GetConnectivityStatus() {
    // Unknown falls to the default case of FromReachability, so the result is Unavailable, stored
    // by the platform info as "unavailable".
    return FromReachability(Reachability::Unknown);
}

const char* ConnectivityUtils::Name(ConnectionType type) {
    switch (type) {
        case ConnectionType::Wifi:
            return "Wifi";
        case ConnectionType::Cellular:
            return "Cellular";
        case ConnectionType::Offline:
            return "Offline";
        default:
            return "Unavailable";
    }
}

// Divides each side by the dpi and takes the hypotenuse: 1600 by 2560 pixels at 320 dpi is 5 by 8
// inches, about 9.43 across. The dpi is not checked here; DeviceTypeFor does that before it calls.
double DeviceInfoUtils::DeviceDiagonalSizeInInches(float widthPixels, float heightPixels, float dpi) {
    const double w = widthPixels / static_cast<double>(dpi);
    const double h = heightPixels / static_cast<double>(dpi);
    const double inches = std::sqrt(w * w + h * h);
    engine::Log::Debug("Getting device inches: " + std::to_string(inches));
    return inches;
}

DeviceInfoUtils::DeviceTypeEnum DeviceInfoUtils::DeviceTypeFor(float widthPixels, float heightPixels,
                                                               float dpi) {
    // Written as a negation so that a NaN dpi is caught too. Without this check a dpi of 0 would
    // give an infinite diagonal, which counts as a tablet.
    if (!(dpi > 0)) return DeviceTypeEnum::Unknown;
    // Exactly 6.5 inches is still a phone. 1080 by 1920 pixels at 480 dpi is 2.25 by 4 inches,
    // about 4.59 across, so Phone.
    return DeviceDiagonalSizeInInches(widthPixels, heightPixels, dpi) > 6.5 ? DeviceTypeEnum::Tablet
                                                                            : DeviceTypeEnum::Phone;
}

DeviceInfoUtils::DeviceTypeEnum DeviceInfoUtils::GetDeviceType() {
    return DeviceTypeFor(static_cast<float>(engine::Screen::Width()),
                         static_cast<float>(engine::Screen::Height()), engine::Screen::Dpi());
}

const char* DeviceInfoUtils::Name(DeviceTypeEnum type) {
    switch (type) {
        case DeviceTypeEnum::Phone:
            return "Phone";
        case DeviceTypeEnum::Tablet:
            return "Tablet";
        default:
            return "Unknown";
    }
}

}  // namespace vg
