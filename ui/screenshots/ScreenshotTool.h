#pragma once
// What the screenshot tools share: the file name ("/<prefix>_<date>_<number>.png" in the
// persistent data folder), the free-name search and the capture of the main camera. A name taken
// by a capture still in progress counts as used, so captures started one after another never
// write the same file.

#include <memory>
#include <set>
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Texture2D.h"

namespace vg {

class ScreenshotTool : public engine::Component {
public:
    std::string prefix;
    int32_t incrementValue = 0;
    std::string dateAndTime = "DEFAULT";
    std::string screenshotName;
    std::string screenshotPath;

    void GeneratePathAndFileName();
    // Finds a free name, then at the end of the frame captures the main camera and saves it.
    engine::Routine PrepScreenshot();
    // The main camera's picture, not saved; null without a camera or a read-back.
    std::shared_ptr<engine::Texture2D> TakeScreenShot();
    // False when there is no picture or the file cannot be written.
    static bool SaveScreenshotToFile(const std::string& path, const engine::Texture2D* picture);

    // Today as the file name shows it: month-day-year.
    static std::string TodayText();

protected:
    explicit ScreenshotTool(std::string defaultPrefix) : prefix(std::move(defaultPrefix)) {}
    // CaptureScreenshot keeps its number; FastPrintScreen counts up after each name.
    virtual bool IncrementsAfterUse() const = 0;

private:
    static std::set<std::string>& PathsInProgress();
};

}  // namespace vg
