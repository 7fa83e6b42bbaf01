#pragma once
// The full-screen navigation test window.

#include "app/navigation/testviews/TestNavigationWindow.h"

namespace vg {

class TestWindowController : public TestNavigationWindow<TestWindowIntent> {
public:
    WindowId Id() const override { return WindowId::TestWindow; }
};

}  // namespace vg
