#pragma once
// Remote configuration values by id, with the embedded values per country as defaults. Start-up
// calls Init first of all the services. A look-up before Init, of an id the service does not
// have, or whose text does not convert, falls back to the embedded value and then to the
// type's default; it never fails. Main thread.

#include <memory>
#include <optional>
#include <string>

#include "engine/platform/NativeBridge.h"
#include "services/remoteconfig/RemoteConfigurationPlugins.h"

namespace vg {

class RemoteConfigurationManager {
public:
    // Scene values.
    static inline bool _forceEmbeddedConfiguration = false;
    static inline int _cacheExpirationHours = 12;

    static void Init(engine::NativePlatform form = engine::NativeBridge::BuiltFor());
    // Tests hand a plugin of their own (already initialised); empty forgets the plugin.
    static void UsePlugin(std::unique_ptr<IRemoteConfigurationPlugin> plugin);
    static bool IsInitialized();
    static EmbeddedRemoteConfiguration& Embedded();
    // The region the embedded values are chosen by.
    static std::string& DefaultRegion();

    template <class T>
    static T GetPrimitiveParameter(const std::string& remoteConfigId);
    template <class T>
    static T GetEmbeddedPrimitiveParameter(const std::string& remoteConfigId);

    // The conversions of a value text; none when it does not convert. Texts lose only one
    // pair of enclosing double quotes; booleans are true only for "true" in any case.
    static std::optional<std::string> TryParseText(const std::string& text);
    static std::optional<bool> TryParseBool(const std::string& text);
    static std::optional<int> TryParseInt(const std::string& text);
    static std::optional<float> TryParseFloat(const std::string& text);

private:
    static std::optional<std::string> RemoteText(const std::string& id);
    static std::optional<std::string> EmbeddedText(const std::string& id);
};

template <class T>
std::optional<T> ConvertRemoteConfigurationText(const std::string& text);
template <>
inline std::optional<std::string> ConvertRemoteConfigurationText<std::string>(const std::string& text) {
    return RemoteConfigurationManager::TryParseText(text);
}
template <>
inline std::optional<bool> ConvertRemoteConfigurationText<bool>(const std::string& text) {
    return RemoteConfigurationManager::TryParseBool(text);
}
template <>
inline std::optional<int> ConvertRemoteConfigurationText<int>(const std::string& text) {
    return RemoteConfigurationManager::TryParseInt(text);
}
template <>
inline std::optional<float> ConvertRemoteConfigurationText<float>(const std::string& text) {
    return RemoteConfigurationManager::TryParseFloat(text);
}

template <class T>
T RemoteConfigurationManager::GetEmbeddedPrimitiveParameter(const std::string& remoteConfigId) {
    if (auto text = EmbeddedText(remoteConfigId))
        if (auto value = ConvertRemoteConfigurationText<T>(*text)) return *value;
    return T{};
}

template <class T>
T RemoteConfigurationManager::GetPrimitiveParameter(const std::string& remoteConfigId) {
    if (auto text = RemoteText(remoteConfigId))
        if (auto value = ConvertRemoteConfigurationText<T>(*text)) return *value;
    return GetEmbeddedPrimitiveParameter<T>(remoteConfigId);
}

}  // namespace vg
