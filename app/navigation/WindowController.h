#pragma once
// The controller of a navigated window; it is handed its intent when the window is created.

#include <memory>
#include <typeinfo>

#include "app/navigation/BaseViewController.h"
#include "app/navigation/WindowNavigationIntent.h"

namespace vg {

class WindowController : public BaseViewController {
public:
    virtual WindowId Id() const = 0;
    // Overrides call it (or store the intent themselves).
    virtual void Setup(std::shared_ptr<WindowNavigationIntent> intent) {
        PrimitiveIntent = std::move(intent);
    }
    // The window has finished appearing.
    virtual void OnTransitionInFinished() {}

    std::shared_ptr<WindowNavigationIntent> PrimitiveIntent;
};

// A window controller that reads its intent as T. An intent of another class is a programming
// error and throws std::bad_cast.
template <class T>
class TypedWindowController : public WindowController {
public:
    std::shared_ptr<T> Intent() const {
        if (!PrimitiveIntent) return nullptr;
        auto typed = std::dynamic_pointer_cast<T>(PrimitiveIntent);
        if (!typed) throw std::bad_cast();
        return typed;
    }
    void SetIntent(std::shared_ptr<T> intent) { PrimitiveIntent = std::move(intent); }
};

}  // namespace vg
