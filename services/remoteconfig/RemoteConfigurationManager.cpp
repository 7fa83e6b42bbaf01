/*
 * Answers typed look-ups of configuration values from the installed plugin, with the embedded
 * values behind it. Init fills the parameters from the shared embedded copy and region, and
 * installs the plugin that the factory creates. A look-up then takes the plugin's text and
 * converts it; if either step gives nothing, the embedded text goes through the same conversion.
 * The plugin, embedded values and region are function-local statics, created on first use.
 */
#include "services/remoteconfig/RemoteConfigurationManager.h"

#include <cctype>
#include <cstdlib>
#include <nlohmann/json.hpp>

namespace vg {

namespace {
std::unique_ptr<IRemoteConfigurationPlugin>& Plugin() {
    static std::unique_ptr<IRemoteConfigurationPlugin> plugin;
    return plugin;
}
}  // namespace

EmbeddedRemoteConfiguration& RemoteConfigurationManager::Embedded() {
    static EmbeddedRemoteConfiguration embedded = EmbeddedRemoteConfiguration::Default();
    return embedded;
}

std::string& RemoteConfigurationManager::DefaultRegion() {
    static std::string region = EmbeddedRemoteConfiguration::Global;
    return region;
}

void RemoteConfigurationManager::Init(engine::NativePlatform form) {
    auto plugin = RemoteConfigurationPluginFactory::Create(form);
    RemoteConfigurationInitializationParameters parameters;
    // The parameters take copies, so the embedded values and region must be set before Init: later
    // changes to them do not reach these parameters.
    parameters.EmbeddedConfigurations = Embedded();
    parameters.CountryCode = DefaultRegion();
    parameters.CacheExpirationHours = static_cast<float>(_cacheExpirationHours);
    parameters.ForceEmbedded = _forceEmbeddedConfiguration;
    parameters.IsDebugMode = false;
    plugin->Init(parameters);
    // Installed only after its own Init has returned, so look-ups never reach a plugin that is
    // half set up. A second Init replaces the previous one.
    Plugin() = std::move(plugin);
}

void RemoteConfigurationManager::UsePlugin(std::unique_ptr<IRemoteConfigurationPlugin> plugin) {
    Plugin() = std::move(plugin);
}

bool RemoteConfigurationManager::IsInitialized() {
    return Plugin() != nullptr;
}

std::optional<std::string> RemoteConfigurationManager::RemoteText(const std::string& id) {
    return Plugin() ? Plugin()->GetParameterText(id) : std::nullopt;
}

std::optional<std::string> RemoteConfigurationManager::EmbeddedText(const std::string& id) {
    // Once a plugin is installed its own embedded copy answers, not the shared one of this class.
    if (Plugin()) return Plugin()->GetEmbeddedParameterText(id);
    // Before Init: the embedded values of the default region, then GLOBAL.
    const auto* found = Embedded().GetConfiguration(id, DefaultRegion());
    if (!found) found = Embedded().GetConfiguration(id, EmbeddedRemoteConfiguration::Global);
    if (!found) return std::nullopt;
    return found->_remoteConfiguration;
}

std::optional<std::string> RemoteConfigurationManager::TryParseText(const std::string& text) {
    // The length test keeps a lone quote from counting as a pair. "off" with its quotes has 5
    // characters, so 3 are kept from index 1. Escapes inside the text stay as they are.
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') return text.substr(1, text.size() - 2);
    return text;
}

std::optional<bool> RemoteConfigurationManager::TryParseBool(const std::string& text) {
    const std::string value = *TryParseText(text);
    std::string lower;
    for (char c : value) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Always gives a value: "1" or "yes" reads as false and so hides the embedded value instead of
    // falling back to it.
    return lower == "true";
}

std::optional<int> RemoteConfigurationManager::TryParseInt(const std::string& text) {
    const std::string value = *TryParseText(text);
    if (value.empty()) return std::nullopt;
    char* end = nullptr;
    const long parsed = std::strtol(value.c_str(), &end, 10);
    // The whole text must be used up: "12" converts, while "12px" and "3.0" give none. The range
    // is checked before the cast narrows the number.
    if (*end != '\0' || parsed < INT32_MIN || parsed > INT32_MAX) return std::nullopt;
    return static_cast<int>(parsed);
}

std::optional<float> RemoteConfigurationManager::TryParseFloat(const std::string& text) {
    const std::string value = *TryParseText(text);
    if (value.empty()) return std::nullopt;
    // JSON numbers: a point as separator whatever the locale.
    auto parsed = nlohmann::json::parse(value, nullptr, false);
    if (!parsed.is_number()) return std::nullopt;
    return parsed.get<float>();
}

}  // namespace vg
