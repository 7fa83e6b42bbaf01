/*
 * Builds windows from templates, keeps their holders in a list ordered from bottom to top, and
 * takes them down again. Show creates the holder and the window, connects the window's close and
 * destroy callbacks to this manager, and hands over to the WindowTransitionController if the
 * window has a transition. Closing runs the other way: CloseWindow starts the transition or
 * destroys directly, and DestroyWindow takes the holder off the list. The list is the shared
 * state, so its order decides which window counts as the one below.
 */
#include "app/windows/manager/WindowsManager.h"

#include <cxxabi.h>
#include "engine/core/ActionExtensions.h"

#include <cstdlib>

#include "app/windows/manager/WindowTransitionController.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Screen.h"

namespace vg {

namespace {

// Gives the readable class name including its namespace, or the raw type name if demangling fails.
// The text is copied into a string before the buffer is freed; freeing null is harmless.
std::string FullTypeName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);  // NOLINT: the demangler hands out malloc'd memory
    return name;
}

}  // namespace

WindowsManager* WindowsManager::Instance() {
    if (WindowsManager* live = _instance.Get()) return live;
    engine::Runtime* runtime = engine::Runtime::Current();
    WindowsManager* found = runtime ? runtime->FindObjectOfType<WindowsManager>() : nullptr;
    _instance = found;
    return found;
}

void WindowsManager::OnCreate() {
    if (!_instance) _instance = this;
    // Only a manager without a parent asks to survive scene loading; a nested one shares its
    // parent's fate.
    if (!GetEntity().Parent()) GetEntity().DontDestroyOnLoad();
}

void WindowsManager::OnDestroy() {
    if (_instance.Get() == this) _instance.Reset();
}

AbstractWindow* WindowsManager::Show(std::type_index type, bool destroyLastWindow, bool disableLastWindow,
                                     const std::any& args) {
    // The first matching entry wins, so a second template added for the same type has no effect.
    const WindowTemplate* found = nullptr;
    for (const WindowTemplate& t : _windowTemplates)
        if (t.type == type) {
            found = &t;
            break;
        }
    if (!found) {
        engine::Log::Error("[WindowsManager] No template for " + std::string(type.name()));
        return nullptr;
    }
    engine::Runtime& runtime = engine::Runtime::Get();
    engine::Entity* holder = runtime.Instantiate(_holderTemplate, _windowCanvas.Get());
    if (!holder) return nullptr;
    // The holder's name carries the full class name, as the window's type knows it.
    engine::Entity* copy = runtime.Instantiate(found->templateName);
    AbstractWindow* window = copy ? copy->GetComponentInChildren<AbstractWindow>(true) : nullptr;
    if (!window) {
        // The holder is not in the list yet, so destroying it together with the copy leaves the
        // stack as it was.
        runtime.DestroyImmediate(holder);
        if (copy) runtime.DestroyImmediate(copy);
        engine::Log::Error("[WindowsManager] Template " + found->templateName + " has no window");
        return nullptr;
    }
    // The typeid of the dereferenced pointer names the window's actual derived class, not
    // AbstractWindow.
    holder->SetName("WindowHolder - " + FullTypeName(typeid(*window)));
    window->SetupWindow(
        holder, [this](AbstractWindow* w, bool ignore) { CloseWindow(w, ignore); },
        [this](engine::Entity* h) { DestroyWindow(h); }, args);
    copy->SetParent(holder, false);
    // Added before the lookup below, which relies on the new window being on top: with A in the
    // list, adding B makes the size 2, and the second from the top is index 0, A.
    _windowHolderList.emplace_back(holder);
    if (window->GetWindowTransition()) {
        // Hidden until the transition activates the holder, so the window does not flash up in its
        // final state. A window without a transition skips this block, and the destroy and disable
        // flags then have no effect.
        holder->SetActive(false);
        AbstractWindow* lastWindow = GetStackSecondFromTop();
        if (auto* transitions = WindowTransitionController::Instance())
            transitions->RunOpenPageTransition(lastWindow, window, destroyLastWindow, disableLastWindow);
    }
    return window;
}

AbstractWindow* WindowsManager::GetStackSecondFromTop() const {
    if (_windowHolderList.size() < 2) return nullptr;
    const auto& holder = _windowHolderList[_windowHolderList.size() - 2];
    // The reference is empty if the holder was destroyed elsewhere; callers then get null, as they
    // do with fewer than two windows.
    return holder ? holder->GetComponentInChildren<AbstractWindow>(true) : nullptr;
}

void WindowsManager::CloseWindow(AbstractWindow* abstractWindow, bool ignoreTransition) {
    if (!abstractWindow) return;
    if (!abstractWindow->GetWindowTransition() || ignoreTransition) {
        abstractWindow->DestroyWindow();
        return;
    }
    // The window shown next is the second from the top, which presumes that the one being closed
    // is the top.
    if (auto* transitions = WindowTransitionController::Instance())
        transitions->RunClosePageTransition(abstractWindow, GetStackSecondFromTop());
}

void WindowsManager::DestroyWindow(engine::Entity* windowHolder) {
    // Entries whose holder is already gone are dropped in the same pass, so they stop counting as
    // open windows. With a null argument this clean-up is all that happens.
    std::erase_if(_windowHolderList, [windowHolder](const engine::Ref<engine::Entity>& h) {
        return !h || h.Get() == windowHolder;
    });
    if (windowHolder) engine::Runtime::Get().Destroy(windowHolder);
}

void WindowsManager::CloseAllWindows(std::function<void()> OnFinish) {
    // Works on a copy, because closing a window can come back to DestroyWindow and erase from the
    // member list during the loop.
    auto holders = _windowHolderList;
    // Goes from top to bottom. The test comes before the decrement takes effect in the body: three
    // holders give 2, 1, 0, and an empty list gives no pass, with no wrap-around of the unsigned
    // index.
    for (size_t i = holders.size(); i-- > 0;) {
        if (!holders[i]) continue;
        if (AbstractWindow* window = holders[i]->GetComponentInChildren<AbstractWindow>(true))
            window->CloseWindow(true);
    }
    // Closing with transitions ignored skips the rotation that would turn the screen back, so it
    // is done directly here.
    if (engine::Screen::Orientation() == engine::ScreenOrientation::Portrait)
        engine::Screen::SetOrientation(engine::ScreenOrientation::LandscapeLeft);
    // Reached even if no window was open, so a caller waiting for it is not left hanging.
    ActionExtensions::Fire(OnFinish);
}

}  // namespace vg
