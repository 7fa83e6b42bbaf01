/*
 * Fills the device record and turns it into log text or JSON. The factory picks the extractor: the
 * Android one gathers its fields through separate native calls, while the plain one uses the C
 * library's time zone, the system locale and fixed texts. Both take the app version from one
 * shared string, which must be set before Extract for the record to carry it.
 */
#include "services/device/VelkoDeviceInfo.h"

#include <cstdlib>
#include <ctime>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/SystemLocale.h"

namespace vg {

// The reference is to the single stored string, so assigning through it changes what later Extract
// calls report; until then they report 1.0.0.
std::string& ApplicationVersionText() {
    static std::string version = "1.0.0";
    return version;
}

// Shorter than ToJson: the identifiers, the push token and the hardware fields, among others, are
// left out.
std::string VelkoDeviceInfo::ToString() const {
    return "platform: " + platform + ", system: " + system + ", systemVersion: " + systemVersion +
           ", appVersion: " + appVersion + ", timezone: " + timezone + ", language: " + language +
           ", country: " + country;
}

std::string VelkoDeviceInfo::ToJson() const {
    // ordered_json keeps insertion order, where plain nlohmann::json would sort the keys, so the
    // order of these assignments is the order of the output.
    nlohmann::ordered_json j;
    j["userAgent"] = userAgent;
    j["platform"] = platform;
    j["system"] = system;
    j["systemVersion"] = systemVersion;
    j["manufacturer"] = manufacturer;
    j["deviceModel"] = deviceModel;
    j["appVersion"] = appVersion;
    j["sdkVersion"] = sdkVersion;
    j["vendorId"] = vendorId;
    j["advertisingId"] = advertisingId;
    j["pushToken"] = pushToken;
    j["cloudId"] = cloudId;
    j["carrierId"] = carrierId;
    j["timezone"] = timezone;
    j["language"] = language;
    j["country"] = country;
    j["deviceId"] = deviceId;
    return j.dump();
}

// A call that yields no value gives an empty string without a log line. An exception is logged
// with the method's name and also gives an empty string, so one failing field does not stop the
// rest of Extract.
std::string VelkoDeviceInfoExtractorPluginAndroid::Read(const char* method) {
    try {
        return CallStaticText(method).value_or(std::string());
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("[VelkoDeviceInfo] ") + method + " failed: " + e.what());
        return {};
    }
}

VelkoDeviceInfo VelkoDeviceInfoExtractorPluginAndroid::Extract() {
    VelkoDeviceInfo info;
    info.platform = GetPlatform();
    info.appVersion = ApplicationVersionText();
    info.system = Read("GetSystem");
    info.systemVersion = Read("GetSystemVersion");
    info.manufacturer = Read("GetManufacturer");
    info.deviceModel = Read("GetDeviceModel");
    info.sdkVersion = Read("GetSdkVersion");
    info.vendorId = Read("GetVendorId");
    info.advertisingId = Read("GetAdvertisingId");
    info.pushToken = Read("GetPushToken");
    info.cloudId = Read("GetCloudId");
    info.carrierId = Read("GetCarrierId");
    info.timezone = Read("GetTimeZone");
    info.language = Read("GetLanguage");
    info.country = Read("GetCountry");
    info.deviceId = Read("GetDeviceId");
    return info;
}

std::string VelkoDeviceInfoExtractor::GetTimeZone() {
    // Sets the global `timezone` from the environment; without this call it might not be
    // initialised yet.
    tzset();
    // `timezone` is the standard offset in seconds west of UTC; whole hours, toward zero.
    const long east = -::timezone;
    // At UTC-3:30 east is -12600, and the division gives -3, not -4.
    return std::to_string(east / 3600);
}

std::string VelkoDeviceInfoExtractor::LanguageOf(const std::string& locale) {
    // Without a separator find_first_of returns npos and substr keeps the whole name. "C.UTF-8" is
    // cut to "C" and so becomes "en".
    const std::string base = locale.substr(0, locale.find_first_of("_.@"));
    if (base.empty() || base == "C" || base == "POSIX") return "en";
    return base;
}

std::string VelkoDeviceInfoExtractor::CountryOf(const std::string& locale) {
    const size_t underscore = locale.find('_');
    if (underscore == std::string::npos) return "US";
    // For "pt_BR.UTF-8" the underscore is at 2 and the dot at 5, so 5 - 2 - 1 = 2 characters are
    // taken. With no suffix the count is huge and substr stops at the end of the string.
    const std::string country =
        locale.substr(underscore + 1, locale.find_first_of(".@", underscore) - underscore - 1);
    return country.empty() ? "US" : country;
}

std::string VelkoDeviceInfoExtractor::GetLanguage() {
    return LanguageOf(engine::SystemLocale::Name());
}

std::string VelkoDeviceInfoExtractor::GetCountry() {
    return CountryOf(engine::SystemLocale::Name());
}

VelkoDeviceInfo VelkoDeviceInfoExtractor::Extract() {
    VelkoDeviceInfo info;
    info.platform = GetPlatform();
    info.system = GetSystem();
    info.systemVersion = GetSystemVersion();
    info.appVersion = ApplicationVersionText();
    info.timezone = GetTimeZone();
    info.language = GetLanguage();
    info.country = GetCountry();
    // From here on each field gets its own name as a fixed text, so these values are the same on
    // every machine and identify nothing.
    info.deviceId = "deviceId";
    info.manufacturer = "manufacturer";
    info.deviceModel = "deviceModel";
    info.cloudId = "cloudId";
    info.vendorId = "vendorId";
    info.carrierId = "carrierId";
    info.pushToken = "pushToken";
    info.userAgent = "userAgent";
    info.sdkVersion = "sdkVersion";
    info.advertisingId = "advertisingId";
    return info;
}

std::unique_ptr<IVelkoDeviceInfoExtractor> VelkoDeviceInfoExtractorFactory::CreateVelkoDeviceInfoExtractor(
    engine::NativePlatform form) {
    if (form == engine::NativePlatform::Android)
        return std::make_unique<VelkoDeviceInfoExtractorPluginAndroid>();
    return std::make_unique<VelkoDeviceInfoExtractor>();
}

}  // namespace vg
