/*
 * Carries a window-stack and a scene-stack position to the modal test window; both are fixed at
 * construction and are 0 when omitted.
 */
#pragma once
// The modal navigation test window.

#include "app/navigation/WindowNavigationIntent.h"

namespace vg {

class TestModalWindowIntent : public WindowNavigationIntent {
public:
    explicit TestModalWindowIntent(int currentStack = 0, int currentSceneStack = 0)
        : _currentStack(currentStack), _currentSceneStack(currentSceneStack) {}
    // TestNavigationWindow calls both accessors by name, so TestWindowIntent has to offer the same
    // pair.
    int CurrentStack() const { return _currentStack; }
    int CurrentSceneStack() const { return _currentSceneStack; }
    WindowId Id() const override { return WindowId::TestWindowModal; }
    WindowType Type() const override { return WindowType::Modal; }

private:
    int _currentStack;
    int _currentSceneStack;
};

}  // namespace vg
