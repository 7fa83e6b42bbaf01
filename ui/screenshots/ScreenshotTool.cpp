/*
 * Names, takes and saves screenshots for the tools derived from it. The capture routine builds a
 * name, moves to another number while that name is taken, reserves the path, waits for the end of
 * the frame, then saves the picture and drops the reservation. Reservations sit in one static set,
 * so they hold across all tools.
 */
#include "ui/screenshots/ScreenshotTool.h"

#include <fmt/format.h>

#include <chrono>
#include <ctime>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageWriter.h"
#include "engine/storage/DataFolders.h"
#include "ui/screenshots/ScreenCapture.h"

namespace vg {

std::set<std::string>& ScreenshotTool::PathsInProgress() {
    static std::set<std::string> paths;
    return paths;
}

std::string ScreenshotTool::TodayText() {
    std::time_t t = std::chrono::system_clock::to_time_t(engine::Clock::LocalNow());
    std::tm tm{};
    gmtime_r(&t, &tm);  // LocalNow is already shifted to local time
    // tm counts months from 0 and years from 1900: month 0, day 5, year 124 gives 01-05-2024.
    return fmt::format("{:02}-{:02}-{:04}", tm.tm_mon + 1, tm.tm_mday, tm.tm_year + 1900);
}

void ScreenshotTool::GeneratePathAndFileName() {
    dateAndTime = TodayText();
    screenshotName = "/" + prefix + "_" + dateAndTime + "_" + std::to_string(incrementValue);
    screenshotPath = engine::DataFolders::PersistentDataPath() + screenshotName + ".png";
    if (IncrementsAfterUse()) ++incrementValue;
}

engine::Routine ScreenshotTool::PrepScreenshot() {
    GeneratePathAndFileName();
    // With an error code, exists reports a failed check as false instead of throwing, so the name
    // then counts as free.
    std::error_code ec;
    while (std::filesystem::exists(screenshotPath, ec) || PathsInProgress().count(screenshotPath) > 0) {
        engine::Log::Debug("SCREENSHOT ALREADY EXISTS");
        ++incrementValue;
        GeneratePathAndFileName();
        co_await engine::NextFrame{};
    }
    // The member path can be rewritten by another capture during the wait below; the local copy
    // keeps reservation, save and release on one path.
    std::string path = screenshotPath;
    // Nothing suspends between the last check and this insert, so two routines can't claim the
    // same name.
    PathsInProgress().insert(path);
    engine::Log::Debug(fmt::format(" ------------------ Taking screenshot!{} at {}", path,
                                   engine::Time::TimeSinceSceneLoad()));
    // The picture is of the finished frame.
    co_await engine::WaitForEndOfFrame{};
    auto picture = TakeScreenShot();
    if (!SaveScreenshotToFile(path, picture.get()))
        engine::Log::Warning("Screenshot could not be saved: " + path);
    // Released after the write, when the saved file itself marks the name as taken; after a failed
    // save the name can be tried again.
    PathsInProgress().erase(path);
}

std::shared_ptr<engine::Texture2D> ScreenshotTool::TakeScreenShot() {
    return ScreenCapture::Capture(engine::Camera::Main());
}

bool ScreenshotTool::SaveScreenshotToFile(const std::string& path, const engine::Texture2D* picture) {
    if (!picture) return false;
    return engine::ImageWriter::WritePng(path, *picture);
}

}  // namespace vg
