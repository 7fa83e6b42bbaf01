#pragma once
// The screen as the game reads it: size in pixels, density, safe area and orientation. The
// window keeps it current. Main thread only.

namespace engine {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

struct ScreenRect {
    float x = 0, y = 0, width = 0, height = 0;
};

class Screen {
public:
    // What a device that reports no density is taken to have (a medium-density phone).
    static constexpr float kDefaultDpi = 160;

    static int Width();
    static int Height();
    // Never 0: an unknown or implausible density reads as kDefaultDpi, so sizes derived from it
    // (the diagonal in inches, UI scale) stay finite and non-zero.
    static float Dpi();
    static float DiagonalInches();
    // The part of the screen free of notches and rounded corners; the whole screen when unknown.
    static ScreenRect SafeArea();
    // Landscape when wider than tall, unless the device reported its own.
    static ScreenOrientation Orientation();

    static void SetSize(int width, int height);
    static void SetDpi(float dpi);
    static void SetSafeArea(const ScreenRect& area);
    static void SetOrientation(ScreenOrientation orientation);
    static void Reset();

private:
    struct State;
    static State& Current();
};

}  // namespace engine
