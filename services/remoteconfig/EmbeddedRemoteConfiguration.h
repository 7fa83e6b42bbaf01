#pragma once
// The built-in copy of every remote configuration value, per country ("GLOBAL" for all).

#include <optional>
#include <string>
#include <vector>

namespace vg {

struct SupportedConfiguration {
    std::string _id;
    // The value as text: a plain value or a JSON record.
    std::string _remoteConfiguration;
    const std::string& Id() const { return _id; }
    const std::string& RemoteConfiguration() const { return _remoteConfiguration; }
};

struct SupportedRemoteConfiguration {
    std::vector<SupportedConfiguration> _configurations;
    const SupportedConfiguration* GetConfiguration(const std::string& configurationId) const;
};

struct CountryBasedEmbeddedConfiguration {
    std::string _country;
    SupportedRemoteConfiguration _supportedRemoteConfiguration;
};

struct EmbeddedRemoteConfiguration {
    static constexpr const char* Global = "GLOBAL";

    std::vector<CountryBasedEmbeddedConfiguration> _countryBasedEmbeddedConfigurations;

    // The first configuration of `remoteConfigId` (exact case) among the entries of `countryCode`
    // (any case).
    const SupportedConfiguration* GetConfiguration(const std::string& remoteConfigId,
                                                   const std::string& countryCode) const;
    std::vector<const SupportedRemoteConfiguration*> GetConfigurationsByCountry(
        const std::string& countryCode) const;
    // The country's lists; the GLOBAL ones when the country has none.
    std::vector<const SupportedRemoteConfiguration*> GetSupportedConfigurationsByCountry(
        const std::string& countryCode) const;
    // A JSON object from each id to its value text; ids and values escaped.
    std::string GetEmbeddedConfigurationJson(const std::string& countryCode) const;

    // The game's own values.
    static EmbeddedRemoteConfiguration Default();
};

}  // namespace vg
