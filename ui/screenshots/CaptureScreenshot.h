#pragma once
// Saves a picture of the main camera's view into the persistent data folder whenever the hotkey
// goes down (a developer tool).

#include "engine/input/KeyCode.h"
#include "ui/screenshots/ScreenshotTool.h"

namespace vg {

class CaptureScreenshot : public ScreenshotTool {
public:
    CaptureScreenshot() : ScreenshotTool("Scale_Screen") {}

    engine::KeyCode hotkey = engine::KeyCode::P;

    void OnStart() override { GeneratePathAndFileName(); }
    void OnFrame() override;
    // Saves the picture under the current path and hands it back (null when nothing was saved).
    std::shared_ptr<engine::Texture2D> SaveScreenshotToFile();

protected:
    bool IncrementsAfterUse() const override { return false; }
};

}  // namespace vg
