// The generic pop-up drawn over a scene on a headless screen, written to a PNG and read back.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/navigation/NavigationManager.h"
#include "app/navigation/intents/GenericModalIntent.h"
#include "app/navigation/testviews/TestSceneIntent.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/ImageWriter.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiSystem.h"
#include "scenes/ShellScenes.h"
#include "tests/support/GlDriverSanitizers.h"

namespace vg::testing {
namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

struct Region {
    int x0, y0, x1, y1;  // screen pixels from the bottom-left
};

// How many pixels of the region are close to the colour.
int Count(const engine::Texture2D& image, Region r, engine::Color32 c, int tolerance = 30) {
    int n = 0;
    for (int y = r.y0; y < r.y1; ++y)
        for (int x = r.x0; x < r.x1; ++x) {
            engine::Color32 p = image.GetPixel(x, y);
            if (std::abs(p.r - c.r) <= tolerance && std::abs(p.g - c.g) <= tolerance &&
                std::abs(p.b - c.b) <= tolerance)
                ++n;
        }
    return n;
}

// Pixels clearly darker than the white body: text strokes.
int Dark(const engine::Texture2D& image, Region r) {
    int n = 0;
    for (int y = r.y0; y < r.y1; ++y)
        for (int x = r.x0; x < r.x1; ++x) {
            engine::Color32 p = image.GetPixel(x, y);
            if (p.r < 150 && p.g < 150 && p.b < 150) ++n;
        }
    return n;
}

TEST(GenericModalScreenshot, ShowsTitleTextIconAndButtonsReadably) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    engine::Window window;
    engine::WindowOptions options;
    options.width = kWidth;
    options.height = kHeight;
    options.resizable = false;
    window.Open(options);
    if (!window.HasContext()) GTEST_SKIP() << "no GLES context from the offscreen driver";
    vgtest::KeepGlDriverLoaded();

    engine::Runtime rt;
    engine::Renderer renderer;
    ASSERT_TRUE(renderer.AttachContext());
    renderer.SetScreenSize(kWidth, kHeight);
    engine::Screen::SetSize(kWidth, kHeight);
    engine::Input::Install(rt);
    engine::UiSystem::Install(rt);
    renderer.Install(rt);
    ShellScenes::Register(rt);
    rt.Instantiate(ShellScenes::NavigationRoot);
    NavigationManager* nav = NavigationManager::Instance();
    ASSERT_NE(nav, nullptr);

    nav->NavigateToNextView(std::make_shared<TestSceneIntent>(0), true, false);
    for (int i = 0; i < 60; ++i) rt.Step(1 / 60.f);
    nav->NavigateToNextView(std::make_shared<GenericModalIntent>(
                                "Connection lost", "Check your internet and try again.", "Retry", [] {},
                                AlertIcon::AlertType::ERROR, [] {}, "Later", [] {}),
                            true, false);
    for (int i = 0; i < 60; ++i) rt.Step(1 / 60.f);
    ASSERT_EQ(nav->GetCurrentViewName(), "FriendlyPopup");
    engine::Texture2D image = renderer.ReadScreenPixels();
    ASSERT_EQ(image.Width(), kWidth);

    const char* tmp = std::getenv("VG_TEST_TMP");
    std::filesystem::path dir = std::filesystem::path(tmp ? tmp : "/tmp") / "app_navigation";
    std::filesystem::create_directories(dir);
    std::filesystem::path file = dir / "generic_modal.png";
    ASSERT_TRUE(engine::ImageWriter::WritePng(file.string(), image));
    EXPECT_GT(std::filesystem::file_size(file), 1000u);

    // The body (720 x 480 at the centre): white where nothing is drawn on it.
    const int cx = kWidth / 2, cy = kHeight / 2;
    EXPECT_GT(Count(image, {cx - 340, cy + 100, cx - 300, cy + 220}, {255, 255, 255, 255}, 5), 4000);
    // Around it the scene shows through the dimmed backdrop: darker than the scene's own colour.
    engine::Color32 outside = image.GetPixel(60, 60);
    EXPECT_LT(outside.r, 160);
    EXPECT_GT(outside.r, 40);
    // The error icon, a red disc, above the title.
    EXPECT_GT(Count(image, {cx - 60, cy + 100, cx + 60, cy + 220}, {226, 76, 64, 255}), 3000);
    // Title and text: dark strokes in their bands, not beyond the body.
    EXPECT_GT(Dark(image, {cx - 330, cy + 35, cx + 330, cy + 85}), 400);
    EXPECT_GT(Dark(image, {cx - 320, cy - 85, cx + 320, cy + 25}), 400);
    // The two buttons side by side, blue and grey, each with a white label.
    Region first{cx - 290, cy - 210, cx - 30, cy - 130};
    Region second{cx + 30, cy - 210, cx + 290, cy - 130};
    EXPECT_GT(Count(image, first, {70, 140, 230, 255}), 10000);
    EXPECT_GT(Count(image, second, {150, 160, 175, 255}), 10000);
    EXPECT_GT(Count(image, first, {255, 255, 255, 255}, 40), 100);
    EXPECT_GT(Count(image, second, {255, 255, 255, 255}, 40), 100);
    // The close button at the top-right corner of the body.
    EXPECT_GT(Count(image, {cx + 290, cy + 170, cx + 350, cy + 230}, {226, 76, 64, 255}), 1500);

    engine::UiSystem::Uninstall(rt);
    engine::Input::Reset();
    engine::Screen::Reset();
}

}  // namespace
}  // namespace vg::testing
