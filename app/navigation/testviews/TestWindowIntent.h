/*
 * Carries a window-stack and a scene-stack position to the full-screen test window; both are fixed
 * at construction and are 0 when omitted.
 */
#pragma once
// The full-screen navigation test window.

#include "app/navigation/WindowNavigationIntent.h"

namespace vg {

class TestWindowIntent : public WindowNavigationIntent {
public:
    explicit TestWindowIntent(int currentStack = 0, int currentSceneStack = 0)
        : _currentStack(currentStack), _currentSceneStack(currentSceneStack) {}
    // TestNavigationWindow calls both accessors by name, so TestModalWindowIntent has to offer the
    // same pair.
    int CurrentStack() const { return _currentStack; }
    int CurrentSceneStack() const { return _currentSceneStack; }
    WindowId Id() const override { return WindowId::TestWindow; }
    WindowType Type() const override { return WindowType::FullScreen; }

private:
    int _currentStack;
    int _currentSceneStack;
};

}  // namespace vg
