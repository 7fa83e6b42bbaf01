#pragma once
// The world selection entry a player-scene intent carries. Only what opening a world needs is
// here: the world's id and the bundles of its map and theme.

#include <memory>
#include <string>

#include "vocabulary/ResourceInfo.h"

namespace vg {

class WorldData;

struct WorldSelectionWorldData {
    std::string WorldId;
    ResourceInfo MapData;    // names the map's bundle
    ResourceInfo ThemeData;  // names the theme's bundle
};

struct WorldSelectionConfig {
    std::string LevelName;
    WorldSelectionWorldData WorldData;
    // The whole world data record (size, colours, spawn point, lighting) the world controller opens.
    std::shared_ptr<const vg::WorldData> Data;
    bool IsGamePlayMap = false;
    bool IsDemoMap = false;
};

}  // namespace vg
