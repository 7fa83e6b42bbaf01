/*
 * Fills one bundle's information from its JSON record. Only the name is required: an absent list
 * becomes an empty one, while a list that is present with the wrong type still throws.
 */
#include "assets/manager/AssetBundlesConfiguration.h"

namespace vg {

void from_json(const nlohmann::json& j, AssetBundleInformation& info) {
    info._assetBundleName = j.at("assetBundleName").get<std::string>();
    info._assetNames = j.value("assetNames", std::vector<std::string>{});
    info._assetBundleResourcesDependencies =
        j.value("assetBundleResourcesDependencies", std::vector<std::string>{});
    info._dependingActivities = j.value("dependingActivities", std::vector<std::string>{});
}

}  // namespace vg
