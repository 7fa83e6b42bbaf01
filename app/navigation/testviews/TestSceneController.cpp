/*
 * Runs the test scene: OnStart shows the scene's position and binds the buttons that are
 * configured, and each handler sends one request to the navigation manager. A missing intent
 * counts as position 0, and a missing manager turns a click into a no-op.
 */
#include "app/navigation/testviews/TestSceneController.h"

#include "app/navigation/testviews/TestWindowIntent.h"

namespace vg {

void TestSceneController::OnStart() {
    SceneController::OnStart();
    int position = Intent ? Intent->CurrentStack : 0;
    if (_text) _text->text = "Scene Stack Position: " + std::to_string(position);
    if (_nextButton) _nextButton->onClick.AddListener([this] { OnNext(); });
    if (_backButton) _backButton->onClick.AddListener([this] { OnBack(); });
    if (_openWindowButton) _openWindowButton->onClick.AddListener([this] { OnOpenWindow(); });
}

void TestSceneController::OnNext() {
    int position = Intent ? Intent->CurrentStack : 0;
    if (auto* nav = NavigationManager::Instance())
        nav->NavigateToNextView(std::make_shared<TestSceneIntent>(position + 1), true, false);
}

void TestSceneController::OnBack() {
    if (auto* nav = NavigationManager::Instance()) nav->Back();
}

void TestSceneController::OnOpenWindow() {
    int position = Intent ? Intent->CurrentStack : 0;
    // Window numbering starts again at 0 inside this scene, while the scene position travels along
    // unchanged.
    if (auto* nav = NavigationManager::Instance())
        nav->NavigateToNextView(std::make_shared<TestWindowIntent>(0, position), true, false);
}

}  // namespace vg
