/*
 * Looks up built-in configuration values by country and id, and writes a country's values as one
 * JSON object. Countries are compared in lower case, ids exactly. Look-ups return pointers into
 * the stored vectors, so those must not be changed while a result is in use. The JSON path picks
 * whole lists, with GLOBAL as the fallback, and then joins their entries.
 */
#include "services/remoteconfig/EmbeddedRemoteConfiguration.h"

#include <nlohmann/json.hpp>

#include "services/analytics/AnalyticsInfo.h"

namespace vg {

const SupportedConfiguration* SupportedRemoteConfiguration::GetConfiguration(
    const std::string& configurationId) const {
    for (const auto& configuration : _configurations)
        if (configuration._id == configurationId) return &configuration;
    return nullptr;
}

const SupportedConfiguration* EmbeddedRemoteConfiguration::GetConfiguration(
    const std::string& remoteConfigId, const std::string& countryCode) const {
    const std::string wanted = LowerInvariant(countryCode);
    for (const auto& entry : _countryBasedEmbeddedConfigurations) {
        // A country may have several entries: when one lacks the id, the search goes on to the
        // next. There is no GLOBAL fallback here; callers make a second look-up for that.
        if (LowerInvariant(entry._country) != wanted) continue;
        if (const auto* found = entry._supportedRemoteConfiguration.GetConfiguration(remoteConfigId))
            return found;
    }
    return nullptr;
}

std::vector<const SupportedRemoteConfiguration*> EmbeddedRemoteConfiguration::GetConfigurationsByCountry(
    const std::string& countryCode) const {
    std::vector<const SupportedRemoteConfiguration*> out;
    const std::string wanted = LowerInvariant(countryCode);
    for (const auto& entry : _countryBasedEmbeddedConfigurations)
        if (LowerInvariant(entry._country) == wanted) out.push_back(&entry._supportedRemoteConfiguration);
    return out;
}

std::vector<const SupportedRemoteConfiguration*>
EmbeddedRemoteConfiguration::GetSupportedConfigurationsByCountry(const std::string& countryCode) const {
    auto lists = GetConfigurationsByCountry(countryCode);
    // The fallback is for the whole country, not per id: a country with even one entry gets none
    // of the GLOBAL values added.
    return lists.empty() ? GetConfigurationsByCountry(Global) : lists;
}

// Built by hand, list after list, with a comma before each pair but the first. The Default()
// values give {"cross_app_video":"off","actual_app_version":"0.0.0"}; no lists at all give {}. The
// replace handler substitutes invalid UTF-8, where the default handler would throw.
std::string EmbeddedRemoteConfiguration::GetEmbeddedConfigurationJson(const std::string& countryCode) const {
    std::string text = "{";
    bool first = true;
    for (const auto* list : GetSupportedConfigurationsByCountry(countryCode)) {
        for (const auto& configuration : list->_configurations) {
            if (!first) text += ",";
            first = false;
            // dump() writes a quoted, escaped JSON string.
            text += nlohmann::json(configuration._id)
                        .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
            text += ":";
            text += nlohmann::json(configuration._remoteConfiguration)
                        .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        }
    }
    return text + "}";
}

EmbeddedRemoteConfiguration EmbeddedRemoteConfiguration::Default() {
    EmbeddedRemoteConfiguration embedded;
    embedded._countryBasedEmbeddedConfigurations.push_back(
        {Global, {{{"cross_app_video", "off"}, {"actual_app_version", "0.0.0"}}}});
    return embedded;
}

}  // namespace vg
