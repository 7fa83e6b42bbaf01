#pragma once
// The screenshot tool for buttons and other tools: they start PrepScreenshot; it reads no keys.

#include "ui/screenshots/ScreenshotTool.h"

namespace vg {

class FastPrintScreen : public ScreenshotTool {
public:
    FastPrintScreen() : ScreenshotTool("Screenshot") {}

protected:
    bool IncrementsAfterUse() const override { return true; }
};

}  // namespace vg
