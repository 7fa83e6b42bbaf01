/*
 * Checks the static screen values: density, size, safe area and orientation. The tests set values
 * as a platform would report them and read back what the rest of the engine would see. Since this
 * state is shared, the fixture resets it after each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/platform/Screen.h"

namespace enginetest {
namespace {

using namespace engine;

class ScreenTest : public ::testing::Test {
protected:
    void TearDown() override { Screen::Reset(); }
};

TEST_F(ScreenTest, UnknownDensityFallsBackSoSizesStayFiniteAndNonZero) {
    struct Case {
        float reported;
        float dpi;
    };
    // Zero, negative, non-finite and absurdly large densities are replaced by the default, while
    // 320 and 96 are kept. A zero density would otherwise make sizes in inches infinite.
    const Case cases[] = {{0, Screen::kDefaultDpi},
                          {-1, Screen::kDefaultDpi},
                          {std::numeric_limits<float>::quiet_NaN(), Screen::kDefaultDpi},
                          {std::numeric_limits<float>::infinity(), Screen::kDefaultDpi},
                          {1e6f, Screen::kDefaultDpi},
                          {320, 320},
                          {96, 96}};
    Screen::SetSize(1600, 1200);
    for (const Case& c : cases) {
        Screen::SetDpi(c.reported);
        EXPECT_EQ(Screen::Dpi(), c.dpi) << c.reported;
        float diag = Screen::DiagonalInches();
        EXPECT_TRUE(std::isfinite(diag));
        // 1600 by 1200 pixels has a diagonal of exactly 2000, so at 320 dots per inch the result
        // is 6.25 inches.
        EXPECT_NEAR(diag, 2000.0f / c.dpi, 1e-3f);
    }
}

TEST_F(ScreenTest, SafeAreaAndOrientationFollowTheScreenUnlessReported) {
    Screen::SetSize(720, 1280);
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::Portrait);
    ScreenRect full = Screen::SafeArea();
    EXPECT_EQ(full.width, 720);
    EXPECT_EQ(full.height, 1280);
    Screen::SetSize(1280, 720);
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::LandscapeLeft);
    // No safe area has been reported yet, so it must come from the current size and not stay at
    // the earlier 720.
    EXPECT_EQ(Screen::SafeArea().width, 1280) << "the whole screen follows a resize";
    Screen::SetSafeArea({40, 0, 1200, 720});
    Screen::SetOrientation(ScreenOrientation::LandscapeRight);
    EXPECT_EQ(Screen::SafeArea().x, 40);
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::LandscapeRight);
    // Both a zero and a negative size are raised to 1.
    Screen::SetSize(0, -5);
    EXPECT_EQ(Screen::Width(), 1) << "never a zero-sized screen to divide by";
    EXPECT_EQ(Screen::Height(), 1);
}

}  // namespace
}  // namespace enginetest
