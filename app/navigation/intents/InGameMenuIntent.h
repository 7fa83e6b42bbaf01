#pragma once
// Opens the in-game menu window.

#include "app/navigation/WindowNavigationIntent.h"

namespace vg {

class InGameMenuIntent : public WindowNavigationIntent {
public:
    WindowId Id() const override { return WindowId::InGameMenu; }
    WindowType Type() const override { return WindowType::FullScreen; }
};

}  // namespace vg
