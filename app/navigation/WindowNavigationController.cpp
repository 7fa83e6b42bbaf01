/*
 * Builds windows from intents and keeps the stack that decides which one is in front. Navigate and
 * Replace look up the template by the intent's id and hand over to CreateWindow, which makes a
 * holder, puts the window inside it, sets up its controller and only then touches the stack.
 * Entries leave the stack before their fade-out starts, so the stack describes the windows that
 * are staying, not those still visible. The opened callback reports as soon as the outcome is
 * known, while the routine itself runs on until the fade is over.
 */
#include "app/navigation/WindowNavigationController.h"

#include <cxxabi.h>

#include <cstdlib>
#include <exception>

#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "ui/layout/CanvasGroupUtils.h"

namespace vg {

// The part after the last "::" is kept, so "vg::LoginWindowIntent" gives "LoginWindowIntent". If
// demangling fails, the raw type name is used instead.
std::string ShortTypeName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);  // NOLINT: the demangler hands out malloc'd memory
    size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

// The first row with the id wins and later duplicates are never reached. A row whose template
// fails to load returns null, which callers treat like a missing row.
std::shared_ptr<WindowTemplate> WindowNavigationController::FindWindow(
    const WindowNavigationIntent& nextWindowIntent) {
    WindowId id = nextWindowIntent.Id();
    for (WindowData& row : _windowTemplateReferences)
        if (row.Id() == id) return row.WindowTemplateAsset();
    return nullptr;
}

engine::Routine WindowNavigationController::Navigate(std::shared_ptr<WindowNavigationIntent> nextWindowIntent,
                                                     std::function<void(bool)> opened) {
    auto found = nextWindowIntent ? FindWindow(*nextWindowIntent) : nullptr;
    if (!found) {
        engine::Log::Error(
            "[WindowNavigationController] No window template for " +
            (nextWindowIntent ? ShortTypeName(typeid(*nextWindowIntent)) : std::string("null intent")));
        if (opened) opened(false);
        co_return;
    }
    engine::Routine create =
        CreateWindow(std::move(found), std::move(nextWindowIntent), false, std::move(opened));
    co_await std::move(create);
}

engine::Routine WindowNavigationController::Replace(
    std::shared_ptr<WindowNavigationIntent> windowNavigationIntent, std::function<void(bool)> opened) {
    auto found = windowNavigationIntent ? FindWindow(*windowNavigationIntent) : nullptr;
    if (!found) {
        engine::Log::Error("[WindowNavigationController] No window template for " +
                           (windowNavigationIntent ? ShortTypeName(typeid(*windowNavigationIntent))
                                                   : std::string("null intent")));
        if (opened) opened(false);
        co_return;
    }
    engine::Routine create =
        CreateWindow(std::move(found), std::move(windowNavigationIntent), true, std::move(opened));
    co_await std::move(create);
}

// Both arguments must be non-null, which Navigate and Replace check first. The intent is shared by
// the controller and the stack entry.
engine::Routine WindowNavigationController::CreateWindow(std::shared_ptr<WindowTemplate> windowTemplate,
                                                         std::shared_ptr<WindowNavigationIntent> intent,
                                                         bool replace, std::function<void(bool)> opened) {
    engine::Runtime& runtime = engine::Runtime::Get();
    engine::Entity* holder = runtime.Instantiate(_windowHolderPrefab, _windowParent.Get());
    if (!holder) {
        engine::Log::Error("[WindowNavigationController] Window holder template missing: " +
                           _windowHolderPrefab);
        if (opened) opened(false);
        co_return;
    }
    holder->SetName("WindowHolder - " + WindowIdName(intent->Id()));
    engine::Entity* window = runtime.Instantiate(windowTemplate->builderName, holder);
    WindowController* controller = window ? window->GetComponentInChildren<WindowController>(true) : nullptr;
    engine::CanvasGroup* group = holder->GetComponent<engine::CanvasGroup>();
    bool setUp = false;
    // A Setup that throws is logged and handled like a missing controller, so the exception does
    // not reach the caller and the holder is removed.
    if (controller) {
        try {
            controller->Setup(intent);
            setUp = true;
        } catch (...) {
            engine::LogCurrentException("WindowNavigationController.Setup");
        }
    } else {
        engine::Log::Error("[WindowNavigationController] Template " + windowTemplate->builderName +
                           " made no window controller");
    }
    if (!setUp) {
        // Nothing may be left half made on screen.
        runtime.DestroyImmediate(holder);
        if (opened) opened(false);
        co_return;
    }
    // The old windows go only after the new one is set up, so a failed Replace leaves them open.
    // Their fades are started, not awaited, and run alongside the new window's fade-in. The new
    // intent, not the old ones, decides whether they fade.
    if (replace) {
        while (!_openWindows.empty()) {
            NavigationData old = _openWindows.back();
            _openWindows.pop_back();
            StartRoutine(FadeOutAndDestroy(std::move(old), intent->HasTransition()));
        }
    }
    // Pushed before the callback runs, so an opener that asks for the focused view gets this
    // window.
    _openWindows.push_back(NavigationData{holder, controller, intent, group});
    if (opened) opened(true);
    // The fade spans frames in which the window may be closed, so the controller is held as a Ref
    // and tested again before it is told.
    engine::Ref<WindowController> live = controller;
    if (intent->HasTransition()) {
        if (group) group->alpha = 0;
        engine::Routine fade = FadeGroup(group, 0, 1, FadeTime);
        co_await std::move(fade);
    } else if (group) {
        group->alpha = 1;
    }
    if (live) live->OnTransitionInFinished();
}

