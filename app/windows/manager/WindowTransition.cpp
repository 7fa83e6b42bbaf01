/*
 * Starts a transition for a pair of windows and reports its end once. InitializeTransition must
 * come first, because the two Init methods check the stored pair and copy it into a new run. The
 * run then travels through a coroutine hosted by the WindowTransitionController, which by default
 * waits one frame. FinishTransition closes it by calling the run's callback and then the shared
 * listeners.
 */
#include "app/windows/manager/WindowTransition.h"

#include "app/windows/manager/WindowTransitionController.h"
#include "engine/core/Log.h"

namespace vg {

void WindowTransition::InitializeTransition(AbstractWindow* lastWindow, AbstractWindow* nextWindow) {
    _lastWindow = lastWindow;
    _nextWindow = nextWindow;
}

void WindowTransition::InitOpenWindowTransition(Callback callback,
                                                engine::Ref<engine::Entity> targetTransform) {
    auto* host = WindowTransitionController::Instance();
    // Opening needs the next window only; the last one may be null, as for the first window on the
    // stack. On this exit no run is created, so neither the callback nor OnFinish is called.
    if (!_nextWindow || _nextWindow->IsDestroyPending() || !host) {
        engine::Log::Error("Transition could not be completed.");
        return;
    }
    // The run has its own copy of the pair, so a later InitializeTransition does not change which
    // windows this run reports.
    auto run = std::make_shared<Run>(Run{_lastWindow, _nextWindow, std::move(callback)});
    host->StartRoutine(BeginOpenWindowTransition(run, std::move(targetTransform)));
}

void WindowTransition::InitClosePageTransition(Callback callback,
                                               engine::Ref<engine::Entity> targetTransform) {
    auto* host = WindowTransitionController::Instance();
    // The mirror of opening: here the last window is required and the next may be null.
    if (!_lastWindow || _lastWindow->IsDestroyPending() || !host) {
        engine::Log::Error("Transition could not be completed.");
        return;
    }
    auto run = std::make_shared<Run>(Run{_lastWindow, _nextWindow, std::move(callback)});
    host->StartRoutine(BeginCloseWindowTransition(run, std::move(targetTransform)));
}

void WindowTransition::FinishTransition(const std::shared_ptr<Run>& run) {
    if (run->finished) return;
    // Set before the callback, so a call for the same run from inside it returns at the check
    // above.
    run->finished = true;
    // Listeners may start another run; they see this one's windows through the run only.
    auto keep = shared_from_this();
    // Read through the run's references at this moment, so the callback has to accept null for
    // either window.
    if (run->callback) run->callback(run->lastWindow.Get(), run->nextWindow.Get());
    for (auto& listener : OnFinish)
        if (listener) listener();
}

engine::Routine WindowTransition::FinishAfterFrame(std::shared_ptr<Run> run) {
    co_await engine::NextFrame{};
    FinishTransition(run);
}

// The target is ignored here; a derived transition overrides this to move or fade something before
// it finishes the run.
engine::Routine WindowTransition::BeginOpenWindowTransition(std::shared_ptr<Run> run,
                                                            engine::Ref<engine::Entity>) {
    return FinishAfterFrame(std::move(run));
}

engine::Routine WindowTransition::BeginCloseWindowTransition(std::shared_ptr<Run> run,
                                                             engine::Ref<engine::Entity>) {
    return FinishAfterFrame(std::move(run));
}

void WindowTransition::Place(AbstractWindow* window, const engine::Ref<engine::Entity>& target) {
    if (window && target) window->GetTransform().SetPosition(target->GetTransform().Position());
}

// Tolerates a missing window or canvas group, so callers can pass a run's windows unchecked.
void WindowTransition::SetAlpha(AbstractWindow* window, float alpha) {
    if (!window) return;
    if (engine::CanvasGroup* group = window->WindowCanvasGroup()) group->alpha = alpha;
}

void WindowTransition::ActivateHolder(AbstractWindow* window) {
    if (window && window->WindowHolder()) window->WindowHolder()->SetActive(true);
}

}  // namespace vg
