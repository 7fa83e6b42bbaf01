#pragma once
// Every text the player reads, by key, in the device's language. Settles the region and the
// language when created and builds one table per supported language from the configured data.
// A device language without a table reads the English texts.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "assets/localization/IRegionResolver.h"
#include "assets/localization/LocalizationData.h"
#include "engine/core/SceneSingleton.h"

namespace vg {

class LocationProvider : public SceneSingleton<LocationProvider> {
public:
    static constexpr std::string_view kTypeName = "TZGames.Localization.LocationProvider";

    std::shared_ptr<const LocalizationData> _localizationData;  // configured

    std::string GetLocalizedString(const std::string& key);
    std::string GetString(const std::string& language, const std::string& key);
    std::string GetString(const std::string& language, const std::string& key, const std::string& defaultKey);
    bool StringKeyExists(const std::string& language, const std::string& key) const;
    // The language texts are read in: the device's, or "en" when it has no table (or none is
    // resolved yet).
    std::string GetLanguage() const;
    void ResolveLanguage();
    std::string GetRegion();
    static std::string GetDefaultRegion() { return "GLOBAL"; }
    void BuildLocalizationMap();

    // Replaces the platform's resolver; takes effect when the region is settled (creation).
    void SetRegionResolver(std::unique_ptr<IRegionResolver> resolver) {
        _regionResolver = std::move(resolver);
    }

    static std::string MissText(const std::string& key) {
        return "Localization entry: " + key + " Not Found";
    }

    void OnCreate() override;
    void OnDestroy() override;

private:
    std::string _systemLanguage;
    std::string _locationCode;
    std::map<std::string, std::map<std::string, std::string>> _localizationMap;
    std::unique_ptr<IRegionResolver> _regionResolver;
};

}  // namespace vg
