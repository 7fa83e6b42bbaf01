#pragma once
// What each bundle holds and which scenes need it; read by the build tools, not at run time.
// Every bundle source folder carries one as "<bundle name>.manifest.json".

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace vg {

struct AssetBundleInformation {
    std::string _assetBundleName;
    std::vector<std::string> _assetNames;
    std::vector<std::string> _assetBundleResourcesDependencies;
    std::vector<std::string> _dependingActivities;
};

struct AssetBundlesConfiguration {
    std::vector<AssetBundleInformation> _assetBundleConfiguration;
    const std::vector<AssetBundleInformation>& Data() const { return _assetBundleConfiguration; }
};

// Members "assetBundleName" (required), "assetNames", "assetBundleResourcesDependencies",
// "dependingActivities".
void from_json(const nlohmann::json& j, AssetBundleInformation& info);

}  // namespace vg
