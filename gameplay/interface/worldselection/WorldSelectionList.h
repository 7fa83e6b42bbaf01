#pragma once
// The selectable worlds in display order, a configuration asset ("WorldSelectionList") of the
// common theme bundle. Each entry names its world data record by reference; ResolveWorlds loads
// those records from the loaded bundles once the list is read.

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "vocabulary/ResourceInfo.h"
#include "vocabulary/WorldSelectionConfig.h"

namespace vg {

class WorldSelectionList {
public:
    static constexpr const char* Tag = "[WorldSelectionList]";

    std::vector<std::shared_ptr<WorldSelectionConfig>> _configs;
    // The world data record of each entry (empty for the season and cross-promotion entries).
    std::vector<std::string> _worldDataRefs;

    const std::vector<std::shared_ptr<WorldSelectionConfig>>& Configs() const { return _configs; }
    int Length() const { return static_cast<int>(_configs.size()); }

    // Fills every entry's world data from its record; an entry whose record is missing keeps
    // none and is logged (its cell still shows, a tap on it opens nothing).
    void ResolveWorlds();

    // Lets bundles hold the list ("$type": "WorldSelectionList").
    static void RegisterAssetType();
};

void from_json(const nlohmann::json& j, WorldSelectionList& list);

}  // namespace vg
