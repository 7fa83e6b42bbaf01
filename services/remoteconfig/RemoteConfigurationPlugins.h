#pragma once
// Where remote configuration values come from. The Android form hands the embedded defaults to
// the native service at Init and asks it for each value; the desktop form answers from
// "remote-config.json" of the data folder (an object from id to value) when it holds the id,
// else from the embedded copy. A value neither holds reads as none: the manager falls back.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/NativeBridge.h"
#include "engine/platform/PluginAndroid.h"
#include "services/remoteconfig/EmbeddedRemoteConfiguration.h"

namespace vg {

struct RemoteConfigurationInitializationParameters {
    EmbeddedRemoteConfiguration EmbeddedConfigurations;
    std::string CountryCode;
    float CacheExpirationHours = 12;
    bool ForceEmbedded = false;
    bool IsDebugMode = false;
};

class IRemoteConfigurationPlugin {
public:
    virtual ~IRemoteConfigurationPlugin() = default;
    virtual void Init(const RemoteConfigurationInitializationParameters& parameters) = 0;
    // The value as text; none when the service does not have it or cannot be asked.
    virtual std::optional<std::string> GetParameterText(const std::string& parameterId) = 0;
    // The embedded value for the current country, else the GLOBAL one; none when neither has it.
    std::optional<std::string> GetEmbeddedParameterText(const std::string& parameterId) const;

protected:
    EmbeddedRemoteConfiguration _embeddedConfigurations;
    std::string _currentCountryCode = EmbeddedRemoteConfiguration::Global;
};

class RemoteConfigurationPluginAndroid : public IRemoteConfigurationPlugin, private engine::PluginAndroid {
public:
    static constexpr const char* ClassName = "RemoteConfigurationPluginEngineInterface";
    static constexpr const char* GetRemoteParameterMethodName = "getRemoteConfigParameter";
    static constexpr const char* InitMethodName = "init";
    RemoteConfigurationPluginAndroid();
    void Init(const RemoteConfigurationInitializationParameters& parameters) override;
    std::optional<std::string> GetParameterText(const std::string& parameterId) override;

private:
    bool _isForceEmbedded = false;
};

class RemoteConfigurationPluginDesktop : public IRemoteConfigurationPlugin {
public:
    static constexpr const char* TAG = "[RemoteConfig]";
    static constexpr const char* FileName = "remote-config.json";
    void Init(const RemoteConfigurationInitializationParameters& parameters) override;
    std::optional<std::string> GetParameterText(const std::string& parameterId) override;

private:
    bool _isForceEmbedded = false;
    std::map<std::string, std::string> _remote;
};

class RemoteConfigurationPluginFactory {
public:
    static std::unique_ptr<IRemoteConfigurationPlugin> Create(
        engine::NativePlatform form = engine::NativeBridge::BuiltFor());
    // Tests put a plugin of their own in place of either form; empty restores the forms.
    static std::function<std::unique_ptr<IRemoteConfigurationPlugin>()>& Override();
};

}  // namespace vg
