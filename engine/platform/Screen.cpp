#include "engine/platform/Screen.h"

#include <cmath>
#include <optional>

namespace engine {

struct Screen::State {
    int width = 1280, height = 720;
    float dpi = 0;
    std::optional<ScreenRect> safeArea;
    std::optional<ScreenOrientation> orientation;
};

Screen::State& Screen::Current() {
    static State state;
    return state;
}

int Screen::Width() {
    return Current().width;
}
int Screen::Height() {
    return Current().height;
}

float Screen::Dpi() {
    float d = Current().dpi;
    // Some devices and the headless driver report 0, negative or absurd values.
    if (!std::isfinite(d) || d < 20 || d > 2000) return kDefaultDpi;
    return d;
}

float Screen::DiagonalInches() {
    double w = Width(), h = Height();
    return static_cast<float>(std::sqrt(w * w + h * h) / Dpi());
}

ScreenRect Screen::SafeArea() {
    const State& s = Current();
    if (s.safeArea) return *s.safeArea;
    return {0, 0, static_cast<float>(s.width), static_cast<float>(s.height)};
}

ScreenOrientation Screen::Orientation() {
    const State& s = Current();
    if (s.orientation) return *s.orientation;
    return s.width >= s.height ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
}

void Screen::SetSize(int width, int height) {
    Current().width = width > 0 ? width : 1;
    Current().height = height > 0 ? height : 1;
}
void Screen::SetDpi(float dpi) {
    Current().dpi = dpi;
}
void Screen::SetSafeArea(const ScreenRect& area) {
    Current().safeArea = area;
}
void Screen::SetOrientation(ScreenOrientation orientation) {
    Current().orientation = orientation;
}
void Screen::Reset() {
    Current() = State{};
}

}  // namespace engine
