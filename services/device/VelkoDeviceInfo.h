#pragma once
// The description of the device the account client sends, and the extractors that fill it:
// the Android form asks the native plugin on every Extract, the plain form needs no native side
// and, on the desktop, reads the real time zone, language and country of the environment.

#include <memory>
#include <string>

#include "engine/platform/NativeBridge.h"
#include "engine/platform/PluginAndroid.h"

namespace vg {

struct VelkoDeviceInfo {
    std::string userAgent, platform, system, systemVersion, manufacturer, deviceModel, appVersion, sdkVersion,
        vendorId, advertisingId, pushToken, cloudId, carrierId, timezone, language, country, deviceId;

    std::string ToString() const;
    // The fields in declaration order, as the JSON keys of the record.
    std::string ToJson() const;
};

class IVelkoDeviceInfoExtractor {
public:
    virtual ~IVelkoDeviceInfoExtractor() = default;
    virtual VelkoDeviceInfo Extract() = 0;
    // The sdkVersion field alone.
    virtual std::string SdkVersion() { return Extract().sdkVersion; }
};

// The application's version text, as the engine reports it.
std::string& ApplicationVersionText();

class VelkoDeviceInfoExtractorPluginAndroid : public IVelkoDeviceInfoExtractor,
                                              private engine::PluginAndroid {
public:
    static constexpr const char* Package = "com.orvane.tavimo.velko";
    static constexpr const char* ClassName = "VelkoDeviceInfoExtractorPluginEngineInterface";
    VelkoDeviceInfoExtractorPluginAndroid() : PluginAndroid(Package, ClassName) {}
    // A native read that fails leaves its field empty and is logged; the next Extract asks again.
    VelkoDeviceInfo Extract() override;
    std::string SdkVersion() override { return Read("GetSdkVersion"); }
    static std::string GetPlatform() { return "ANDROID"; }

private:
    std::string Read(const char* method);
};

class VelkoDeviceInfoExtractor : public IVelkoDeviceInfoExtractor {
public:
    VelkoDeviceInfo Extract() override;
    static std::string GetPlatform() { return "ANDROID"; }
    static std::string GetSystem() { return "Android"; }
    static std::string GetSystemVersion() { return "IDK"; }
    // Whole hours of the local zone's standard offset from UTC ("5" at UTC+5:30, "-3").
    static std::string GetTimeZone();
    // From the system locale ("pt_BR.UTF-8" → "pt", "BR"); "en" and "US" when unset.
    static std::string GetLanguage();
    static std::string GetCountry();
    static std::string LanguageOf(const std::string& locale);
    static std::string CountryOf(const std::string& locale);
};

class VelkoDeviceInfoExtractorFactory {
public:
    static std::unique_ptr<IVelkoDeviceInfoExtractor> CreateVelkoDeviceInfoExtractor(
        engine::NativePlatform form = engine::NativeBridge::BuiltFor());
};

}  // namespace vg
