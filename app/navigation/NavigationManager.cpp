/*
 * Runs navigation as coroutines over a stack of scene intents, each holding its own stack of
 * window intents. Requests such as Back wrap a private routine in Request, which waits for its
 * turn and catches failures; the routine edits the intent stacks and drives the scene or window
 * controller. SetNavigatingState brackets the work: its true and false calls must pair up, since
 * their depth decides when the next request may start and when a navigation stops holding the
 * click blocker.
 */
#include "app/navigation/NavigationManager.h"

#include "app/windows/LoadingWindowController.h"
#include "engine/core/ActionExtensions.h"
#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/core/UnusedAssets.h"
#include "services/events/LibraryEvents.h"

namespace vg {

NavigationManager::NavigationManager() : _sceneNavigationController(*this) {}

void NavigationManager::OnCreate() {
    SceneSingleton::OnCreate();
    if (IsDuplicate()) return;
    if (_transitionObject)
        _sceneNavigationController.TransitionCanvas = _transitionObject->GetComponent<engine::CanvasGroup>();
    _navigationIntentStack.clear();
    // Low memory reaches every component through OnLowMemory.
}

void NavigationManager::OnDestroy() {
    SceneSingleton::OnDestroy();
}

void NavigationManager::OnLowMemory() {
    if (IsDuplicate()) return;
    engine::Log::Debug("<color=red>[NavigationManager]</color> Received Memory Warning! ");
    if (_windowNavigationController) _windowNavigationController->FreeWarmedAssets();
    StartRoutine(ClearMemoryAsync());
}

// --- requests ---

engine::Routine NavigationManager::Request(Body body) {
    while (_runningNavigation) co_await engine::NextFrame{};
    try {
        engine::Routine run = body();
        co_await std::move(run);
    } catch (...) {
        engine::LogCurrentException("NavigationManager");
        // A throw skips the false calls of every level still open, so the depth goes straight to
        // zero; otherwise waiting requests would never start.
        _navigationDepth = 0;
        _runningNavigation = false;
        ApplyBlocker();
    }
}

void NavigationManager::NavigateToNextView(std::shared_ptr<NavigationIntent> intent,
                                           bool shouldClearOldWindowStack, bool shouldClearScenesStack) {
    StartRoutine(Request([this, intent, shouldClearOldWindowStack, shouldClearScenesStack] {
        return NextViewRoutine(intent, shouldClearOldWindowStack, shouldClearScenesStack);
    }));
}

void NavigationManager::ReplaceView(std::shared_ptr<NavigationIntent> intent) {
    StartRoutine(Request([this, intent] { return ReplaceRoutine(intent); }));
}

void NavigationManager::Back(std::function<void()> callback) {
    // Taken when the request is made, before any wait and before the stack changes.
    _lastWindowOpenName = GetCurrentViewName();
    StartRoutine(Request([this, callback] { return BackRoutine(callback); }));
}

void NavigationManager::BackFromScene(std::function<void()> onBackFinished) {
    _lastWindowOpenName = GetCurrentViewName();
    StartRoutine(Request([this, onBackFinished] { return BackFromSceneRoutine(onBackFinished); }));
}

void NavigationManager::BackToFirstSceneIntent() {
    StartRoutine(Request([this] { return FirstSceneRoutine(); }));
}

void NavigationManager::ClearMemory() {
    StartRoutine(ClearMemoryAsync());
}

engine::Routine NavigationManager::ClearMemoryAsync() {
    engine::Log::Debug("<color=yellow>[NavigationManager]</color> Freeing reserved memory! ");
    co_await engine::NextFrame{};
    // The unloading finishes within the call. Memory is freed with the last user of each
    // asset, so there is no collection to run after it.
    engine::UnusedAssets::Unload();
}

void NavigationManager::WarmUpWindows() {
    if (_warmedUp) return;
    _warmedUp = true;
    if (_windowNavigationController)
        _windowNavigationController->StartRoutine(_windowNavigationController->WarmUpAsync());
}

void NavigationManager::CloseAllWindows() {
    SceneNavigationIntent* top = Top();
    if (!top || !top->HasWindowInStack()) return;
    if (_windowNavigationController) _windowNavigationController->CloseAll();
    top->WindowNavigationIntents().clear();
}

// --- algorithms ---

engine::Routine NavigationManager::NextViewRoutine(std::shared_ptr<NavigationIntent> intent,
                                                   bool shouldClearOldWindowStack,
                                                   bool shouldClearScenesStack) {
    // Focus is lost before the stack changes, so OnLostFocus reaches the view the player is
    // leaving.
    SetNavigatingState(true);
    _lastWindowOpenName = GetCurrentViewName();
    // The intent's type picks the path: a scene load or a window opening. A null intent matches
    // neither cast and only passes through the navigating state.
    if (auto scene = std::dynamic_pointer_cast<SceneNavigationIntent>(intent)) {
        if (shouldClearOldWindowStack && Top()) Top()->WindowNavigationIntents().clear();
        if (shouldClearScenesStack && !_navigationIntentStack.empty()) _navigationIntentStack.clear();
        // Pushed before the load, because the new scene's controller looks for its intent on the
        // stack when it starts.
        _navigationIntentStack.push_back(scene);
        if (_windowNavigationController) _windowNavigationController->CloseAll();
        engine::Routine load = _sceneNavigationController.NavigateToScene(scene, scene->AnimatedTransition());
        co_await std::move(load);
    } else if (auto window = std::dynamic_pointer_cast<WindowNavigationIntent>(intent)) {
        SceneNavigationIntent* top = Top();
        if (top && _windowNavigationController) {
            top->WindowNavigationIntents().push_back(window);
            // The scene holding the stack stays alive while the window opens.
            std::shared_ptr<SceneNavigationIntent> owner = _navigationIntentStack.back();
            // Starts as true, so only an explicit false from the callback counts as a failure. The
            // callback writes to this local by reference, which holds because the routine waits
            // for the opening to end.
            bool opened = true;
            engine::Routine open =
                _windowNavigationController->Navigate(window, [&opened](bool ok) { opened = ok; });
            co_await std::move(open);
            if (!opened) {
                // Keep the intent stack in step with what is on screen.
                auto& stack = owner->WindowNavigationIntents();
                // Searches from the top, so if the same intent is on the stack twice the newest
                // entry goes.
                for (auto it = stack.rbegin(); it != stack.rend(); ++it)
                    if (*it == window) {
                        // A reverse iterator's base() points one element past it, hence the step
                        // first. With the stack [A, W] and it at W, std::next(it) is at A and its
                        // base() is W.
                        stack.erase(std::next(it).base());
                        break;
                    }
            }
        } else {
            engine::Log::Error("[NavigationManager] A window needs a scene to open over");
        }
    }
    SetNavigatingState(false);
}

engine::Routine NavigationManager::ReplaceRoutine(std::shared_ptr<NavigationIntent> intent) {
    SetNavigatingState(true);
    if (auto scene = std::dynamic_pointer_cast<SceneNavigationIntent>(intent)) {
        // Cleared on the intent itself, as the same intent may be pushed again, as a reset does,
        // and must come back without its old windows.
        if (Top()) Top()->WindowNavigationIntents().clear();
        if (_windowNavigationController) _windowNavigationController->CloseAll();
        std::shared_ptr<SceneNavigationIntent> old;
        if (!_navigationIntentStack.empty()) {
            old = _navigationIntentStack.back();
            _navigationIntentStack.pop_back();
        }
        _navigationIntentStack.push_back(scene);
        engine::Routine replace = _sceneNavigationController.ReplaceScenes(old, scene);
        co_await std::move(replace);
    } else if (intent) {
        // Awaited directly and not through Request, which would wait for this very navigation to
        // finish and so never run.
        engine::Routine back = BackRoutine({});
        co_await std::move(back);
        engine::Routine next = NextViewRoutine(intent, false, false);
        co_await std::move(next);
    }
    SetNavigatingState(false);
}

engine::Routine NavigationManager::BackRoutine(std::function<void()> callback) {
    SceneNavigationIntent* top = Top();
    // Windows close before scenes: a scene is left only when it has no window intents and another
    // scene lies beneath it. The last scene stays, and the callback fires even when there was
    // nothing to go back to.
    if (top && top->HasWindowInStack()) {
        SetNavigatingState(true);
        engine::Routine back = BackWindowRoutine();
        co_await std::move(back);
        SetNavigatingState(false);
    } else if (_navigationIntentStack.size() >= 2) {
        SetNavigatingState(true);
        engine::Routine back = BackSceneAsync();
        co_await std::move(back);
        SetNavigatingState(false);
    }
    ActionExtensions::Fire(callback);
}

engine::Routine NavigationManager::BackWindowRoutine() {
    // Needs a window on the top scene, which BackRoutine has checked. The intent goes first, so
    // the current view name is already the one underneath while the window closes.
    Top()->WindowNavigationIntents().pop_back();
    if (_windowNavigationController) {
        engine::Routine back = _windowNavigationController->Back();
        co_await std::move(back);
    }
}

engine::Routine NavigationManager::BackSceneAsync() {
    _navigationIntentStack.pop_back();
    std::shared_ptr<SceneNavigationIntent> top = _navigationIntentStack.back();
    top->WindowNavigationIntents().clear();
    engine::Routine load = _sceneNavigationController.NavigateToScene(top, top->AnimatedTransition());
    co_await std::move(load);
    if (_windowNavigationController) _windowNavigationController->CloseAll();
    engine::Routine visible = VisibleStackRoutine();
    co_await std::move(visible);
}

engine::Routine NavigationManager::BackFromSceneRoutine(std::function<void()> onBackFinished) {
    // Ends without the callback when no scene lies beneath, unlike BackRoutine.
    if (_navigationIntentStack.size() < 2) co_return;
    SetNavigatingState(true);
    engine::Routine back = BackSceneAsync();
    co_await std::move(back);
    SetNavigatingState(false);
    ActionExtensions::Fire(onBackFinished);
}

engine::Routine NavigationManager::FirstSceneRoutine() {
    if (_navigationIntentStack.empty()) co_return;
    // This is the outer level of a nested pair: the depth goes from 0 to 1 here, to 2 in
    // ReplaceRoutine, back to 1 when that ends and to 0 at the close, so queued requests wait
    // until the overlay is hidden.
    SetNavigatingState(true);
    while (_navigationIntentStack.size() > 1) _navigationIntentStack.pop_back();
    std::shared_ptr<SceneNavigationIntent> first = _navigationIntentStack.back();
    if (auto* loading = LoadingWindowController::Instance()) loading->Show();
    try {
        engine::Routine replace = ReplaceRoutine(first);
        co_await std::move(replace);
    } catch (...) {
        // The overlay must not keep blocking touches after a failed return.
        if (auto* loading = LoadingWindowController::Instance()) loading->Hide();
        throw;
    }
    // Looked up again, as the window may not have outlived the scene change.
    if (auto* loading = LoadingWindowController::Instance()) loading->Hide();
    SetNavigatingState(false);
}

// Reopens the windows that show together: the run of Modal intents at the top and the one intent
// beneath them. They move to a second list top first and are opened from its end. With [A, B, C,
// D] where C and D are Modal and B is not, reopen becomes [D, C, B], A stays put, and B, C, D open
// in that order and return to the stack.
engine::Routine NavigationManager::VisibleStackRoutine() {
    if (!Top() || !_windowNavigationController) co_return;
    std::shared_ptr<SceneNavigationIntent> owner = _navigationIntentStack.back();
    auto& stack = owner->WindowNavigationIntents();
    std::vector<std::shared_ptr<WindowNavigationIntent>> reopen;
    while (!stack.empty() && stack.back()->Type() == WindowNavigationIntent::WindowType::Modal) {
        reopen.push_back(stack.back());
        stack.pop_back();
    }
    if (!stack.empty()) {
        reopen.push_back(stack.back());
        stack.pop_back();
    }
    while (!reopen.empty()) {
        std::shared_ptr<WindowNavigationIntent> next = reopen.back();
        reopen.pop_back();
        engine::Routine open = _windowNavigationController->Navigate(next);
        co_await std::move(open);
        stack.push_back(next);
    }
}

// --- state ---

BaseViewController* NavigationManager::FocusedView() const {
    // A window covers its scene, so it is asked first. The scene's controller can still be null
    // before it has registered itself, so callers test the result.
    if (_windowNavigationController)
        if (WindowController* window = _windowNavigationController->GetFocusedView()) return window;
    if (SceneNavigationIntent* top = Top()) return top->Controller();
    return nullptr;
}

void NavigationManager::SetNavigatingState(bool state) {
    if (state) {
        if (BaseViewController* view = FocusedView()) view->OnLostFocus();
        ++_navigationDepth;
    } else {
        if (BaseViewController* view = FocusedView()) {
            // The count is sent before it grows, so the first screen reports 0.
            ScreenAppearedEvent(GetCurrentViewName(), _viewAppearedCount,
                                DeviceOrientation::Orientation::Horizontal)
                .Send();
            ++_viewAppearedCount;
            view->OnGainFocus();
        }
        if (SceneNavigationIntent* top = Top()) {
            // Only the top view decides: a window without multitouch switches it off even over a
            // scene that uses it.
            bool multitouch = top->HasWindowInStack() ? top->WindowNavigationIntents().back()->UseMultitouch()
                                                      : top->UseMultitouch();
            _multitouchEnabled = multitouch;
            if (MultitouchSwitch()) MultitouchSwitch()(multitouch);
        }
        if (_navigationDepth > 0) --_navigationDepth;
    }
    // Nested navigations (a replace, the first-scene return) hold the state until the
    // outermost one ends, so no waiting request slips in between their steps.
    _runningNavigation = _navigationDepth > 0;
    ApplyBlocker();
}

void NavigationManager::ApplyBlocker() {
    // The two reasons to block are kept apart: with a navigation running, clearing _tapBlocking
    // leaves the blocker active.
    if (_clickBlocker) _clickBlocker->SetActive(_runningNavigation || _tapBlocking);
}

void NavigationManager::SetClickerBlockerState(bool state) {
    _tapBlocking = state;
    ApplyBlocker();
}

// --- names ---

std::string NavigationManager::GetCurrentSceneName() const {
    SceneNavigationIntent* top = Top();
    return top ? top->SceneName() : std::string();
}

std::string NavigationManager::GetCurrentViewName() const {
    SceneNavigationIntent* top = Top();
    // The top window's name wins over the scene's; with no scene the result is empty.
    if (top && top->HasWindowInStack()) return WindowIdName(top->WindowNavigationIntents().back()->Id());
    return GetCurrentSceneName();
}

WindowId NavigationManager::GetCurrentWindowIntentId() const {
    SceneNavigationIntent* top = Top();
    if (top && top->HasWindowInStack()) return top->WindowNavigationIntents().back()->Id();
    return WindowId::None;
}

bool NavigationManager::HasSomeWindowOnStack() const {
    SceneNavigationIntent* top = Top();
    return top && top->HasWindowInStack();
}

}  // namespace vg
