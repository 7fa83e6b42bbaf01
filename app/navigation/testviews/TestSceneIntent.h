#pragma once
// The hand-driven navigation test scene; it needs no bundles.

#include "app/navigation/SceneNavigationIntent.h"

namespace vg {

class TestSceneIntent : public SceneNavigationIntent {
public:
    explicit TestSceneIntent(int currentStack = 0) : CurrentStack(currentStack) {}
    std::string SceneName() const override { return "TestScene"; }
    engine::Routine PrepareToLoadScene() override { return Nothing(); }

    int CurrentStack;

private:
    static engine::Routine Nothing() { co_return; }
};

}  // namespace vg
