// The helpers every test leans on: a helper that left files behind, missed a line or stepped a
// frame too many would let other tests pass or fail for the wrong reason.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "tests/support/LogCapture.h"
#include "tests/support/StepUntil.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// The unnamed stream closes at the end of the statement, so the file is on disk when this returns.
void Touch(const std::string& path) {
    std::ofstream(path) << "x";
}

TEST(TempFolderTest, IsNamedByTheTestEmptyAndRemovedAfterwards) {
    std::string first, second;
    {
        // Both are made by one process in one test, so the counter at the end of the name is what
        // separates them.
        vgtest::TempFolder a("support"), b("support");
        first = a.Path();
        second = b.Path();
        EXPECT_NE(first, second) << "two folders of one test share a path";
        EXPECT_NE(first.find("TempFolderTest.IsNamedByTheTestEmptyAndRemovedAfterwards"), std::string::npos)
            << first;
        EXPECT_TRUE(fs::is_empty(first));
        Touch(a / "file");
        EXPECT_TRUE(fs::exists(first + "/file"));
    }
    EXPECT_FALSE(fs::exists(first));
    EXPECT_FALSE(fs::exists(second));
}

TEST(TempFolderTest, AKeptFolderStaysAndIsEmptiedByTheNextOne) {
    std::string path;
    {
        vgtest::TempFolder kept("support", true);
        path = kept.Path();
        Touch(kept / "left");
    }
    // The first folder's destructor has run by now, so the file proves that keeping skipped the
    // removal.
    ASSERT_TRUE(fs::exists(path + "/left"));
    vgtest::TempFolder again("support", true);
    EXPECT_EQ(again.Path(), path);
    EXPECT_TRUE(fs::is_empty(path)) << "a kept folder's old files reach the next run";
    // The destructor leaves a kept folder alone, so the test clears it away itself.
    fs::remove_all(path);
}

TEST(ScratchFolderTest, IsEmptiedEachTimeItIsAskedFor) {
    const std::string path = vgtest::ScratchFolder("support", "scratch");
    Touch(path + "/old");
    // The second call answers the same path and has to drop the file written after the first.
    EXPECT_EQ(vgtest::ScratchFolder("support", "scratch"), path);
    EXPECT_TRUE(fs::is_empty(path));
    fs::remove_all(path);
}

TEST(LogCaptureTest, KeepsLinesOfEveryThreadWhileItLives) {
    {
        vgtest::LogCapture log;
        engine::Log::Warning("support warning one");
        // Joined at once, so the line is written before the counts below are taken.
        std::thread([] { engine::Log::Error("support error from a thread"); }).join();
        engine::Log::Debug("support warning one, again as debug");
        // Without a type the text is counted in both the warning and the debug line; with a type
        // the debug line drops out.
        EXPECT_EQ(log.Count("support warning one"), 2);
        EXPECT_EQ(log.Count("support warning one", engine::LogType::Warning), 1);
        EXPECT_EQ(log.Count("from a thread", engine::LogType::Error), 1);
        EXPECT_FALSE(log.Has("never written"));
        log.Clear();
        EXPECT_FALSE(log.Has("support"));
    }
    // A second capture sees only what comes after it, and the first one's hook is gone.
    vgtest::LogCapture later;
    engine::Log::Warning("support after");
    ASSERT_EQ(later.Lines().size(), 1u);
    EXPECT_NE(later.Lines()[0].text.find("support after"), std::string::npos);
}

TEST(StepUntilTest, StopsWhenTheConditionHoldsOrAtTheLimit) {
    struct Case {
        int holdsAfter;  // frames until the condition holds
        int limit;
        bool held;
        int framesRun;
    };
    // The condition is tested before a frame and once after the last. With a limit of 10, holding
    // after 10 frames still succeeds through that final test, while 11 stops at 10 and answers
    // false. Holding after 0 runs no frame and makes no call to `each`.
    for (const Case& c :
         {Case{0, 10, true, 0}, Case{3, 10, true, 3}, Case{10, 10, true, 10}, Case{11, 10, false, 10}}) {
        engine::Runtime rt;
        int frames = 0, eachCalls = 0;
        // Counted from inside the runtime, so the number is of frames really run.
        rt.AddSystem(engine::FramePhase::Input, "count", [&] { ++frames; });
        const bool held = vgtest::StepUntil(
            rt, 1 / 30.f, c.limit, [&] { return frames >= c.holdsAfter; }, [&] { ++eachCalls; });
        EXPECT_EQ(held, c.held) << c.holdsAfter << "/" << c.limit;
        EXPECT_EQ(frames, c.framesRun) << c.holdsAfter << "/" << c.limit;
        EXPECT_EQ(eachCalls, c.framesRun) << "`each` runs once before every frame";
    }
    engine::Runtime rt;
    int frames = 0;
    rt.AddSystem(engine::FramePhase::Input, "count", [&] { ++frames; });
    // Without a condition the frame count is exact.
    vgtest::RunFrames(rt, 1 / 30.f, 7);
    EXPECT_EQ(frames, 7);
}

}  // namespace
