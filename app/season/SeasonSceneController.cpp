/*
 * Connects the buttons of the seasons scene to navigation. OnStart makes sure an intent exists,
 * then binds the screen buttons by index and the first left corner button to home. The open
 * methods build an intent, most of it from the scene's stack counter, and pass it to Navigate,
 * which drops it when there is no navigation manager.
 */
#include "app/season/SeasonSceneController.h"

#include "app/navigation/intents/PastSeasonsWindowIntent.h"
#include "app/navigation/intents/SocialGallerySceneIntent.h"
#include "app/navigation/intents/StoreWindowIntent.h"

namespace vg {

namespace {

void Navigate(std::shared_ptr<NavigationIntent> intent) {
    if (auto* nav = NavigationManager::Instance()) nav->NavigateToNextView(std::move(intent), true, false);
}

}  // namespace

void SeasonSceneController::OnStart() {
    SceneController::OnStart();
    // Opened without an intent (straight from a scene load): the first place of the stack.
    if (!Intent) Intent = std::make_shared<SeasonSceneIntent>(0);
    using Action = void (SeasonSceneController::*)();
    // The order must match ScreenButton and the configured buttons, since only the index pairs
    // them: button 3 gets OpenStoreWindow.
    const std::array<Action, 4> actions = {&SeasonSceneController::OpenTemplateMap,
                                           &SeasonSceneController::OpenSocialGalleryWindow,
                                           &SeasonSceneController::OpenPastSeasonsWindow,
                                           &SeasonSceneController::OpenStoreWindow};
    for (size_t i = 0; i < actions.size(); ++i)
        if (auto* button = _screensButtons[i].Get())
            button->onClick.AddListener([this, action = actions[i]] { (this->*action)(); });
    if (!_leftCornerButtons.empty() && _leftCornerButtons.front())
        _leftCornerButtons.front()->onClick.AddListener([this] { OpenHome(); });
}

void SeasonSceneController::OpenHome() {
    if (auto* nav = NavigationManager::Instance()) nav->Back();
}

void SeasonSceneController::OpenSocialGalleryWindow() {
    Navigate(std::make_shared<SocialGallerySceneIntent>(CurrentStack()));
}

void SeasonSceneController::OpenPastSeasonsWindow() {
    Navigate(std::make_shared<PastSeasonsWindowIntent>(CurrentStack(), CurrentStack()));
}

void SeasonSceneController::OpenStoreWindow() {
    using S = StoreWindowIntent;
    // The index -1 selects no cell, and the last argument lets the detail windows offer a trial.
    Navigate(std::make_shared<S>(S::OriginType::MainMenu, S::TabType::Characters, -1, true));
}

}  // namespace vg
