#pragma once
// The request to show a scene. It owns the stack of window intents opened over that scene and
// names the asset bundles the scene needs.

#include <memory>
#include <string>
#include <vector>

#include "app/navigation/BaseViewController.h"
#include "app/navigation/NavigationIntent.h"
#include "app/navigation/WindowNavigationIntent.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace vg {

class SceneNavigationIntent : public NavigationIntent {
public:
    using WindowStack = std::vector<std::shared_ptr<WindowNavigationIntent>>;  // back = top

    virtual std::string SceneName() const = 0;
    // Runs before the scene is loaded; the default loads the bundles.
    virtual engine::Routine PrepareToLoadScene();
    virtual bool AnimatedTransition() const { return true; }

    WindowStack& WindowNavigationIntents() { return _windowNavigationIntents; }
    const WindowStack& WindowNavigationIntents() const { return _windowNavigationIntents; }
    bool HasWindowInStack() const { return !_windowNavigationIntents.empty(); }

    BaseViewController* Controller() const { return _controller.Get(); }
    void SetSceneController(BaseViewController* controller) { _controller = controller; }

    const std::vector<std::string>& AssetBundleDependences() const { return _assetBundleDependences; }
    bool ShouldUnloadBundles() const { return _shouldUnloadBundles; }

    // Loads the bundles in order, each finished before the next.
    engine::Routine LoadBundles();
    void UnloadBundles();

protected:
    WindowStack _windowNavigationIntents;
    std::vector<std::string> _assetBundleDependences;
    bool _shouldUnloadBundles = false;
    engine::Ref<BaseViewController> _controller;
};

}  // namespace vg
