/*
 * Holds the data behind an event's default parameters: one record for the app, one for the device,
 * and the key names for their fields. The app record changes as the player moves about and logs
 * in, while the device record is filled once by its long constructor. The two utility classes are
 * stateless and supply the connection and device-type names that go into the device record.
 */
#pragma once
// What the app and the device tell the analytics manager at every dispatch. The constructors
// lower-case every text (the setters store values as given).

#include <cstdint>
#include <string>

#include "services/analytics/AnalyticsParameters.h"

namespace vg {

enum class MarketType : int32_t { Unknown = 0, GooglePlay = 1, AppleStore = 2 };
enum class PlatformType : int32_t { Unknown = 0, Android = 1, iOS = 2 };

std::string LowerInvariant(const std::string& text);
const char* MarketTypeName(MarketType market);

// A default-made record has empty texts and isLoggedIn false. The fields are public, and a direct
// assignment skips the lower-casing: "MainMenu" stays as it is, where the constructor would store
// "mainmenu".
struct AnalyticsAppInfo {
    AnalyticsAppInfo() = default;
    AnalyticsAppInfo(const std::string& currentScreen, const std::string& previousScreen, MarketType market,
                     const std::string& userId, const std::string& mediaNetwork,
                     const std::string& appVersion, const std::string& appLocale, bool isLoggedIn);

    std::string currentScreen;
    std::string previousScreen;
    std::string sourceAppMarket;
    std::string userId;
    std::string mediaNetwork;
    std::string appVersion;
    std::string appLocale;
    bool isLoggedIn = false;
    // Extra parameters under keys of their own choosing; no constructor fills them, so the owner
    // assigns them afterwards.
    AnalyticsParameters customDefaultParameters;
};

// The default constructor leaves every text empty, internetStatus too; only the long one asks for
// the connection.
struct AnalyticsPlatformInfo {
    AnalyticsPlatformInfo() = default;
    // internetStatus is read from ConnectivityUtils now and never refreshed.
    AnalyticsPlatformInfo(const std::string& deviceType, const std::string& deviceId,
                          const std::string& timeZone, const std::string& manufacturer,
                          const std::string& systemLocale, const std::string& platform,
                          const std::string& systemOSName, const std::string& systemOsVersion);

    // When filled from DeviceInfoUtils::Name, this reads "phone", "tablet" or "unknown".
    std::string deviceType;
    std::string deviceId;
    std::string timeZone;
    std::string manufacturer;
    std::string systemLocale;
    std::string platform;
    std::string systemOSName;
    std::string systemOsVersion;
    std::string internetStatus;
};

// Each key stands for one field of the two records above. The strings are what goes out with an
// event, so changing one renames the parameter for whoever reads the data.
struct EventDefaultParametersName {
    static constexpr const char* CurrentScreen = "currentScreen";
    static constexpr const char* PreviousScreen = "previousScreen";
    static constexpr const char* SourceAppMarket = "sourceAppMarket";
    static constexpr const char* UserId = "userId";
    static constexpr const char* MediaNetwork = "mediaNetwork";
    static constexpr const char* AppVersion = "appVersion";
    static constexpr const char* AppLocale = "appLocale";
    static constexpr const char* IsLoggedIn = "isLoggedIn";
    // Spelled with a small z, unlike the field timeZone; "systemOsName" below differs from its
    // field in the same way. The keys can't be derived from the field names.
    static constexpr const char* Timezone = "timezone";
    static constexpr const char* Manufacturer = "manufacturer";
    static constexpr const char* SystemLocale = "systemLocale";
    static constexpr const char* Platform = "platform";
    static constexpr const char* SystemOSName = "systemOsName";
    static constexpr const char* SystemOSVersion = "systemOsVersion";
    static constexpr const char* InternetStatus = "internetStatus";
    static constexpr const char* DeviceType = "deviceType";
    // VelkoLoggerBase removes the parameter by this key before it sends, so the set of defaults
    // must be filled under the same constant.
    static constexpr const char* DeviceId = "deviceId";
};

// Reachability: the engine reports none on the desktop, which reads as Unavailable.
class ConnectivityUtils {
public:
    enum class ConnectionType : int32_t { Wifi = 0, Cellular = 1, Offline = 2, Unavailable = 3 };
    // The raw input of FromReachability, kept apart from ConnectionType, whose names are what
    // analytics gets.
    enum class Reachability { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork, Unknown };
    static ConnectionType GetConnectivityStatus();
    static ConnectionType FromReachability(Reachability reachability);
    static const char* Name(ConnectionType type);
};

class DeviceInfoUtils {
public:
    enum class DeviceTypeEnum : int32_t { Unknown = 0, Phone = 1, Tablet = 2 };
    static DeviceTypeEnum GetDeviceType();
    // A dpi of 0 or less tells nothing about the size: the type is Unknown, never Tablet.
    static DeviceTypeEnum DeviceTypeFor(float widthPixels, float heightPixels, float dpi);
    // Needs a dpi above 0; the result is infinite or NaN for 0. It also writes a debug log line at
    // each call.
    static double DeviceDiagonalSizeInInches(float widthPixels, float heightPixels, float dpi);
    static const char* Name(DeviceTypeEnum type);
};

}  // namespace vg
