#pragma once
// The social gallery scene: back, and the player's profile.

#include <vector>

#include "app/navigation/SceneController.h"
#include "app/navigation/intents/SocialGallerySceneIntent.h"
#include "engine/ui/Button.h"

namespace vg {

class SocialGallerySceneController : public SceneController<SocialGallerySceneIntent> {
public:
    // Configured: the first left one is back, the first right one the profile.
    std::vector<engine::Ref<engine::Button>> _leftCornerButtons;
    std::vector<engine::Ref<engine::Button>> _rightCornerButtons;

    void OnStart() override;
    void OpenProfileWindow();
};

}  // namespace vg
