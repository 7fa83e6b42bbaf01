/*
 * Builds test windows whose buttons each trigger one navigation request. Setup passes the intent
 * to the base, writes the window's position into the label and binds the buttons. The handlers
 * read the two positions back from the intent, add one to the stack they grow and send a new
 * intent through Open. The two back handlers call the navigation manager directly, and with no
 * manager a click does nothing.
 */
#pragma once
// What both navigation test windows do: show their place on the window stack and offer every
// kind of navigation by hand.

#include <memory>
#include <string>

#include "app/navigation/NavigationManager.h"
#include "app/navigation/WindowController.h"
#include "app/navigation/testviews/TestModalWindowIntent.h"
#include "app/navigation/testviews/TestSceneIntent.h"
#include "app/navigation/testviews/TestWindowIntent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace vg {

// TIntent must provide CurrentStack() and CurrentSceneStack(), which the private helpers call.
template <class TIntent>
class TestNavigationWindow : public TypedWindowController<TIntent> {
public:
    engine::Ref<engine::Text> _text;
    engine::Ref<engine::Button> _nextWindowButton;
    engine::Ref<engine::Button> _modalWindowButton;
    engine::Ref<engine::Button> _backButton;
    engine::Ref<engine::Button> _backSceneButton;
    engine::Ref<engine::Button> _nextSceneButton;

    void Setup(std::shared_ptr<WindowNavigationIntent> intent) override {
        // Comes before the label is written, because Stack() reads the position through Intent().
        WindowController::Setup(std::move(intent));
        if (_text) _text->text = "Window Stack Position: " + std::to_string(Stack());
        if (_nextWindowButton) _nextWindowButton->onClick.AddListener([this] { OnNextWindow(); });
        if (_modalWindowButton) _modalWindowButton->onClick.AddListener([this] { OnModalWindow(); });
        if (_backButton) _backButton->onClick.AddListener([this] { OnBack(); });
        if (_backSceneButton) _backSceneButton->onClick.AddListener([this] { OnBackScene(); });
        if (_nextSceneButton) _nextSceneButton->onClick.AddListener([this] { OnNextScene(); });
    }

    // Shown beside the stack position, so a tester sees the focus calls too.
    void OnGainFocus() override { ++FocusGained; }
    void OnLostFocus() override { ++FocusLost; }
    int FocusGained = 0;
    int FocusLost = 0;

    // Only the window position grows: from window 2 in scene 1 this opens window 3, still in scene
    // 1.
    void OnNextWindow() { Open(std::make_shared<TestWindowIntent>(Stack() + 1, SceneStack())); }
    void OnModalWindow() { Open(std::make_shared<TestModalWindowIntent>(Stack() + 1, SceneStack())); }
    void OnBack() {
        if (auto* nav = NavigationManager::Instance()) nav->Back();
    }
    void OnBackScene() {
        if (auto* nav = NavigationManager::Instance()) nav->BackFromScene({});
    }
    // The scene intent takes no window position; from scene 1 it carries 2, whatever the window
    // position was.
    void OnNextScene() { Open(std::make_shared<TestSceneIntent>(SceneStack() + 1)); }

private:
    int Stack() const {
        // The base class depends on TIntent, so the inherited Intent() is found only through
        // this->. Without an intent the position counts as 0.
        auto intent = this->Intent();
        return intent ? intent->CurrentStack() : 0;
    }
    int SceneStack() const {
        auto intent = this->Intent();
        return intent ? intent->CurrentSceneStack() : 0;
    }
    static void Open(std::shared_ptr<NavigationIntent> intent) {
        if (auto* nav = NavigationManager::Instance())
            nav->NavigateToNextView(std::move(intent), true, false);
    }
};

}  // namespace vg
