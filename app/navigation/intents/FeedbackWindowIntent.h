#pragma once
// Opens the feedback window; the stack counters travel from view to view.

#include "app/navigation/WindowNavigationIntent.h"

namespace vg {

class FeedbackWindowIntent : public WindowNavigationIntent {
public:
    explicit FeedbackWindowIntent(int currentStack = 0, int currentSceneStack = 0)
        : _currentStack(currentStack), _currentSceneStack(currentSceneStack) {}
    int CurrentStack() const { return _currentStack; }
    int CurrentSceneStack() const { return _currentSceneStack; }
    WindowId Id() const override { return WindowId::FeedbackWindow; }
    WindowType Type() const override { return WindowType::FullScreen; }

private:
    int _currentStack;
    int _currentSceneStack;
};

}  // namespace vg
