/*
 * Paints the panel pictures from boxes, discs and lines, and saves each as a PNG. Tile lays down
 * the common background and then calls a mark function on the same canvas; later shapes cover
 * earlier ones, so the order of calls inside a mark matters. Write builds the whole set in memory
 * before it saves the first file.
 */
#include "tools/content_gen/PanelIcons.h"

#include <cmath>
#include <filesystem>
#include <functional>
#include <utility>

#include "tools/content_gen/Canvas.h"

namespace content {

namespace {

// The marks use absolute pixel positions laid out around (64, 64), so changing this size alone
// would not scale them.
constexpr int kSize = 128;
const Rgba kInk{255, 255, 255, 255};
const Rgba kRim{30, 40, 60, 230};
const Rgba kDark{60, 60, 70, 255};

// A rounded square tile with a mark on it.
Canvas Tile(Rgba fill, const std::function<void(Canvas&)>& mark) {
    Canvas c(kSize, kSize);
    c.RoundedBox(2, 2, kSize - 4, kSize - 4, 22, fill, kRim, 6);
    // A gloss along the top: every tile has light and dark parts, so it shows on snow and grass.
    c.Fill(24, 12, kSize - 48, 6, {245, 248, 255, 255});
    // Runs last, so a mark may paint over the gloss.
    mark(c);
    return c;
}

// A thick line from (x0, y0) to (x1, y1).
void Line(Canvas& c, float x0, float y0, float x1, float y1, float width, Rgba ink) {
    // Stamps discs less than a pixel apart, which also gives round ends reaching width / 2 past
    // both points. A 48-pixel line takes 49 steps; the + 1 keeps steps above zero when both points
    // coincide, where t would be 0 / 0.
    const int steps = int(std::hypot(x1 - x0, y1 - y0)) + 1;
    for (int i = 0; i <= steps; ++i) {
        const float t = float(i) / float(steps);
        c.FillCircle(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, width / 2, ink);
    }
}

void Pickaxe(Canvas& c) {
    Line(c, 40, 96, 86, 42, 12, {150, 100, 50, 255});
    // The head comes second so that it covers the upper part of the handle.
    Line(c, 44, 34, 96, 64, 14, {200, 205, 215, 255});
}

void Tnt(Canvas& c, Rgba body) {
    c.Fill(36, 44, 56, 58, body);
    c.Fill(36, 64, 56, 16, kInk);
    Line(c, 64, 44, 74, 26, 5, kDark);
    c.FillCircle(76, 24, 6, {255, 200, 40, 255});
}

void Drill(Canvas& c) {
    c.Fill(28, 50, 40, 30, {240, 180, 40, 255});
    // The bit is made of 40 one-pixel columns, from 31 pixels high at the body to 1 at the tip;
    // the + 1 in the height keeps the last columns from vanishing.
    for (int i = 0; i < 40; ++i) {
        const float half = 15 * (1 - i / 40.0f);
        c.Fill(68 + i, int(65 - half), 1, int(2 * half) + 1, {200, 205, 215, 255});
    }
    c.Fill(36, 80, 14, 22, kDark);
}

void Blocks(Canvas& c) {
    // Three columns of two blocks, with the middle one of the upper row dark.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 2; ++j) c.Fill(30 + i * 24, 40 + j * 26, 20, 22, i == 1 && j == 0 ? kDark : kInk);
}

void Hand(Canvas& c) {
    c.Fill(42, 60, 44, 40, {225, 232, 242, 255});
    for (int i = 0; i < 4; ++i) c.Fill(42 + i * 12, 30, 8, 32, {225, 232, 242, 255});
}

// Empty hands: a ring with nothing in it.
void Empty(Canvas& c) {
    c.FillCircle(64, 64, 34, kInk);
    // The hole is painted, not cut out: its colour repeats `orange` in Write, and the two must
    // change together.
    c.FillCircle(64, 64, 22, {240, 150, 40, 255});
}

void Cube(Canvas& c, Rgba top, Rgba side) {
    c.Fill(36, 52, 56, 44, side);
    c.Fill(36, 36, 56, 16, top);
}

void Chair(Canvas& c) {
    const Rgba wood{170, 110, 60, 255};
    c.Fill(40, 28, 10, 72, wood);
    c.Fill(40, 62, 50, 10, wood);
    c.Fill(80, 62, 10, 38, wood);
}

void Gem(Canvas& c) {
    for (int y = 0; y < 60; ++y) {
        // The upper 20 rows widen from a half width of 20 to 39; below them it shrinks from 40 to
        // 1, forming the point.
        const float half = y < 20 ? 20 + y : 40 * (1 - (y - 20) / 40.0f);
        c.Fill(int(64 - half), 34 + y, int(2 * half), 1, y < 20 ? Rgba{150, 230, 255, 255} : Rgba{70, 170, 240, 255});
    }
}

void Pause(Canvas& c) {
    c.Fill(42, 36, 16, 56, kInk);
    c.Fill(70, 36, 16, 56, kInk);
}

void Back(Canvas& c) {
    Line(c, 40, 64, 88, 64, 14, kInk);
    Line(c, 40, 64, 62, 40, 14, kInk);
    Line(c, 40, 64, 62, 88, 14, kInk);
}

void Cart(Canvas& c) {
    c.Fill(32, 40, 64, 36, kInk);
    c.FillCircle(44, 90, 8, kInk);
    c.FillCircle(84, 90, 8, kInk);
}

void Cross(Canvas& c) {
    Line(c, 42, 42, 86, 86, 14, kInk);
    Line(c, 86, 42, 42, 86, 14, kInk);
}

Canvas Coin() {
    Canvas c(kSize, kSize);
    c.FillCircle(64, 64, 60, {200, 140, 20, 255});
    c.FillCircle(64, 64, 50, {250, 200, 50, 255});
    c.Fill(56, 38, 16, 52, {200, 140, 20, 255});
    return c;
}

}  // namespace

bool PanelIcons::Write(const std::string& folder, std::string& error) {
    std::error_code ec;
    // With an error_code this call reports failure without throwing; `ec` isn't read, so the
    // result of the saving below decides.
    std::filesystem::create_directories(folder, ec);
    const Rgba orange{240, 150, 40, 255}, blue{60, 130, 225, 255}, green{80, 185, 70, 255},
        purple{140, 90, 200, 255}, red{220, 75, 65, 255}, grey{120, 130, 145, 255}, teal{40, 170, 170, 255};
    // The first member becomes the file name. Marks that need colours of their own are wrapped in
    // lambdas to fit Tile's one-argument call.
    const std::pair<std::string, Canvas> icons[] = {
        {"PanelToolNone", Tile(orange, Empty)},
        {"PanelToolPickaxe", Tile(orange, Pickaxe)},
        {"PanelToolTnt", Tile(orange, [](Canvas& c) { Tnt(c, {210, 50, 40, 255}); })},
        {"PanelToolDrill", Tile(orange, Drill)},
        {"PanelToolMultiBlock", Tile(orange, Blocks)},
        {"PanelToolTntFuturistic", Tile(orange, [](Canvas& c) { Tnt(c, {60, 190, 230, 255}); })},
        {"PanelToolRobotHand", Tile(orange, Hand)},
        {"PanelGroupBase", Tile(green, [](Canvas& c) { Cube(c, {110, 200, 80, 255}, {140, 100, 60, 255}); })},
        {"PanelGroupFurniture", Tile(teal, Chair)},
        {"PanelGroupPremium", Tile(purple, Gem)},
        {"PanelPause", Tile(blue, Pause)},
        {"PanelBack", Tile(blue, Back)},
        {"PanelStore", Tile(green, Cart)},
        {"PanelClose", Tile(red, Cross)},
        {"PanelSlot", Tile(grey, [](Canvas&) {})},
        {"PanelCoin", Coin()},
    };
    // Stops at the first failure; pictures saved before it stay in the folder.
    for (const auto& [name, canvas] : icons)
        if (!canvas.WritePng(folder + "/" + name + ".png")) {
            error = "cannot write " + name;
            return false;
        }
    return true;
}

}  // namespace content
