/*
 * Draws the interface pictures pixel by pixel on in-memory canvases and saves each one as a PNG.
 * Small helpers each build one shape from its size and colours, and the mark helpers draw over a
 * disc that another helper has already painted. Later drawing covers earlier drawing, so the order
 * of calls inside a helper is part of the picture. The writer first collects name and canvas pairs
 * in a list, then saves them in that order and stops at the first failure.
 */
#include "tools/content_gen/UiSprites.h"

#include <cmath>
#include <filesystem>
#include <functional>
#include <utility>
#include <vector>

#include "tools/content_gen/Canvas.h"

namespace content {

namespace {

Canvas Button(Rgba fill) {
    Canvas c(96, 40);
    c.RoundedBox(0, 0, 96, 40, 10, fill, Shade(fill, 0.6f), 3);
    // The highlight runs from x 6 to 90 on the 96 wide button, so it keeps the same 6 pixel gap at
    // both ends.
    c.Fill(6, 5, 84, 4, Mix(fill, {255, 255, 255, 255}, 0.35f));
    return c;
}

// Two discs share a centre and their radii differ by 3, which leaves a darker rim: at size 48 they
// are 23.5 and 20.5. The mark is called before the function returns and after both discs, so it
// lies on top and may capture locals by reference.
Canvas Round(int size, Rgba fill, const std::function<void(Canvas&)>& mark) {
    Canvas c(size, size);
    c.FillCircle(size / 2.0f, size / 2.0f, size / 2.0f - 0.5f, Shade(fill, 0.6f));
    c.FillCircle(size / 2.0f, size / 2.0f, size / 2.0f - 3.5f, fill);
    mark(c);
    return c;
}

// Both diagonals span the middle half of the canvas, 12 to 35 at width 48. The second mirrors x as
// n - 1 - i, so 12 pairs with 35 and the cross stays symmetric. Each row gets a stroke 5 pixels
// wide.
void Cross(Canvas& c, Rgba ink) {
    const int n = c.Width();
    for (int i = n / 4; i < n * 3 / 4; ++i)
        for (int w = -2; w <= 2; ++w) {
            c.Set(i + w, i, ink);
            c.Set(n - 1 - i + w, i, ink);
        }
}

// The head opens from its tip at a quarter of the width: at 48 the tip is at (12, 24) and the two
// arms reach x 23 at y 13 and 35. The shaft starts at the tip's column, so the arrow points left.
void Arrow(Canvas& c, Rgba ink) {
    const int n = c.Width();
    for (int i = 0; i < n / 4; ++i)
        for (int w = -2; w <= 2; ++w) {
            c.Set(n / 4 + i, n / 2 - i + w, ink);
            c.Set(n / 4 + i, n / 2 + i + w, ink);
        }
    c.Fill(n / 4, n / 2 - 2, n / 2, 5, ink);
}

// At width 48 the short stroke steps from (12, 22) to (19, 29) and the long one carries on from
// (20, 30) up to (35, 15). Both offsets use n / 6, so change them together or the strokes no
// longer meet.
void Tick(Canvas& c, Rgba ink) {
    const int n = c.Width();
    for (int i = 0; i < n / 6; ++i) c.Fill(n / 4 + i, n / 2 + i - 2, 3, 5, ink);
    for (int i = 0; i < n / 3; ++i) c.Fill(n / 4 + n / 6 + i, n / 2 + n / 6 - i - 2, 3, 5, ink);
}

Canvas Coin(int size, Rgba gold) {
    Canvas c(size, size);
    c.FillCircle(size / 2.0f, size / 2.0f, size / 2.0f - 0.5f, Shade(gold, 0.7f));
    c.FillCircle(size / 2.0f, size / 2.0f, size / 2.0f - 3, gold);
    c.Fill(size / 2 - 2, size / 4, 4, size / 2, Shade(gold, 0.75f));
    return c;
}

Canvas Gem(int size) {
    Canvas c(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Adding 0.5 measures from pixel centres, which keeps the shape symmetric about the
            // middle. The sign of dy picks the facet, and the widest row is at 0.35 of the size.
            float dx = std::fabs(x + 0.5f - size / 2.0f), dy = y + 0.5f - size * 0.35f;
            // Both facets have a half-width of 0.4 of the size where dy is 0, so they join without
            // a step. At size 48 that is 19.2; the upper one narrows to about 9.4 in the top row,
            // and the lower one shrinks to nothing at y 45.6.
            bool top = dy < 0 && dx < size * 0.4f + dy * 0.6f;
            bool bottom = dy >= 0 && dx < (size * 0.4f) * (1 - dy / (size * 0.6f));
            if (top) c.Set(x, y, {120, 220, 255, 255});
            if (bottom) c.Set(x, y, {60, 150, 230, 255});
        }
    return c;
}

Canvas Star(int size, Rgba fill) {
    Canvas c(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float dx = x + 0.5f - size / 2.0f, dy = y + 0.5f - size / 2.0f;
            // The added quarter turn makes the angle zero straight up, so one of the points stands
            // upright.
            float r = std::hypot(dx, dy), a = std::atan2(dy, dx) + 1.5708f;
            // The outline radius swings five times per turn between 0.10 and 0.46 of the size, 4.8
            // to 22.1 pixels at 48. The two factors must add up to less than 0.5, or the points
            // are cut off at the canvas edge.
            if (r < size * (0.28f + 0.18f * std::cos(5 * a))) c.Set(x, y, fill);
        }
    return c;
}

Canvas Chest(int w, int h) {
    Canvas c(w, h);
    Rgba wood{170, 105, 50, 255}, band{230, 190, 70, 255};
    c.RoundedBox(0, h / 3, w, h - h / 3, 6, wood, Shade(wood, 0.6f), 3);
    // The lid goes on after the body and overlaps it: at height 80 the body starts at y 26 and the
    // lid ends at 40. The band comes last, from 26 to 52, so it crosses that seam.
    c.RoundedBox(0, 0, w, h / 2, 10, Shade(wood, 1.1f), Shade(wood, 0.6f), 3);
    c.Fill(w / 2 - 5, h / 3, 10, h / 3, band);
    return c;
}

Canvas Lock(int size) {
    Canvas c(size, size);
    Rgba metal{200, 200, 210, 255};
    c.FillCircle(size / 2.0f, size * 0.38f, size * 0.25f, Shade(metal, 0.7f));
    c.FillCircle(size / 2.0f, size * 0.38f, size * 0.15f, {0, 0, 0, 0});
    // Gives the pixels inside the shackle zero alpha, leaving a ring between radius 7.2 and 12 at
    // size 48.
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if (std::hypot(x + 0.5f - size / 2.0f, y + 0.5f - size * 0.38f) < size * 0.15f)
                c.Set(x, y, {0, 0, 0, 0});
    // Must follow the clearing: the hole reaches down to about y 25 and the body starts at 19, so
    // the other order would cut into the body. It also hides the lower part of the ring.
    c.RoundedBox(size / 6, size * 2 / 5, size * 2 / 3, size / 2, 4, metal, Shade(metal, 0.6f), 2);
    return c;
}

Canvas Spinner(int size) {
    Canvas c(size, size);
    for (int i = 0; i < 8; ++i) {
        // 0.785 is about an eighth of a turn in radians, so the eight dots close the circle.
        float a = i * 0.785f;
        // Opacity climbs from 60 to 228 around the ring, which fits a byte; many more dots at this
        // step would overflow it. The dots reach 0.44 of the size from the centre and stay on the
        // canvas.
        c.FillCircle(size / 2.0f + std::cos(a) * size * 0.35f, size / 2.0f + std::sin(a) * size * 0.35f,
                     size * 0.09f, {255, 255, 255, uint8_t(60 + i * 24)});
    }
    return c;
}

}  // namespace

bool UiSprites::Write(const std::string& folder, std::string& error) {
    std::error_code ec;
    // With an error code this call does not throw; the result the caller sees comes from the PNG
    // writes below.
    std::filesystem::create_directories(folder, ec);
    const Rgba white{255, 255, 255, 255}, panel{250, 244, 228, 255};
    // The first member becomes the file name without its extension, so renaming an entry renames
    // the file.
    std::vector<std::pair<std::string, Canvas>> sprites;
    sprites.emplace_back("ButtonGreen", Button({90, 190, 70, 255}));
    sprites.emplace_back("ButtonBlue", Button({70, 140, 230, 255}));
    sprites.emplace_back("ButtonOrange", Button({245, 160, 40, 255}));
    sprites.emplace_back("ButtonRed", Button({220, 70, 60, 255}));
    sprites.emplace_back("ButtonGrey", Button({160, 160, 165, 255}));
    Canvas p(64, 64);
    p.RoundedBox(0, 0, 64, 64, 14, panel, {150, 110, 70, 255}, 4);
    sprites.emplace_back("Panel", p);
    Canvas popup(128, 128);
    popup.RoundedBox(0, 0, 128, 128, 20, panel, {90, 140, 210, 255}, 6);
    popup.Fill(10, 8, 108, 20, {110, 165, 230, 255});
    sprites.emplace_back("PopupBackground", popup);
    Canvas dim(4, 4);
    dim.Fill(0, 0, 4, 4, {0, 0, 0, 150});
    sprites.emplace_back("Dimmer", dim);
    sprites.emplace_back("CloseButton", Round(48, {220, 70, 60, 255}, [&](Canvas& c) { Cross(c, white); }));
    sprites.emplace_back("BackButton", Round(48, {70, 140, 230, 255}, [&](Canvas& c) { Arrow(c, white); }));
    sprites.emplace_back("CheckMark", Round(48, {90, 190, 70, 255}, [&](Canvas& c) { Tick(c, white); }));
    sprites.emplace_back("Coin", Coin(48, {250, 200, 50, 255}));
    sprites.emplace_back("Gem", Gem(48));
    sprites.emplace_back("Star", Star(48, {255, 215, 60, 255}));
    // Same size and shape as the filled star, so one can replace the other without a shift.
    sprites.emplace_back("StarEmpty", Star(48, {120, 120, 130, 255}));
    sprites.emplace_back("DailyRewardChest", Chest(96, 80));
    sprites.emplace_back("Lock", Lock(48));
    sprites.emplace_back("LoadingSpinner", Spinner(64));
    Canvas bar(64, 16);
    bar.RoundedBox(0, 0, 64, 16, 7, {90, 190, 70, 255}, {40, 100, 30, 255}, 2);
    sprites.emplace_back("ProgressBarFill", bar);
    // Matches the fill in size, corner and outline width, so the two line up when laid over each
    // other.
    Canvas barBack(64, 16);
    barBack.RoundedBox(0, 0, 64, 16, 7, {60, 60, 70, 255}, {30, 30, 35, 255}, 2);
    sprites.emplace_back("ProgressBarBackground", barBack);
    // Files written before a failure stay in the folder, and the error names the first sprite that
    // failed.
    for (auto& [name, canvas] : sprites)
        if (!canvas.WritePng(folder + "/" + name + ".png")) {
            error = "cannot write " + name;
            return false;
        }
    return true;
}

}  // namespace content
