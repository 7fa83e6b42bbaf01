/*
 * Supplies configuration texts from the Android service or from a desktop file, and creates the
 * plugin for the platform. Init must come before the look-ups: it stores the embedded values, the
 * country and the force flag that they depend on. With the flag set, neither form reaches its
 * outside source and both answer from the embedded copy. Failures are logged and not passed on, so
 * that the caller can fall back.
 */
#include "services/remoteconfig/RemoteConfigurationPlugins.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/storage/DataFolders.h"
#include "services/analytics/AnalyticsLoggers.h"

namespace vg {

std::optional<std::string> IRemoteConfigurationPlugin::GetEmbeddedParameterText(
    const std::string& parameterId) const {
    const SupportedConfiguration* found =
        _embeddedConfigurations.GetConfiguration(parameterId, _currentCountryCode);
    // The fallback is per id: a country that has entries but lacks this id still gets the GLOBAL
    // value.
    if (!found)
        found = _embeddedConfigurations.GetConfiguration(parameterId, EmbeddedRemoteConfiguration::Global);
    if (!found) return std::nullopt;
    return found->_remoteConfiguration;
}

RemoteConfigurationPluginAndroid::RemoteConfigurationPluginAndroid()
    : PluginAndroid(PluginPackage, ClassName) {}

void RemoteConfigurationPluginAndroid::Init(const RemoteConfigurationInitializationParameters& parameters) {
    _embeddedConfigurations = parameters.EmbeddedConfigurations;
    _currentCountryCode = parameters.CountryCode;
    _isForceEmbedded = parameters.ForceEmbedded;
    // The fields above are stored before this return because forced look-ups read them.
    if (_isForceEmbedded) return;
    try {
        // The service gets the defaults as one JSON text, holding the country's own lists or, if
        // it has none, the GLOBAL ones.
        CallStaticMethod(InitMethodName,
                         {_embeddedConfigurations.GetEmbeddedConfigurationJson(_currentCountryCode),
                          parameters.CacheExpirationHours, parameters.IsDebugMode});
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("[RemoteConfig] init failed: ") + e.what());
    }
}

std::optional<std::string> RemoteConfigurationPluginAndroid::GetParameterText(
    const std::string& parameterId) {
    if (_isForceEmbedded) return GetEmbeddedParameterText(parameterId);
    try {
        return CallStaticText(GetRemoteParameterMethodName, {parameterId});
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("[RemoteConfig] ") + parameterId + ": " + e.what());
        // None, rather than the embedded text, marks the failure; the manager then does the
        // embedded look-up itself.
        return std::nullopt;
    }
}

void RemoteConfigurationPluginDesktop::Init(const RemoteConfigurationInitializationParameters& parameters) {
    _embeddedConfigurations = parameters.EmbeddedConfigurations;
    _currentCountryCode = parameters.CountryCode;
    _isForceEmbedded = parameters.ForceEmbedded;
    // Cleared before any return, so a repeated Init drops the old file's values and a forced
    // plugin has an empty map, which sends each look-up to the embedded copy.
    _remote.clear();
    if (_isForceEmbedded) return;
    const auto path = std::filesystem::path(engine::DataFolders::PersistentDataPath()) / FileName;
    std::ifstream in(path, std::ios::binary);
    // The file is optional: when it cannot be opened, the embedded values serve without a warning.
    if (!in) return;
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Parsing does not throw here; malformed text gives a discarded value, which fails the object
    // test below just as an array would.
    auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) {
        engine::Log::Warning(std::string(TAG) + " " + FileName +
                             " is not a JSON object; using the embedded values");
        return;
    }
    // Strings are stored without JSON quotes or escapes, other values as their JSON text: "off"
    // becomes off, 5 becomes 5, and a nested object stays a JSON record.
    for (auto it = json.begin(); it != json.end(); ++it)
        _remote[it.key()] = it.value().is_string() ? it.value().get<std::string>() : it.value().dump();
}

std::optional<std::string> RemoteConfigurationPluginDesktop::GetParameterText(
    const std::string& parameterId) {
    auto it = _remote.find(parameterId);
    if (it != _remote.end()) return it->second;
    return GetEmbeddedParameterText(parameterId);
}

std::function<std::unique_ptr<IRemoteConfigurationPlugin>()>& RemoteConfigurationPluginFactory::Override() {
    static std::function<std::unique_ptr<IRemoteConfigurationPlugin>()> override;
    return override;
}

std::unique_ptr<IRemoteConfigurationPlugin> RemoteConfigurationPluginFactory::Create(
    engine::NativePlatform form) {
    // The override comes first and applies to both forms. Without it, each platform other than
    // Android gets the desktop form.
    if (Override()) return Override()();
    if (form == engine::NativePlatform::Android) return std::make_unique<RemoteConfigurationPluginAndroid>();
    return std::make_unique<RemoteConfigurationPluginDesktop>();
}

}  // namespace vg
