#pragma once
// The one place that changes what the player sees. Keeps the stack of scene intents (each with
// its stack of window intents) and turns requests into scene loads and window openings. One
// navigation runs at a time: while it runs the click blocker swallows touches and every
// request waits, frame by frame, until it has finished.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/navigation/SceneNavigationController.h"
#include "app/navigation/SceneNavigationIntent.h"
#include "app/navigation/WindowNavigationController.h"
#include "app/navigation/WindowNavigationIntent.h"
#include "engine/core/Entity.h"
#include "engine/core/SceneSingleton.h"

namespace vg {

class NavigationManager : public SceneSingleton<NavigationManager> {
public:
    static constexpr std::string_view kTypeName = "Brimvale.Modules.Navigation.NavigationManager";

    NavigationManager();

    // Configured.
    engine::Ref<engine::Entity> _transitionObject;
    engine::Ref<WindowNavigationController> _windowNavigationController;
    engine::Ref<engine::Entity> _clickBlocker;

    // Requests: each starts a routine on the manager and returns at once.
    void NavigateToNextView(std::shared_ptr<NavigationIntent> intent, bool shouldClearOldWindowStack,
                            bool shouldClearScenesStack);
    void ReplaceView(std::shared_ptr<NavigationIntent> intent);
    void Back() { Back(std::function<void()>{}); }
    void Back(std::function<void()> callback);
    void BackFromScene(std::function<void()> onBackFinished);
    void BackToFirstSceneIntent();
    void ClearMemory();
    engine::Routine ClearMemoryAsync();
    void WarmUpWindows();

    void CloseAllWindows();

    template <class T>
    std::shared_ptr<T> GetSceneIntentFromStack() const {
        for (auto it = _navigationIntentStack.rbegin(); it != _navigationIntentStack.rend(); ++it)
            if (auto typed = std::dynamic_pointer_cast<T>(*it)) return typed;
        return nullptr;
    }
    template <class T>
    std::shared_ptr<T> GetSceneIntentFromStack(BaseViewController* sceneController) const {
        auto found = GetSceneIntentFromStack<T>();
        if (found) found->SetSceneController(sceneController);
        return found;
    }

    std::string GetCurrentSceneName() const;
    std::string GetCurrentViewName() const;
    std::string GetCurrentWindowAnalyticsName() const { return GetCurrentViewName(); }
    std::string GetPreviousWindowAnalyticsName() const { return _lastWindowOpenName; }
    WindowId GetCurrentWindowIntentId() const;
    bool HasSomeWindowOnStack() const;
    bool IsNavigating() const { return _runningNavigation; }
    // For the animated tap button: it never lifts the blocker of a running navigation.
    void SetClickerBlockerState(bool state);

    // Read-only views for the shell and its tests.
    const std::vector<std::shared_ptr<SceneNavigationIntent>>& SceneStack() const {
        return _navigationIntentStack;
    }
    SceneNavigationController& GetSceneNavigationController() { return _sceneNavigationController; }
    int ViewAppearedCount() const { return _viewAppearedCount; }
    bool WarmedUp() const { return _warmedUp; }
    bool MultitouchEnabled() const { return _multitouchEnabled; }

    // The engine's multi-touch switch; the input layer installs it.
    static std::function<void(bool)>& MultitouchSwitch() {
        static std::function<void(bool)> sink;
        return sink;
    }

    void OnCreate() override;
    void OnDestroy() override;
    void OnLowMemory() override;

private:
    using Body = std::function<engine::Routine()>;
    // Waits while a navigation runs, then runs the body; a failure inside it is logged and
    // leaves the manager idle instead of blocked for good.
    engine::Routine Request(Body body);

    engine::Routine NextViewRoutine(std::shared_ptr<NavigationIntent> intent, bool shouldClearOldWindowStack,
                                    bool shouldClearScenesStack);
    engine::Routine ReplaceRoutine(std::shared_ptr<NavigationIntent> intent);
    engine::Routine BackRoutine(std::function<void()> callback);
    engine::Routine BackWindowRoutine();
    engine::Routine BackSceneAsync();
    engine::Routine BackFromSceneRoutine(std::function<void()> onBackFinished);
    engine::Routine FirstSceneRoutine();
    engine::Routine VisibleStackRoutine();

    void SetNavigatingState(bool state);
    BaseViewController* FocusedView() const;
    void ApplyBlocker();
    SceneNavigationIntent* Top() const {
        return _navigationIntentStack.empty() ? nullptr : _navigationIntentStack.back().get();
    }

    std::vector<std::shared_ptr<SceneNavigationIntent>> _navigationIntentStack;  // back = top
    SceneNavigationController _sceneNavigationController;
    bool _runningNavigation = false;
    int _navigationDepth = 0;
    bool _tapBlocking = false;
    bool _warmedUp = false;
    bool _multitouchEnabled = false;
    std::string _lastWindowOpenName;
    int _viewAppearedCount = 0;
};

}  // namespace vg
