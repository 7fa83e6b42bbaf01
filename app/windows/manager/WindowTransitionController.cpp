/*
 * Chooses between a window's own transition and its rotation transition, starts it, and cleans up
 * in the callback when it ends. Opening and closing each have a Run method that picks and starts,
 * and a Finished method that the transition calls later with the same pair of windows. The choice
 * depends on the screen's orientation at the moment of the call. One live controller is kept as
 * the shared instance, and it also hosts the transitions' coroutines.
 */
#include "app/windows/manager/WindowTransitionController.h"

#include "app/windows/manager/RotationTransition.h"
#include "app/windows/manager/WindowTransition.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Screen.h"

namespace vg {

namespace {

// A window whose chosen transition is missing would stay hidden for good: show it as it is.
void ShowWithoutTransition(AbstractWindow* window) {
    engine::Log::Error("Transition could not be completed.");
    // Both are needed: WindowsManager deactivates the holder before it asks for a transition, and
    // an active holder with zero alpha would still be invisible.
    if (window && window->WindowHolder()) window->WindowHolder()->SetActive(true);
    if (window && window->WindowCanvasGroup()) window->WindowCanvasGroup()->alpha = 1;
}

}  // namespace

// Returns the cached controller while it lives, otherwise searches the running scene. A failed
// search stores null, so the next call searches again; callers must handle null.
WindowTransitionController* WindowTransitionController::Instance() {
    if (auto* live = _instance.Get()) return live;
    engine::Runtime* runtime = engine::Runtime::Current();
    auto* found = runtime ? runtime->FindObjectOfType<WindowTransitionController>() : nullptr;
    _instance = found;
    return found;
}

void WindowTransitionController::OnCreate() {
    if (!_instance) _instance = this;
}

void WindowTransitionController::OnDestroy() {
    // A second controller being destroyed must not clear the reference to the registered one.
    if (_instance.Get() == this) _instance.Reset();
}

bool WindowTransitionController::IsDeviceInPortrait() {
    auto o = engine::Screen::Orientation();
    return o == engine::ScreenOrientation::Portrait || o == engine::ScreenOrientation::PortraitUpsideDown;
}

void WindowTransitionController::RunOpenPageTransition(AbstractWindow* lastWindow, AbstractWindow* nextWindow,
                                                       bool destroyLastWindow, bool disableLastWindow) {
    // Kept in members because FinishedOpenPageTransition reads them after the transition's waits,
    // when this call has long returned.
    _disableLastWindow = disableLastWindow;
    _destroyAfterTransition = destroyLastWindow;
    if (!nextWindow) return;
    std::shared_ptr<WindowTransition> transition;
    // A portrait window on a LandscapeLeft screen gets the rotation. On a PortraitUpsideDown
    // screen it gets its ordinary transition, since that already counts as portrait.
    if (nextWindow->IsPortrait() && !IsDeviceInPortrait())
        transition = nextWindow->GetRotationTransition();
    else
        transition = nextWindow->GetWindowTransition();
    if (!transition) {
        // No run starts on this path, so FinishedOpenPageTransition is not called and the last
        // window stays as it was.
        ShowWithoutTransition(nextWindow);
        return;
    }
    transition->InitializeTransition(lastWindow, nextWindow);
    transition->InitOpenWindowTransition(
        [this](AbstractWindow* last, AbstractWindow* next) { FinishedOpenPageTransition(last, next); },
        _canvasRect);
}

void WindowTransitionController::FinishedOpenPageTransition(AbstractWindow* lastWindow, AbstractWindow*) {
    // Destroying wins when both flags are set. The last window is null when the first window
    // opens, or when it was destroyed during the run.
    if (_destroyAfterTransition && lastWindow) {
        lastWindow->DestroyWindow();
    } else if (_disableLastWindow && lastWindow && lastWindow->WindowHolder()) {
        lastWindow->WindowHolder()->SetActive(false);
    }
}

void WindowTransitionController::RunClosePageTransition(AbstractWindow* lastWindow,
                                                        AbstractWindow* nextWindow) {
    if (!lastWindow) return;
    // An empty stack below counts as landscape: closing the last window on a Portrait screen turns
    // the screen back, while closing it above another portrait window does not.
    bool belowExpectsLandscape = !nextWindow || !nextWindow->IsPortrait();
    std::shared_ptr<WindowTransition> transition;
    // Only an upright portrait screen turns back here; upside down does not.
    if (belowExpectsLandscape && engine::Screen::Orientation() == engine::ScreenOrientation::Portrait)
        transition = lastWindow->GetRotationTransition();
    else
        transition = lastWindow->GetWindowTransition();
    // Without a transition the window is destroyed at once, so closing still takes effect.
    if (!transition) {
        lastWindow->DestroyWindow();
        return;
    }
    transition->InitializeTransition(lastWindow, nextWindow);
    transition->InitClosePageTransition(
        [this](AbstractWindow* last, AbstractWindow* next) { FinishedClosePageTransition(last, next); },
        _canvasRect);
}

void WindowTransitionController::FinishedClosePageTransition(AbstractWindow* lastWindow, AbstractWindow*) {
    if (lastWindow) lastWindow->DestroyWindow();
}

}  // namespace vg
