#pragma once
// Opens the example SocialGalleryScene scene; it needs no bundles and prepares nothing.

#include "app/navigation/SceneNavigationIntent.h"

namespace vg {

class SocialGallerySceneIntent : public SceneNavigationIntent {
public:
    explicit SocialGallerySceneIntent(int currentStack = 0) : CurrentStack(currentStack) {}
    std::string SceneName() const override { return "ExampleSocialGalleryScene"; }
    engine::Routine PrepareToLoadScene() override { return Nothing(); }

    int CurrentStack;

private:
    static engine::Routine Nothing() { co_return; }
};

}  // namespace vg
