#pragma once
// The bundles a scene needs before it can open. In JSON:
//   {"sceneName": "Player", "assetBundleNames": ["theme-greenhills", "map-meadow"]}

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace vg {

struct ProgressionDependencies {
    std::string sceneName;
    std::vector<std::string> assetBundleNames;
};

// Throws on a malformed record: a scene name or bundle name that is not text.
void from_json(const nlohmann::json& j, ProgressionDependencies& dependencies);
void to_json(nlohmann::json& j, const ProgressionDependencies& dependencies);

}  // namespace vg
