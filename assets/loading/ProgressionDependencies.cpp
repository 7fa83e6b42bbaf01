/*
 * Converts the record to and from JSON through the hooks that nlohmann::json finds by
 * argument-dependent lookup.
 */
#include "assets/loading/ProgressionDependencies.h"

namespace vg {

void from_json(const nlohmann::json& j, ProgressionDependencies& dependencies) {
    // An absent name becomes empty, while an explicit null throws.
    dependencies.sceneName = j.value("sceneName", std::string());
    dependencies.assetBundleNames.clear();
    // A missing or null list means no bundles; the clear above drops names left from an earlier
    // read.
    if (auto it = j.find("assetBundleNames"); it != j.end() && !it->is_null())
        dependencies.assetBundleNames = it->get<std::vector<std::string>>();
}

void to_json(nlohmann::json& j, const ProgressionDependencies& dependencies) {
    j = nlohmann::json{{"sceneName", dependencies.sceneName},
                       {"assetBundleNames", dependencies.assetBundleNames}};
}

}  // namespace vg
