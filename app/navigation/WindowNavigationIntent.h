#pragma once
// The request to show a window: its id, full screen or modal, and whether it fades.

#include "app/navigation/NavigationIntent.h"
#include "app/navigation/WindowId.h"

namespace vg {

class WindowNavigationIntent : public NavigationIntent {
public:
    enum class WindowType { FullScreen = 0, Modal = 1 };

    virtual WindowId Id() const = 0;
    virtual WindowType Type() const = 0;
    virtual bool HasTransition() const { return true; }
};

}  // namespace vg
