#pragma once
// Opens the more apps window.

#include "app/navigation/WindowNavigationIntent.h"

namespace vg {

class MoreAppsWindowIntent : public WindowNavigationIntent {
public:
    WindowId Id() const override { return WindowId::MoreApps; }
    WindowType Type() const override { return WindowType::FullScreen; }
};

}  // namespace vg
