#pragma once
// Opens the example SeasonScene scene; it needs no bundles and prepares nothing.

#include "app/navigation/SceneNavigationIntent.h"

namespace vg {

class SeasonSceneIntent : public SceneNavigationIntent {
public:
    explicit SeasonSceneIntent(int currentStack = 0) : CurrentStack(currentStack) {}
    std::string SceneName() const override { return "ExampleSeasonScene"; }
    engine::Routine PrepareToLoadScene() override { return Nothing(); }

    int CurrentStack;

private:
    static engine::Routine Nothing() { co_return; }
};

}  // namespace vg
