#pragma once
// What the world controller opens: taken from the player-scene intent by the scene that
// hosts the controller.

#include <functional>
#include <memory>
#include <string>

#include "vocabulary/ToolKind.h"

namespace vg {

class WorldData;

struct WorldSelection {
    // The selection asset's name: the key of the stored lighting version.
    std::string Name;
    std::shared_ptr<const WorldData> Data;
    bool IsGamePlayMap = false;
    bool IsDemoMap = false;
    ToolKind ToolToTry = ToolKind::None;
    // Set when the store is to open once the world runs; the controller clears it.
    std::shared_ptr<bool> OpenStoreOnStart;
    std::function<void()> WorldDisableAction;
};

}  // namespace vg
