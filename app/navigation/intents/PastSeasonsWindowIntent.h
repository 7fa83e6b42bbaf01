#pragma once
// Opens the past seasons window; the stack counters travel from view to view.

#include "app/navigation/WindowNavigationIntent.h"

namespace vg {

class PastSeasonsWindowIntent : public WindowNavigationIntent {
public:
    explicit PastSeasonsWindowIntent(int currentStack = 0, int currentSceneStack = 0)
        : _currentStack(currentStack), _currentSceneStack(currentSceneStack) {}
    int CurrentStack() const { return _currentStack; }
    int CurrentSceneStack() const { return _currentSceneStack; }
    WindowId Id() const override { return WindowId::PastSeasons; }
    WindowType Type() const override { return WindowType::FullScreen; }

private:
    int _currentStack;
    int _currentSceneStack;
};

}  // namespace vg
