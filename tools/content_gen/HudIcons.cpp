#include "tools/content_gen/HudIcons.h"

#include <cmath>
#include <filesystem>
#include <functional>
#include <utility>
#include <vector>

#include "tools/content_gen/Canvas.h"

namespace content {

namespace {

constexpr int kSize = 128;
const Rgba kInk{255, 255, 255, 255};
const Rgba kRim{30, 40, 60, 230};

// A round button: a dark rim, the colour inside with a lighter top, and the mark on it.
Canvas Button(Rgba fill, const std::function<void(Canvas&)>& mark) {
    Canvas c(kSize, kSize);
    const float m = kSize / 2.0f;
    c.FillCircle(m, m, m - 1, kRim);
    c.FillCircle(m, m, m - 7, fill);
    c.FillCircle(m, m - 6, m - 16, Mix(fill, {255, 255, 255, 255}, 0.18f));
    c.FillCircle(m, m + 2, m - 18, fill);
    mark(c);
    return c;
}

// A filled triangle pointing up (or down), its tip at (cx, tipY).
void Triangle(Canvas& c, float cx, float tipY, float height, float halfWidth, bool up, Rgba ink) {
    for (int y = 0; y < c.Height(); ++y)
        for (int x = 0; x < c.Width(); ++x) {
            const float t = up ? (y + 0.5f - tipY) / height : (tipY - y - 0.5f) / height;
            if (t < 0 || t > 1) continue;
            if (std::fabs(x + 0.5f - cx) <= halfWidth * t) c.Set(x, y, ink);
        }
}

// An arrow: a head and a stem, up or down, centred.
void Arrow(Canvas& c, bool up, Rgba ink) {
    const float m = kSize / 2.0f;
    Triangle(c, m, up ? m - 34 : m + 34, 32, 28, up, ink);
    c.Fill(int(m) - 9, up ? int(m) - 4 : int(m) - 28, 18, 32, ink);
}

// Two chevrons: a jump.
void Jump(Canvas& c) {
    const float m = kSize / 2.0f;
    Triangle(c, m, m - 36, 26, 30, true, kInk);
    Triangle(c, m, m - 24, 14, 16, true, {0, 0, 0, 0});
    Triangle(c, m, m - 6, 26, 30, true, kInk);
    Triangle(c, m, m + 6, 14, 16, true, {0, 0, 0, 0});
    c.Fill(int(m) - 26, int(m) + 28, 52, 8, kInk);
}

// A pair of wings.
void Wings(Canvas& c) {
    const float m = kSize / 2.0f;
    for (float side : {-1.0f, 1.0f})
        for (int i = 0; i < 4; ++i) c.FillCircle(m + side * (14 + i * 9), m - 8 + i * 7, 13 - i * 2, kInk);
    c.FillCircle(m, m + 4, 9, kInk);
}

// An arrow down onto the ground.
void Land(Canvas& c) {
    const float m = kSize / 2.0f;
    Triangle(c, m, m + 18, 24, 24, false, kInk);
    c.Fill(int(m) - 7, int(m) - 30, 14, 26, kInk);
    c.Fill(int(m) - 32, int(m) + 26, 64, 8, kInk);
}

// An eye: the view from the character's own head.
void Eye(Canvas& c) {
    const float m = kSize / 2.0f;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const float dx = (x + 0.5f - m) / 38, dy = (y + 0.5f - m) / 22;
            if (dx * dx + dy * dy <= 1) c.Set(x, y, kInk);
        }
    c.FillCircle(m, m, 15, kRim);
    c.FillCircle(m + 5, m - 5, 5, kInk);
}

// A little figure with arms out: the view from behind the character.
void Figure(Canvas& c) {
    const int m = kSize / 2;
    c.FillCircle(m, m - 28, 13, kInk);
    c.Fill(m - 14, m - 14, 28, 32, kInk);
    c.Fill(m - 30, m - 14, 14, 10, kInk);
    c.Fill(m + 16, m - 14, 14, 10, kInk);
    c.Fill(m - 14, m + 18, 11, 24, kInk);
    c.Fill(m + 3, m + 18, 11, 24, kInk);
}

// A thick stroke from (x0, y0) to (x1, y1), stamped with discs.
void Stroke(Canvas& c, float x0, float y0, float x1, float y1, float radius, Rgba ink) {
    const int steps = int(std::hypot(x1 - x0, y1 - y0)) + 1;
    for (int i = 0; i <= steps; ++i) {
        const float t = float(i) / steps;
        c.FillCircle(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, radius, ink);
    }
}

// A tick: go ahead with the marked box.
void Tick(Canvas& c) {
    const float m = kSize / 2.0f;
    Stroke(c, m - 28, m + 2, m - 8, m + 24, 8, kInk);
    Stroke(c, m - 8, m + 24, m + 30, m - 22, 8, kInk);
}

// A cross: forget the marked box.
void Cross(Canvas& c) {
    const float m = kSize / 2.0f;
    Stroke(c, m - 24, m - 24, m + 24, m + 24, 8, kInk);
    Stroke(c, m - 24, m + 24, m + 24, m - 24, 8, kInk);
}

// The stick's base: a light ring with dark edges, clear in the middle.
Canvas Base() {
    const int size = 256;
    Canvas c(size, size);
    const float m = size / 2.0f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float r = std::hypot(x + 0.5f - m, y + 0.5f - m);
            if (r > m - 1) continue;
            if (r > m - 6 || (r > m - 30 && r < m - 25))
                c.Set(x, y, kRim);
            else if (r > m - 25)
                c.Set(x, y, {255, 255, 255, 150});
            else
                c.Set(x, y, {30, 40, 60, 60});
        }
    return c;
}

// The knob: a white disc with a dark rim and a light spot.
Canvas Knob() {
    Canvas c(kSize, kSize);
    const float m = kSize / 2.0f;
    c.FillCircle(m, m, m - 1, kRim);
    c.FillCircle(m, m, m - 9, {240, 244, 250, 255});
    c.FillCircle(m - 14, m - 14, 14, {255, 255, 255, 255});
    return c;
}

}  // namespace

bool HudIcons::Write(const std::string& folder, std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const Rgba green{80, 185, 70, 255}, blue{60, 130, 225, 255}, orange{240, 150, 40, 255},
        purple{140, 90, 200, 255}, red{220, 75, 65, 255};
    // A plain array: no vector growth for the optimiser to misjudge.
    const std::pair<std::string, Canvas> icons[] = {
        {"HudJump", Button(green, Jump)},
        {"HudFly", Button(blue, Wings)},
        {"HudAscend", Button(blue, [](Canvas& c) { Arrow(c, true, kInk); })},
        {"HudDescend", Button(blue, [](Canvas& c) { Arrow(c, false, kInk); })},
        {"HudLand", Button(orange, Land)},
        {"HudFirstPerson", Button(purple, Eye)},
        {"HudThirdPerson", Button(purple, Figure)},
        {"HudConfirm", Button(green, Tick)},
        {"HudCancel", Button(red, Cross)},
        {"HudJoystickBase", Base()},
        {"HudJoystickKnob", Knob()},
    };
    for (const auto& [name, canvas] : icons)
        if (!canvas.WritePng(folder + "/" + name + ".png")) {
            error = "cannot write " + name;
            return false;
        }
    return true;
}

}  // namespace content
