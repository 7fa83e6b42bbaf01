#pragma once
// Opens the world selector; it may open the store on a tab as soon as it starts.

#include "app/navigation/SceneNavigationIntent.h"
#include "app/navigation/intents/StoreWindowIntent.h"

namespace vg {

class WorldSelectorIntent : public SceneNavigationIntent {
public:
    WorldSelectorIntent() { _assetBundleDependences = {"theme-0-common", "theme-greenhills"}; }
    std::string SceneName() const override { return "VoxelPlayerWorldSelector"; }
    bool AnimatedTransition() const override { return true; }

    bool OpenStoreOnStart = false;
    StoreWindowIntent::TabType StoreTabToOpenAutomatically = StoreWindowIntent::TabType::Characters;
};

}  // namespace vg
