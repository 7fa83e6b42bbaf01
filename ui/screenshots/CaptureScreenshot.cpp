/*
 * Starts the inherited capture routine when the hotkey goes down, and offers a direct save that
 * skips the free-name search and end-of-frame wait.
 */
#include "ui/screenshots/CaptureScreenshot.h"

#include "engine/input/Input.h"

namespace vg {

void CaptureScreenshot::OnFrame() {
    if (engine::Input::GetKeyDown(hotkey)) StartRoutine(PrepScreenshot(), "CaptureScreenshot");
}

std::shared_ptr<engine::Texture2D> CaptureScreenshot::SaveScreenshotToFile() {
    auto picture = TakeScreenShot();
    if (!ScreenshotTool::SaveScreenshotToFile(screenshotPath, picture.get())) return nullptr;
    return picture;
}

}  // namespace vg
