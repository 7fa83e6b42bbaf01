/*
 * Binds the gallery's corner buttons in OnStart: the first left one goes back, the first right one
 * opens the profile window. An empty list or an unset first button is skipped, so a scene may
 * leave either out.
 */
#include "app/season/SocialGallerySceneController.h"

#include "app/navigation/intents/ProfileWindowIntent.h"

namespace vg {

void SocialGallerySceneController::OnStart() {
    SceneController::OnStart();
    if (!_leftCornerButtons.empty() && _leftCornerButtons.front())
        _leftCornerButtons.front()->onClick.AddListener([] {
            if (auto* nav = NavigationManager::Instance()) nav->Back();
        });
    if (!_rightCornerButtons.empty() && _rightCornerButtons.front())
        _rightCornerButtons.front()->onClick.AddListener([this] { OpenProfileWindow(); });
}

void SocialGallerySceneController::OpenProfileWindow() {
    if (auto* nav = NavigationManager::Instance())
        nav->NavigateToNextView(std::make_shared<ProfileWindowIntent>(0, 0), true, false);
}

}  // namespace vg
