#pragma once
// Opens the game start scene, without a fade.

#include "app/navigation/SceneNavigationIntent.h"

namespace vg {

class GameStartSceneIntent : public SceneNavigationIntent {
public:
    GameStartSceneIntent() { _assetBundleDependences = {"windows", "characters"}; }
    std::string SceneName() const override { return "GameStartScene"; }
    bool AnimatedTransition() const override { return false; }
};

}  // namespace vg
