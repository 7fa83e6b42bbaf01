/*
 * Tests the two screenshot components against a real temporary folder, with the camera read-back
 * replaced by a lambda that returns a small solid image and counts its calls. The fixture points
 * the persistent data path at a folder named after the running test, so a test can predict file
 * names with FileFor and occupy numbers with Touch. Saving runs as a routine spread over several
 * frames, so the tests step the runtime before they look at the disk.
 */
#include <filesystem>
#include <fstream>

#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "engine/storage/DataFolders.h"
#include "tests/ui/UiKitFixture.h"
#include "ui/screenshots/CaptureScreenshot.h"
#include "ui/screenshots/FastPrintScreen.h"
#include "ui/screenshots/ScreenCapture.h"

namespace vg::testing {
namespace {

namespace fs = std::filesystem;

class ScreenshotTest : public UiKitFixture {
protected:
    void SetUp() override {
        UiKitFixture::SetUp();
        const char* tmp = std::getenv("VG_TEST_TMP");
        dir = fs::path(tmp ? tmp : "/tmp") /
              ("screenshots-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Files left by an earlier run in the same folder would shift the numbering, because taken
        // numbers are skipped, so the folder has to start empty.
        fs::remove_all(dir);
        fs::create_directories(dir);
        engine::DataFolders::SetPersistentDataPath(dir.string());
        Entity* cam = engine::Entity::Create("Main Camera");
        cam->tag = "MainCamera";
        cam->AddComponent<engine::Camera>();
        ScreenCapture::SetReadBack([this](engine::Camera&) {
            ++captures;
            auto t = std::make_shared<engine::Texture2D>(4, 2);
            for (auto& p : t->MutablePixels()) p = {10, 200, 30, 255};
            return t;
        });
    }
    void TearDown() override {
        // The read-back lambda captures this fixture, so it must be removed before the fixture is
        // destroyed.
        ScreenCapture::SetReadBack(nullptr);
        engine::DataFolders::ResetToDefaults();
        fs::remove_all(dir);
        UiKitFixture::TearDown();
    }
    std::string FileFor(const std::string& prefix, int n) {
        return (dir / (prefix + "_" + ScreenshotTool::TodayText() + "_" + std::to_string(n) + ".png"))
            .string();
    }
    static void Touch(const std::string& path) { std::ofstream(path) << "x"; }
    using Entity = engine::Entity;

    fs::path dir;
    int captures = 0;
};

TEST_F(ScreenshotTest, NamesCarryPrefixDateAndNumber) {
    auto* shot = Entity::Create("shot")->AddComponent<FastPrintScreen>();
    shot->GeneratePathAndFileName();
    // The name keeps a leading slash and has no extension; the path adds the folder and ".png".
    EXPECT_EQ(shot->screenshotName, "/Screenshot_" + ScreenshotTool::TodayText() + "_0");
    EXPECT_EQ(shot->screenshotPath, FileFor("Screenshot", 0));
    EXPECT_EQ(shot->incrementValue, 1);  // counts up after use
    auto* capture = Entity::Create("capture")->AddComponent<CaptureScreenshot>();
    Frames(1);
    EXPECT_EQ(capture->screenshotPath, FileFor("Scale_Screen", 0));  // made before the first frame
    EXPECT_EQ(capture->incrementValue, 0);
    // The date becomes part of a file name, where a slash would be taken as a folder separator.
    EXPECT_EQ(ScreenshotTool::TodayText().find('/'), std::string::npos);
}

TEST_F(ScreenshotTest, AKeyPressWritesTheNextFreeNumberAfterWaiting) {
    Touch(FileFor("Scale_Screen", 0));
    Touch(FileFor("Scale_Screen", 1));
    Entity::Create("capture")->AddComponent<CaptureScreenshot>();
    engine::ScriptedInput script;
    script.At(1).KeyDown(engine::KeyCode::P);
    script.At(2).KeyUp(engine::KeyCode::P);
    Frames(2);  // the press: numbers 0 and 1 are taken
    EXPECT_FALSE(fs::exists(FileFor("Scale_Screen", 2)));
    Frames(1);
    EXPECT_FALSE(fs::exists(FileFor("Scale_Screen", 2)));
    Frames(1);  // two frames of waiting later
    EXPECT_TRUE(fs::exists(FileFor("Scale_Screen", 2)));
    EXPECT_EQ(captures, 1);
    // Touch writes a single byte, so a size above 8 can't come from a placeholder file.
    EXPECT_GT(fs::file_size(FileFor("Scale_Screen", 2)), 8u);
}

TEST_F(ScreenshotTest, ScreenshotsStartedInConsecutiveFramesGetDifferentFiles) {
    auto* a = Entity::Create("a")->AddComponent<FastPrintScreen>();
    auto* b = Entity::Create("b")->AddComponent<FastPrintScreen>();
    a->StartRoutine(a->PrepScreenshot());
    b->StartRoutine(b->PrepScreenshot());  // same frame, same first name: it must move on
    Frames(1);
    a->StartRoutine(a->PrepScreenshot());
    Frames(4);
    int files = 0;
    for (auto& entry : fs::directory_iterator(dir)) files += entry.path().extension() == ".png" ? 1 : 0;
    // Two routines on a and one on b must leave three files; fewer files than captures would mean
    // that one overwrote another.
    EXPECT_EQ(files, 3);
    EXPECT_EQ(captures, 3);
    EXPECT_TRUE(fs::exists(FileFor("Screenshot", 0)));
}

TEST_F(ScreenshotTest, NoReadBackMeansNoFile) {
    ScreenCapture::SetReadBack(nullptr);
    auto* shot = Entity::Create("shot")->AddComponent<CaptureScreenshot>();
    Frames(1);
    // Both direct calls report the absent image as null, and the routine below must also end
    // without creating a file.
    EXPECT_EQ(shot->TakeScreenShot(), nullptr);
    EXPECT_EQ(shot->SaveScreenshotToFile(), nullptr);
    shot->StartRoutine(shot->PrepScreenshot());
    Frames(2);
    EXPECT_TRUE(fs::is_empty(dir));
}

}  // namespace
}  // namespace vg::testing
