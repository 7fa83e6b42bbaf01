#pragma once
// The world selection entry: what the selection screen shows for one world and what a
// player-scene intent carries into it (the world's id and the bundles of its map and theme).

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "vocabulary/ResourceInfo.h"

namespace vg {

class WorldData;

struct WorldSelectionWorldData {
    std::string WorldId;
    ResourceInfo MapData;    // names the map's bundle
    ResourceInfo ThemeData;  // names the theme's bundle
};

// Another app of ours that a selection entry promotes instead of a world.
struct WorldSelectionCrossApp {
    std::string AppId;
    std::string AppPackage;
    std::string AppUrlScheme;
    std::string WorldListSprite;  // empty: the entry's own icon is shown
};

struct WorldSelectionConfig {
    // How an entry looks and what its tap does on the selection screen.
    enum class WorldState : int32_t { Free = 0, Unlocked = 3, CrossApp = 6, Season = 7, Pass = 8 };

    std::string LevelName;
    WorldSelectionWorldData WorldData;
    // The whole world data record (size, colours, spawn point, lighting) the world controller opens.
    std::shared_ptr<const vg::WorldData> Data;
    bool IsGamePlayMap = false;
    bool IsDemoMap = false;

    // Selection screen only.
    std::string IconTexture;  // the icon's sprite name
    bool IsSeason = false;
    bool Free = false;
    // The ids under which the backend inventory holds this world as a map item.
    std::vector<std::string> StoreProductIds;
    std::optional<WorldSelectionCrossApp> CrossAppCfg;

    // The state, from the entry and the player's maps; computed at every read.
    WorldState CurrentWorldState() const {
        if (CrossAppCfg) return WorldState::CrossApp;
        if (IsSeason) return WorldState::Season;
        if (Free) return WorldState::Free;
        for (const std::string& id : StoreProductIds)
            if (MapOwned() && MapOwned()(id)) return WorldState::Unlocked;
        return WorldState::Pass;
    }

    // Whether the player's inventory holds a map id; the economy's builders install it.
    static std::function<bool(const std::string& mapId)>& MapOwned() {
        static std::function<bool(const std::string&)> owned;
        return owned;
    }
};

}  // namespace vg