engine::Routine WindowNavigationController::FadeOutAndDestroy(NavigationData data, bool transition) {
    if (transition && data.WindowCanvasGroup) {
        // Input is switched off first, so the fading window neither reacts nor blocks the one
        // replacing it during the 0.3 seconds.
        data.WindowCanvasGroup->interactable = false;
        data.WindowCanvasGroup->blocksRaycasts = false;
        engine::Routine fade = FadeGroup(data.WindowCanvasGroup, 1, 0, ReplaceFadeOutTime);
        co_await std::move(fade);
    }
    if (data.Holder) engine::Runtime::Get().Destroy(data.Holder.Get());
}

engine::Routine WindowNavigationController::Back() {
    if (_openWindows.empty()) co_return;
    // Copied because pop_back destroys the entry. Popping before the fade means a second Back
    // during it takes the next window down, not this one again.
    NavigationData front = _openWindows.back();
    _openWindows.pop_back();
    if (front.Intent && front.Intent->HasTransition()) {
        engine::Routine fade = FadeGroup(front.WindowCanvasGroup, 1, 0, FadeTime);
        co_await std::move(fade);
    } else if (front.WindowCanvasGroup) {
        front.WindowCanvasGroup->alpha = 0;
    }
    if (front.Holder) engine::Runtime::Get().Destroy(front.Holder.Get());
}

// Closes without fades, front window first, whatever the intents say about transitions.
void WindowNavigationController::CloseAll() {
    while (!_openWindows.empty()) {
        NavigationData front = _openWindows.back();
        _openWindows.pop_back();
        if (front.Holder) engine::Runtime::Get().Destroy(front.Holder.Get());
    }
}

WindowController* WindowNavigationController::GetFocusedView() const {
    return _openWindows.empty() ? nullptr : _openWindows.back().Controller.Get();
}

engine::Routine WindowNavigationController::WarmUp() {
    engine::Routine warm = WarmUpAsync();
    co_await std::move(warm);
}

engine::Routine WindowNavigationController::WarmUpAsync() {
    co_await engine::NextFrame{};
    for (size_t i = 0; i < _windowTemplateReferences.size(); ++i) {
        _windowTemplateReferences[i].WindowTemplateAsset();
        // Pauses after every second row to spread the loading: five rows load as 0 and 1, then 2
        // and 3, then 4.
        if (i % 2 == 1) co_await engine::NextFrame{};
    }
}

// Drops only the rows' own references; a window being created holds its template itself, and later
// look-ups load again.
void WindowNavigationController::FreeWarmedAssets() {
    for (WindowData& row : _windowTemplateReferences) row.ClearWarmedPrefab();
}

// A missing group ends the routine at once, so CreateWindow and Back can pass theirs unchecked.
engine::Routine WindowNavigationController::FadeGroup(engine::Ref<engine::CanvasGroup> group, float from,
                                                      float to, float time) {
    if (!group) co_return;
    engine::Routine fade = CanvasGroupUtils::Fade(group, from, to, time, {});
    co_await std::move(fade);
}

}  // namespace vg
