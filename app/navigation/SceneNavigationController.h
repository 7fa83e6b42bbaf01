#pragma once
// Performs one scene change for the navigation manager: covers the screen with the fade panel,
// prepares the intent (its bundles), loads the scene, uncovers the screen and frees memory.
// Every routine it starts runs on the navigation manager.

#include <functional>
#include <memory>
#include <string>

#include "app/navigation/SceneNavigationIntent.h"
#include "engine/core/Routine.h"
#include "engine/ui/CanvasGroup.h"

namespace vg {

class NavigationManager;

class SceneNavigationController {
public:
    static constexpr const char* TransitionScene = "TransitionScene";
    static constexpr float FadeTime = 0.15f;

    explicit SceneNavigationController(NavigationManager& manager) : _manager(manager) {}

    engine::Ref<engine::CanvasGroup> TransitionCanvas;

    engine::Routine NavigateToScene(std::shared_ptr<SceneNavigationIntent> navigationIntent, bool isAnimated);
    // The old intent is not used.
    engine::Routine ReplaceScenes(std::shared_ptr<SceneNavigationIntent> oldNavigationIntent,
                                  std::shared_ptr<SceneNavigationIntent> navigationIntent);

    engine::Routine FadeIn();
    engine::Routine FadeOut();

    // Whether the device is low end (the performance manager answers once it exists).
    static std::function<bool()>& LowEndDeviceSource() {
        static std::function<bool()> source;
        return source;
    }

private:
    static engine::Routine LoadScene(std::string name);
    static engine::Routine LinearFade(engine::Ref<engine::CanvasGroup> group, float from, float to,
                                      float time);

    NavigationManager& _manager;
};

}  // namespace vg
