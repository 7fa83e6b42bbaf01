#pragma once
// Opens the welcome character selection, full screen, with a transition.

#include "app/navigation/WindowNavigationIntent.h"

namespace vg {

class WelcomePlayerSelectionWindowIntent : public WindowNavigationIntent {
public:
    WindowId Id() const override { return WindowId::WelcomeAvatarSelection; }
    WindowType Type() const override { return WindowType::FullScreen; }
};

}  // namespace vg
