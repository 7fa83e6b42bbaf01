#pragma once
// The modal navigation test window.

#include "app/navigation/testviews/TestNavigationWindow.h"

namespace vg {

class TestModalWindowController : public TestNavigationWindow<TestModalWindowIntent> {
public:
    WindowId Id() const override { return WindowId::TestWindowModal; }
};

}  // namespace vg
